#pragma once
// The largest circle inside a triangulated region, by a pole-of-inaccessibility search: square
// cells are split best-first until no cell can hold a circle larger than the best found by
// more than the precision. Distances are exact Euclidean distances to the region's outline.

#include <vector>

#include "engine/vector/VectorPicture.h"

namespace Vellumink::Preprocessing::Bench {

struct Region {
    std::vector<Engine::Vec2> vertices;
    std::vector<std::uint32_t> indices;  // valid triangles only
    std::vector<std::pair<Engine::Vec2, Engine::Vec2>> outline;
    Engine::Vec2 min{0, 0}, max{0, 0};

    explicit Region(const Engine::Vector::Layer& layer);
    bool Contains(Engine::Vec2 p) const;
    double OutlineDistance(Engine::Vec2 p) const;
    // Distance to the outline, negative outside.
    double SignedDistance(Engine::Vec2 p) const;
};

struct Circle {
    Engine::Vec2 center{0, 0};
    double radius = 0;
};

// precisionFraction of the smaller side of the region's bounding box.
Circle LargestInscribedCircle(const Region& region, double precisionFraction);

}  // namespace Vellumink::Preprocessing::Bench
