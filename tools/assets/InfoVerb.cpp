// info in.asset: what a picture asset holds.

#include <fmt/format.h>

#include <cstdio>

#include "engine/vector/PictureAsset.h"
#include "tools/assets/Verbs.h"

namespace Vellumink::Assets {

namespace {

// Prints the totals over all shapes first, then one row per layer.
int InfoVerb(const Args& args) {
    if (args.size() != 1) {
        fmt::print(stderr, "usage: vellumink-assets info in.asset\n");
        return 2;
    }
    auto result = Engine::Vector::LoadPictureAsset(args[0]);
    if (!result.Ok()) {
        fmt::print(stderr, "error: {}\n", result.error);
        return 1;
    }
    const auto& p = *result.picture;
    std::size_t shapes = 0, vertices = 0, triangles = 0;
    for (const auto& l : p.layers) {
        shapes += l.shapes.size();
        for (const auto& s : l.shapes) {
            vertices += s.vertices.size();
            // Three indices make one triangle, so a shape with 12 indices adds 4.
            triangles += s.indices.size() / 3;
        }
    }
    int colorable = p.ColorableLayerCount();
    fmt::print("{}\n", args[0]);
    fmt::print("canvas: x {} y {} width {} height {}\n", p.canvas.x, p.canvas.y, p.canvas.width,
               p.canvas.height);
    fmt::print("layers: {} ({} colourable, {} line art)\n", p.layers.size(), colorable,
               static_cast<int>(p.layers.size()) - colorable);
    fmt::print("shapes: {}, vertices: {}, triangles: {}\n", shapes, vertices, triangles);
    for (std::size_t i = 0; i < p.layers.size(); ++i) {
        const auto& l = p.layers[i];
        // front() on an empty vector is undefined, so a layer without shapes gets a short row and
        // is passed over here.
        if (l.shapes.empty()) {
            fmt::print("  {:4} {} (no shapes)\n", i, l.name);
            continue;
        }
        // The row describes the first shape alone. For a layer with several shapes its triangle
        // count is therefore smaller than the layer's share of the total above, unless the others
        // have none.
        const auto& s = l.shapes.front();
        // The fill is optional. When present it prints as red, green, blue and alpha in hex: 255,
        // 128, 0, 255 becomes #ff8000ff.
        std::string fill =
            s.fill ? fmt::format("#{:02x}{:02x}{:02x}{:02x}", s.fill->r, s.fill->g, s.fill->b, s.fill->a)
                   : std::string("none");
        fmt::print("  {:4} {:<24} depth {:<8} fill {} triangles {}{}\n", i, l.name, s.depth, fill,
                   s.indices.size() / 3, l.generatedOutline ? " (generated outline)" : "");
    }
    return 0;
}

const VerbRegistration Registration{"info", "info in.asset", InfoVerb};

}  // namespace

}  // namespace Vellumink::Assets
