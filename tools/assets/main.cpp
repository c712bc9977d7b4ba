// vellumink-assets VERB ARGS…: the asset pipeline (SVG → .asset, and tools around it).

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "tools/assets/Verbs.h"

namespace Vellumink::Assets {

const std::vector<Verb>& Verbs() {
    static const std::vector<Verb> verbs = {
        {"import", "import in.svg out.asset", ImportVerb},
        {"info", "info in.asset", InfoVerb},
        {"catalog", "catalog folder", CatalogVerb},
    };
    return verbs;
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
