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

struct Shape {
    std::vector<Vec2> vertices;          // picture (canvas) units, y up
    std::vector<std::uint32_t> indices;  // triangles, three per triangle
    Rect bounds;
    float depth = 0;
    std::optional<Color32> fill;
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
