// Vellumink: parse flags, create the application, register scenes, run.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Core.h"

int main(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else {
            std::fprintf(stderr, "vellumink: unknown flag '%s'\nflags: --headless\n", argv[i]);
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
