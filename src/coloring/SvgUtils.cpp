/*
 * Finds layers by point through one chain: a lookup walks the layers, LayerContains walks a
 * layer's shapes, and InsideShape checks the bounds and then the triangles. The lookups differ in
 * the order they walk and in whether a second pass accepts a near miss. The remaining functions
 * read colour, count and area from each layer's first shape. Nothing is stored between calls, so
 * results depend on the arguments alone.
 */
#include "src/coloring/SvgUtils.h"

#include <cmath>

namespace Vellumink::Coloring {

using Engine::Vec2;
using Engine::Vector::Shape;

namespace {

// The bounds' own containment: minimum edges inside, maximum edges outside.
bool InsideBounds(const Engine::Rect& r, Vec2 p) {
    // With x = 0 and width = 2, a point at x = 0 is inside and one at x = 2 is outside, so a
    // shared border belongs to just one of two adjoining rectangles.
    return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

bool LayerContains(const Engine::Vector::Layer& layer, Vec2 point) {
    for (const auto& shape : layer.shapes) {
        if (SvgUtils::InsideShape(shape, point))
            return true;
    }
    return false;
}

// Measures the distance to vertices, not to edges: a point beside the middle of a long edge can be
// farther than `offset` from both its ends and is then no hit.
bool NearFirstShape(const Engine::Vector::Layer& layer, Vec2 point, float offset) {
    if (layer.shapes.empty())
        return false;
    for (const auto& v : layer.shapes.front().vertices) {
        Vec2 d = point - v;
        if (std::sqrt(d.x * d.x + d.y * d.y) < offset)
            return true;
    }
    return false;
}

}  // namespace

bool SvgUtils::PointInTriangle(Vec2 p, Vec2 q1, Vec2 q2, Vec2 q3) {
    auto sq = [](Vec2 a, Vec2 b) {
        float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    };
    // When all three corners coincide, the signed areas below are all 0 and would agree for every
    // point, so such a triangle accepts only points at the corner itself. The limit is a squared
    // distance, 0.00001 units before squaring.
    if (sq(q1, q2) < 1e-10f && sq(q1, q3) < 1e-10f)
        return sq(p, q1) < 1e-10f;
    auto s = [](Vec2 a, Vec2 b, Vec2 c) { return (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y); };
    // Each value tells on which side of one edge the point lies. For (0,0), (1,0), (0,1), the
    // point (0.25,0.25) gives 0.5, 0.25 and 0.25, which agree: inside. The point (1,1) gives -1, 1
    // and 1: outside.
    bool a = s(p, q2, q3) > 0;
    bool b = s(p, q1, q2) > 0;
    bool c = s(p, q3, q1) > 0;
    return a == b && b == c;
}

bool SvgUtils::InsideShape(const Shape& shape, Vec2 point) {
    if (!InsideBounds(shape.bounds, point))
        return false;
    const auto& v = shape.vertices;
    const auto& idx = shape.indices;
    // Adding 2 to t instead of subtracting it from the unsigned size avoids a wrap-around on an
    // empty list; one or two leftover indices are ignored.
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        // Indices from outside the app could be bad; a triangle that points past the vertices is no hit.
        if (idx[t] >= v.size() || idx[t + 1] >= v.size() || idx[t + 2] >= v.size())
            continue;
        if (PointInTriangle(point, v[idx[t]], v[idx[t + 1]], v[idx[t + 2]]))
            return true;
    }
    return false;
}

int SvgUtils::GetUncoloredLayerAtPoint(const Layers& layers, const std::vector<int>& candidates, Vec2 point,
                                       float offset) {
    if (layers.empty() || candidates.empty())
        return -1;
    auto valid = [&](int id) { return id >= 0 && id < static_cast<int>(layers.size()); };
    // The exact pass covers all candidates before any tolerance applies, so a later candidate that
    // contains the point beats an earlier one that is merely near it.
    for (int id : candidates) {
        if (valid(id) && LayerContains(layers[static_cast<std::size_t>(id)], point))
            return id;
    }
    if (offset > 0) {
        for (int id : candidates) {
            if (valid(id) && NearFirstShape(layers[static_cast<std::size_t>(id)], point, offset))
                return id;
        }
    }
    return -1;
}

int SvgUtils::GetUncoloredLayerAtPoint(const Layers& layers, Vec2 point, float offset) {
    // Where layers overlap, the lowest index wins here, the opposite of GetHighestLayerAtPoint.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (LayerContains(layers[i], point))
            return static_cast<int>(i);
    }
    if (offset > 0) {
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (NearFirstShape(layers[i], point, offset))
                return static_cast<int>(i);
        }
    }
    return -1;
}

int SvgUtils::GetHighestLayerAtPoint(const Layers& layers, Vec2 point) {
    // The test compares before it decrements, so the body sees size - 1 down to 0, and an empty
    // picture skips the loop without the unsigned index wrapping.
    for (std::size_t i = layers.size(); i-- > 0;) {
        if (LayerContains(layers[i], point))
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<Engine::Color32> SvgUtils::GetColors32(const Layers& layers) {
    std::vector<Engine::Color32> colors;
    colors.reserve(layers.size());
    for (const auto& layer : layers) {
        Engine::Color32 c{255, 255, 255, 255};
        if (!layer.shapes.empty() && layer.shapes.front().fill)
            c = *layer.shapes.front().fill;
        colors.push_back(c);
    }
    return colors;
}

int SvgUtils::GetActiveLayersCount(const Layers& layers) {
    int n = 0;
    for (const auto& layer : layers) {
        if (!layer.shapes.empty() && layer.shapes.front().depth < Engine::Vector::LineArtDepth)
            ++n;
    }
    return n;
}

float SvgUtils::GetLayerWeight(const std::string& /*name*/, const std::vector<Shape>& shapes) {
    if (shapes.empty())
        return 0;
    const Shape& s = shapes.front();
    if (s.indices.size() < 3)
        return 0;
    float weight = 0;
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        if (s.indices[t] >= s.vertices.size() || s.indices[t + 1] >= s.vertices.size() ||
            s.indices[t + 2] >= s.vertices.size()) {
            continue;
        }
        Vec2 q1 = s.vertices[s.indices[t]], q2 = s.vertices[s.indices[t + 1]],
             q3 = s.vertices[s.indices[t + 2]];
        // The absolute value makes winding irrelevant. A square of side 2 cut into two triangles
        // gives products of magnitude 4, so 2 + 2 = 4.
        weight += std::abs((q3.y - q1.y) * (q1.x - q2.x) - (q1.x - q3.x) * (q2.y - q1.y)) * 0.5f;
    }
    return weight;
}

}  // namespace Vellumink::Coloring
