// import in.svg out.asset: imports an SVG picture and writes its .asset whole (never half a file).

#include <fmt/format.h>

#include <cstdio>

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "tools/assets/Verbs.h"

namespace Vellumink::Assets {

namespace {

// Both paths are required. Warnings do not change the exit code; only an error does.
int ImportVerb(const Args& args) {
    if (args.size() != 2) {
        fmt::print(stderr, "usage: vellumink-assets import in.svg out.asset\n");
        return 2;
    }
    auto result = Engine::Vector::ImportSvgFile(args[0]);
    // Printed before the result is checked, so the warnings gathered by an import that failed are
    // shown too.
    for (const auto& w : result.warnings)
        fmt::print(stderr, "warning: {}\n", w);
    if (!result.Ok()) {
        fmt::print(stderr, "error: {}\n", result.error);
        return 1;
    }
    // The output is touched only after the import succeeded, and result.picture may be
    // dereferenced only once Ok() has said so.
    std::string error = Engine::Vector::SavePictureAsset(*result.picture, args[1]);
    if (!error.empty()) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    fmt::print("{}: {} colourable layers, {} line art layers, {} warnings\n", args[0], result.colorableLayers,
               result.lineArtLayers, result.warnings.size());
    return 0;
}

const VerbRegistration Registration{"import", "import in.svg out.asset", ImportVerb};

}  // namespace

}  // namespace Vellumink::Assets
