#pragma once
// The importer's first stage: an SVG document read into drawable items in picture units
// (y up), in document order, before clipping and tessellation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/SvgGeometry.h"
#include "engine/vector/SvgStyle.h"

namespace Engine::Vector {

// Closed polylines filled by one rule.
struct SvgFillArea {
    std::vector<Polyline> polylines;
    bool evenOdd = false;
};

// A clip path: the union of its children's areas.
using SvgClip = std::vector<SvgFillArea>;

struct SvgStrokeSpec {
    Color32 color;
    double width = 1;  // picture units
    double miterLimit = 4;
    SvgLineJoin join = SvgLineJoin::Miter;
    SvgLineCap cap = SvgLineCap::Butt;
};

struct SvgDrawItem {
    std::string name;
    std::vector<Polyline> polylines;  // the element's outline; filling closes open ones
    bool evenOdd = false;
    std::optional<Color32> fill;
    std::optional<SvgStrokeSpec> stroke;
    bool lineArt = false;        // inside a group whose id starts with "lines" or "outline"
    std::vector<SvgClip> clips;  // the item is drawn only inside all of them
};

struct SvgDocument {
    Rect canvas;  // picture units, y up
    double tolerance = 0.01;
    std::vector<SvgDrawItem> items;
    std::vector<std::string> warnings;
    std::string error;  // non-empty when the document could not be read at all
};

// `toleranceFraction` of the canvas's larger side is the curve flattening tolerance.
SvgDocument ReadSvgDocument(std::string_view text, std::string_view source, double toleranceFraction);

}  // namespace Engine::Vector
