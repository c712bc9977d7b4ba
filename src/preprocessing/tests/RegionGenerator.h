#pragma once
// Generated triangulated regions for placement tests and benchmarks: convex polygons (fan and
// zigzag triangulations), stars, rings, many-triangle blobs, and pictures made of many of them.

#include <cstdint>

#include "engine/vector/VectorPicture.h"

namespace Vellumink::Preprocessing::Testing {

enum class RegionKind { Polygon, Zigzag, Star, Ring, Blob };

struct RegionOptions {
    RegionKind kind = RegionKind::Polygon;
    int triangles = 100;  // about this many
    float size = 1.0f;    // outer radius, world units
    Engine::Vec2 center{0.0f, 0.0f};
    float rotation = 0.0f;  // radians; 0 keeps the blob's grid edges axis-aligned
    bool shuffle = false;   // random triangle order and corner order
    std::uint32_t seed = 1;
};

Engine::Vector::Layer MakeRegion(const RegionOptions& options);

// A region with random kind, size (up to maxTriangles), place, rotation and order.
Engine::Vector::Layer MakeRandomRegion(std::uint32_t seed, int maxTriangles);

// A picture of `regions` random regions spread over a 10 × 10 canvas.
Engine::Vector::VectorPicture MakeRegionPicture(int regions, std::uint32_t seed, int maxTriangles);

// One layer from explicit points and corner indices.
Engine::Vector::Layer MakeLayer(std::vector<Engine::Vec2> vertices, std::vector<std::uint32_t> indices);

}  // namespace Vellumink::Preprocessing::Testing
