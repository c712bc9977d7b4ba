#pragma once
// The vector picture: a canvas rectangle and ordered layers of tessellated shapes.
// Colourable layers come first (ids 0 … n−1, their first shape's depth below LineArtDepth);
// line art follows with depth LineArtDepth and above.
//
// Picture units are SVG user units with y pointing up: the importer maps an SVG point (x, y) to
// (x, −y), and the canvas is the viewBox flipped the same way. Triangles the importer writes are
// clockwise in these units, so a tap on an inner edge of a region counts as inside it (the hit
// test's tie rule); renderers should not cull faces.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Vector {

constexpr int LineArtDepth = 4000;

struct GradientStop {
    float offset = 0;  // 0 … 1, never decreasing along the list
    Color32 color;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// A linear or radial gradient as SVG draws it, in its own space: `toGradient` maps a picture
// point there. Linear: from `start` (t 0) to `end` (t 1). Radial: circles growing from the
// focal circle (`start`, `focalRadius`; t 0) to the end circle (`end`, `radius`; t 1).
struct Gradient {
    enum class Kind : std::uint8_t { Linear = 1, Radial = 2 };
    enum class Spread : std::uint8_t { Pad = 0, Reflect = 1, Repeat = 2 };
    Kind kind = Kind::Linear;
    Spread spread = Spread::Pad;
    float toGradient[6] = {1, 0, 0, 1, 0, 0};  // x' = a x + c y + e, y' = b x + d y + f
    Vec2 start{0, 0}, end{1, 0};
    float radius = 1, focalRadius = 0;
    std::vector<GradientStop> stops;

    Color32 ColorAt(Vec2 picturePoint) const;
    // The length in picture units over which the colour changes (for meshes fine enough to
    // show it).
    float Scale() const;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};

// The one colour a gradient with these stops looks like (its average in linear light).
Color32 AverageColor(const std::vector<GradientStop>& stops);

struct Shape {
    std::vector<Vec2> vertices;          // picture (canvas) units, y up
    std::vector<std::uint32_t> indices;  // triangles, three per triangle
    Rect bounds;
    float depth = 0;
    // The colour the shape is coloured in; for a gradient, its average as the eye sees it.
    std::optional<Color32> fill;
    // The fill's real paint, shown while the shape keeps its own colour.
    std::optional<Gradient> gradient;
};

struct Layer {
    std::string name;
    std::vector<Shape> shapes;
    // True for the outlines the importer drew itself (a picture without line art).
    bool generatedOutline = false;
};

struct VectorPicture {
    Rect canvas;
    std::vector<Layer> layers;

    // Layers whose first shape's depth is below LineArtDepth; they are ids 0 … n−1.
    int ColorableLayerCount() const {
        int n = 0;
        for (const auto& l : layers) {
            if (!l.shapes.empty() && l.shapes.front().depth < LineArtDepth)
                ++n;
        }
        return n;
    }
};

}  // namespace Engine::Vector
