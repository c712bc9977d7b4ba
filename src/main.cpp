// Vellumink: parse flags, create the application, register scenes, run.
#include <cstdio>
#include <string>
#include <vector>

#include "src/app/AppOptions.h"
#include "src/app/AppRunner.h"

// Turns the command line into options and an exit code: 2 with a message on stderr for bad flags,
// 0 after printing help, otherwise whatever RunApp returns.
int main(int argc, char** argv) {
    using namespace Vellumink::App;
    auto parsed = ParseFlags(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "vellumink: %s", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("usage: vellumink [flags]\n%s", FlagList().c_str());
        return 0;
    }
    return RunApp(*parsed.options);
}
