#pragma once
// Geometry on a vector picture's layers: which layer lies under a tap, a layer's weight (area)
// and the number of colourable layers. All hit tests test a shape's bounds before its triangles
// and never fail: a miss, an empty picture or an empty candidate list gives −1.

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"

namespace Vellumink::Coloring {

using Layers = std::vector<Engine::Vector::Layer>;

class SvgUtils {
public:
    // By-numbers mode: the first of `candidates` (the current colour's uncoloured layer ids, in
    // list order) with a shape containing `point`; failing that, when `offset` > 0, the first
    // whose first shape has a vertex closer than `offset`; otherwise −1.
    static int GetUncoloredLayerAtPoint(const Layers& layers, const std::vector<int>& candidates,
                                        Engine::Vec2 point, float offset);
    // The same with the by-numbers model's current layers (anything with GetCurrentLayers()).
    template <class ByNumbersData>
    requires requires(const ByNumbersData& d) {
        { d.GetCurrentLayers() } -> std::convertible_to<const std::vector<int>&>;
    }
    static int GetUncoloredLayerAtPoint(const Layers& layers, const ByNumbersData& byNumbersData,
                                        Engine::Vec2 point, float offset) {
        return GetUncoloredLayerAtPoint(layers, byNumbersData.GetCurrentLayers(), point, offset);
    }
    // Free mode and pipette: the same two passes over every layer of the picture in index order.
    static int GetUncoloredLayerAtPoint(const Layers& layers, Engine::Vec2 point, float offset);

    static bool InsideShape(const Engine::Vector::Shape& shape, Engine::Vec2 point);
    // Inside when the three signed areas share a class (≤ 0, or > 0): a point on an edge is
    // inside a clockwise triangle and outside a counter-clockwise one.
    static bool PointInTriangle(Engine::Vec2 point, Engine::Vec2 q1, Engine::Vec2 q2, Engine::Vec2 q3);
    // The highest layer id with a shape containing the point (exact test only), or −1.
    static int GetHighestLayerAtPoint(const Layers& layers, Engine::Vec2 point);
    // Each layer's source colour: the fill of its first shape (white when it has none).
    static std::vector<Engine::Color32> GetColors32(const Layers& layers);
    // n: the number of layers whose first shape's depth is below LineArtDepth.
    static int GetActiveLayersCount(const Layers& layers);
    // The area of the first shape's triangles; other shapes do not count.
    static float GetLayerWeight(const std::string& name, const std::vector<Engine::Vector::Shape>& shapes);
};

}  // namespace Vellumink::Coloring
