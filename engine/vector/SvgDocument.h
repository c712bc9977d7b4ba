#pragma once
// The importer's first stage: an SVG document read into drawable items in picture units
// (y up, normalised to the picture frame), in document order, before clipping and
// tessellation. Strokes are already turned into area here, in the element's own coordinates,
// so widths, joins and dashes come out right under any transform.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/ImportBudget.h"
#include "engine/vector/SvgGeometry.h"
#include "engine/vector/SvgStroke.h"
#include "engine/vector/SvgStyle.h"
#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

// Closed polylines filled by one rule.
struct SvgFillArea {
    std::vector<Polyline> polylines;
    bool evenOdd = false;
};

// A clip path: the union of its children's areas.
using SvgClip = std::vector<SvgFillArea>;

struct SvgStrokeArt {
    Color32 color;
    std::vector<ConvexPiece> pieces;  // whose union is the stroke
};

struct SvgDrawItem {
    std::string name;
    std::vector<Polyline> polylines;  // the element's outline; filling closes open ones
    bool evenOdd = false;
    std::optional<Color32> fill;       // for a gradient, its average
    std::optional<Gradient> gradient;  // in picture units
    std::optional<SvgStrokeArt> stroke;
    bool lineArt = false;  // inside a group whose id starts with "lines" or "outline"
    std::vector<std::shared_ptr<const SvgClip>> clips;  // the item is drawn only inside all of them
};

struct SvgDocument {
    Rect canvas;  // picture units, y up, centred on the origin
    // Picture point = scale × (SVG user point − centre), then y flipped.
    double scale = 1;
    DVec2 centre{0, 0};
    double tolerance = 0.01;
    std::vector<SvgDrawItem> items;
    std::vector<std::string> warnings;
    std::string error;  // non-empty when the document could not be read at all
};

struct SvgReadOptions {
    double toleranceFraction = 1.0 / 4000.0;  // of the canvas's larger side
    // The frame the picture is scaled to fit: its short and long sides, either way round.
    double frameShortSide = 10.24;
    double frameLongSide = 14.48;
};

SvgDocument ReadSvgDocument(std::string_view text, std::string_view source, const SvgReadOptions& options,
                            ImportBudget& budget);

}  // namespace Engine::Vector
