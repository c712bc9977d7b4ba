// vellumink-assets VERB ARGS…: the asset pipeline (SVG → .asset, and tools around it).

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assets/Verbs.h"

namespace Vellumink::Assets {

namespace {
// A function-local table, so registrations from other files never meet an unbuilt vector.
std::vector<Verb>& Table() {
    static std::vector<Verb> verbs;
    return verbs;
}
}  // namespace

VerbRegistration::VerbRegistration(const char* name, const char* usage, int (*run)(const Args&)) {
    auto& t = Table();
    t.push_back({name, usage, run});
    std::sort(t.begin(), t.end(),
              [](const Verb& a, const Verb& b) { return std::strcmp(a.name, b.name) < 0; });
}

const std::vector<Verb>& Verbs() {
    return Table();
}

}  // namespace Vellumink::Assets

int main(int argc, char** argv) {
    using namespace Vellumink::Assets;
    auto usage = [] {
        fmt::print(stderr, "usage: vellumink-assets VERB ARGS…\n");
        for (const auto& v : Verbs())
            fmt::print(stderr, "  vellumink-assets {}\n", v.usage);
        return 2;
    };
    if (argc < 2)
        return usage();
    std::string name = argv[1];
    Args args(argv + 2, argv + argc);
    for (const auto& v : Verbs()) {
        if (name == v.name)
            return v.run(args);
    }
    fmt::print(stderr, "vellumink-assets: unknown verb '{}'\n", name);
    return usage();
}
