#pragma once
// Small pictures built in code for the coloring tests: axis-aligned square regions.

#include <vector>

#include "engine/vector/VectorPicture.h"

namespace Vellumink::Coloring::Test {

inline Engine::Vector::Shape Square(float x, float y, float size, Engine::Color32 fill, float depth = 0) {
    Engine::Vector::Shape s;
    // Clockwise from the lower left, two triangles.
    s.vertices = {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}};
    s.indices = {0, 1, 2, 0, 2, 3};
    s.bounds = {x, y, size, size};
    s.depth = depth;
    s.fill = fill;
    return s;
}

struct SquareSpec {
    float x, y, size;
    Engine::Color32 fill;
};

// One layer per square, in order; then one line-art layer (depth 4000) when asked.
inline Engine::Vector::VectorPicture SquaresPicture(const std::vector<SquareSpec>& squares,
                                                    bool withLineArt = false) {
    Engine::Vector::VectorPicture p;
    float maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const auto& q = squares[i];
        Engine::Vector::Layer l;
        l.name = "layer" + std::to_string(i);
        l.shapes.push_back(Square(q.x, q.y, q.size, q.fill, static_cast<float>(i)));
        p.layers.push_back(std::move(l));
        maxX = std::max(maxX, q.x + q.size);
        maxY = std::max(maxY, q.y + q.size);
    }
    if (withLineArt) {
        Engine::Vector::Layer l;
        l.name = "lines";
        l.shapes.push_back(Square(0, 0, 0.1f, {0, 0, 0, 255}, 4000));
        p.layers.push_back(std::move(l));
    }
    p.canvas = {0, 0, maxX, maxY};
    return p;
}

inline const Engine::Color32 Red{255, 0, 0, 255};
inline const Engine::Color32 Green{0, 255, 0, 255};
inline const Engine::Color32 Blue{0, 0, 255, 255};
inline const Engine::Color32 Yellow{255, 255, 0, 255};

}  // namespace Vellumink::Coloring::Test
