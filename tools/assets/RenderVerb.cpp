// render in.asset out.png --size W H [--colors source|white]: the picture drawn by the real
// renderer, offscreen, its canvas fitted into the image and centred as an SVG viewer fits
// the viewBox; the background is transparent.
//   source  the source colours and the picture's own line art (not the generated outlines)
//   white   the by-numbers look: every colourable region white under all line art

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Paths.h"
#include "engine/render/Render.h"
#include "engine/vector/PictureAsset.h"
#include "tools/assets/Verbs.h"

namespace Vellumink::Assets {

namespace {

using namespace Engine;

bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// The built assets folder: the usual lookup, else build/<preset>/assets two folders above
// this program (its own build folder is also called "assets").
int Usage() {
    fmt::print(stderr,
               "usage: vellumink-assets render in.asset out.png --size W H [--colors source|white]\n");
    return 2;
}

}  // namespace

int RenderVerb(const Args& args) {
    if (args.size() < 2)
        return Usage();
    std::string input = args[0], output = args[1];
    int width = 0, height = 0;
    bool white = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--size" && i + 2 < args.size()) {
            if (!ParseInt(args[i + 1], width) || !ParseInt(args[i + 2], height))
                return Usage();
            i += 2;
        } else if (args[i] == "--colors" && i + 1 < args.size()) {
            if (args[i + 1] != "source" && args[i + 1] != "white")
                return Usage();
            white = args[i + 1] == "white";
            ++i;
        } else {
            return Usage();
        }
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return Usage();

    auto loaded = Vector::LoadPictureAsset(input);
    if (!loaded.Ok()) {
        fmt::print(stderr, "error: {}\n", loaded.error);
        return 1;
    }
    auto picture = std::make_shared<const Vector::VectorPicture>(std::move(*loaded.picture));

    Log::SetMinimumLevel(LogLevel::Warning);
    DeviceOptions options;
    options.width = 16;
    options.height = 16;
    options.surface = SurfaceKind::Offscreen;
    std::string error;
    auto device = RenderDevice::Create(options, &error);
    if (!device) {
        fmt::print(stderr, "error: no offscreen GL ES 3 device: {}\n", error);
        return 1;
    }
    if (!Shader::Find("unlit")) {
        fmt::print(stderr, "error: the renderer's shaders are missing from {} (set VELLUMINK_ASSETS)\n",
                   AssetsFolder().string());
        return 1;
    }
    PictureSnapshotOptions snapshot;
    snapshot.whiteRegions = white;
    snapshot.generatedOutlines = white;
    PixelImage image = RenderPictureSnapshot(picture, width, height, snapshot);
    if (!WritePng(output, image, &error)) {
        fmt::print(stderr, "error: {}\n", error);
        return 1;
    }
    fmt::print("{}: {}x{} ({} colours)\n", output, width, height, white ? "white" : "source");
    return 0;
}

namespace {
const VerbRegistration Registration{"render", "render in.asset out.png --size W H [--colors source|white]",
                                    RenderVerb};
}  // namespace

}  // namespace Vellumink::Assets
