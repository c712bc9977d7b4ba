// Vellumink: parse flags, create the application, register scenes, run.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/DataFolder.h"

int main(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            Engine::DataFolder::Set(argv[++i]);
        } else {
            std::fprintf(stderr, "vellumink: unknown flag '%s'\nflags: --headless --data-dir DIR\n", argv[i]);
            return 2;
        }
    }
    Engine::Application app;
    if (headless) {
        app.Step(1.0 / 60.0);
        return 0;
    }
    app.Step(1.0 / 60.0);
    return 0;
}
