#pragma once
// SVG → VectorPicture. Every picture comes out at the same world size whatever its units: the
// viewBox (or 0 0 width height, or else the extent of what it draws) is scaled to fit the
// frame (10.24 × 14.48, either way round), centred on the origin, with y flipped: a point
// (x, y) of the SVG's user space is s · (x − cx, −(y − cy)) in the picture. Mapping the canvas
// onto an image as an SVG viewer maps the viewBox lines the two up.
//
// Layers: one per filled element in document order (colourable, ids 0 … n−1, each cut to what
// is visible of it under the filled shapes above), then line art (elements inside a group
// whose id starts with "lines" or "outline", and strokes) with depth LineArtDepth and above.
// Without line art, outlines of the regions are generated as one layer.
//
// An import works within a budget (SvgImportBudget): a file past it is refused with a message
// saying which limit it passed, before it takes the time or memory.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/ImportBudget.h"
#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

struct SvgImportOptions {
    // Curve flattening tolerance, as a fraction of the canvas's larger side.
    double toleranceFraction = 1.0 / 4000.0;
    // Generated outlines (pictures without line art): width as a fraction of the larger side.
    double outlineWidthFraction = 1.0 / 320.0;
    Color32 outlineColor{40, 40, 40, 255};
    // The frame every picture is scaled to fit: its short and long sides, either way round.
    double frameShortSide = 10.24;
    double frameLongSide = 14.48;
    SvgImportBudget budget;
};

struct SvgImportResult {
    std::optional<VectorPicture> picture;
    std::vector<std::string> warnings;
    std::string error;  // names the file and the place
    int colorableLayers = 0;
    int lineArtLayers = 0;
    // Picture point = scale × (SVG user point − centre), y flipped.
    double scale = 1;
    Vec2 centre{0, 0};
    // What the import spent.
    std::size_t points = 0;
    std::size_t triangles = 0;
    double work = 0;
    bool Ok() const { return picture.has_value(); }
    Vec2 ToPicture(Vec2 svg) const {
        return {static_cast<float>(scale * (svg.x - centre.x)),
                static_cast<float>(-scale * (svg.y - centre.y))};
    }
};

SvgImportResult ImportSvg(std::string_view text, std::string_view source,
                          const SvgImportOptions& options = {});
SvgImportResult ImportSvgFile(const std::filesystem::path& path, const SvgImportOptions& options = {});

}  // namespace Engine::Vector
