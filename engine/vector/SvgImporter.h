#pragma once
// SVG → VectorPicture. Picture units are SVG user units with y flipped: a point (x, y) of the
// SVG's user space is (x, −y) in the picture, and the canvas is the viewBox (or 0 0 width
// height) flipped the same way: {vb.x, −(vb.y + vb.height), vb.width, vb.height}. Mapping the
// canvas onto an image as an SVG viewer maps the viewBox lines the two up.
//
// Layers: one per filled element in document order (colourable, ids 0 … n−1, each cut to what
// is visible of it under the filled shapes above), then line art (elements inside a group
// whose id starts with "lines" or "outline", and strokes) with depth LineArtDepth and above.
// Without line art, outlines of the regions are generated as one layer.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

struct SvgImportOptions {
    // Curve flattening tolerance, as a fraction of the canvas's larger side.
    double toleranceFraction = 1.0 / 4000.0;
    // Generated outlines (pictures without line art): width as a fraction of the larger side.
    double outlineWidthFraction = 1.0 / 320.0;
    Color32 outlineColor{40, 40, 40, 255};
};

struct SvgImportResult {
    std::optional<VectorPicture> picture;
    std::vector<std::string> warnings;
    std::string error;  // names the file and the place
    int colorableLayers = 0;
    int lineArtLayers = 0;
    bool Ok() const { return picture.has_value(); }
};

SvgImportResult ImportSvg(std::string_view text, std::string_view source,
                          const SvgImportOptions& options = {});
SvgImportResult ImportSvgFile(const std::filesystem::path& path, const SvgImportOptions& options = {});

}  // namespace Engine::Vector
