#include "src/preprocessing/LabelFit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace Vellumink::Preprocessing {

namespace {

using Engine::Vec2;
using Engine::Vector::Shape;

// Room left between the box's corners and the free circle, for anti-aliased edges.
constexpr float Margin = 0.95f;
// Below this a label is never shown (the deepest zoom's threshold is 0.001), but a scale under
// 0.0001 would read as missing and be placed again.
constexpr float SmallestScale = 0.0002f;

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len2 = glm::dot(d, d);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + d * t));
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// Distance from p to a shape's outline (its edges used by one triangle), or 0 when p is not
// inside the shape; edges are matched by their end points' positions.
float DistanceToOutline(const Shape& s, Vec2 p, bool& inside) {
    auto bits = [](Vec2 v) {
        std::uint64_t k;
        std::memcpy(&k, &v, sizeof k);
        return k;
    };
    struct Key {
        std::uint64_t a, b;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const { return std::hash<std::uint64_t>()(k.a * 31 + k.b); }
    };
    std::unordered_map<Key, std::pair<int, std::uint32_t>, Hash> edges;  // uses, triangle index
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        Vec2 v[3] = {s.vertices[s.indices[t]], s.vertices[s.indices[t + 1]], s.vertices[s.indices[t + 2]]};
        inside = inside || InTriangle(p, v[0], v[1], v[2]);
        for (int k = 0; k < 3; ++k) {
            std::uint64_t a = bits(v[k]), b = bits(v[(k + 1) % 3]);
            auto& e = edges[Key{std::min(a, b), std::max(a, b)}];
            ++e.first;
            e.second = static_cast<std::uint32_t>(t + k);
        }
    }
    float best = std::numeric_limits<float>::max();
    for (const auto& [key, use] : edges) {
        if (use.first % 2 == 0)
            continue;
        std::size_t t = use.second / 3 * 3, k = use.second % 3;
        best = std::min(
            best, SegmentDistance(p, s.vertices[s.indices[t + k]], s.vertices[s.indices[t + (k + 1) % 3]]));
    }
    return best;
}

// Distance from p to the nearest line-art triangle, or `limit` when none is nearer.
float DistanceToLineArt(const Engine::Vector::VectorPicture& picture, Vec2 p, float limit) {
    float best = limit;
    for (const auto& layer : picture.layers) {
        for (const auto& s : layer.shapes) {
            if (s.depth < Engine::Vector::LineArtDepth || !s.fill || s.fill->a == 0)
                continue;
            // The shape's bounds: nothing in it can be nearer than its box.
            float dx = std::max({s.bounds.x - p.x, 0.0f, p.x - (s.bounds.x + s.bounds.width)});
            float dy = std::max({s.bounds.y - p.y, 0.0f, p.y - (s.bounds.y + s.bounds.height)});
            if (dx * dx + dy * dy >= best * best)
                continue;
            for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
                Vec2 a = s.vertices[s.indices[t]], b = s.vertices[s.indices[t + 1]],
                     c = s.vertices[s.indices[t + 2]];
                Vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
                if (p.x < lo.x - best || p.x > hi.x + best || p.y < lo.y - best || p.y > hi.y + best)
                    continue;
                if (InTriangle(p, a, b, c))
                    return 0;
                best = std::min(
                    {best, SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
            }
        }
    }
    return best;
}

}  // namespace

float FittingScale(float radius) {
    return radius * Margin * std::numbers::sqrt2_v<float>;
}

float FreeRadius(const Engine::Vector::VectorPicture& picture, int layer, Vec2 point) {
    if (layer < 0 || layer >= static_cast<int>(picture.layers.size()))
        return 0;
    bool inside = false;
    float r = std::numeric_limits<float>::max();
    for (const auto& s : picture.layers[static_cast<std::size_t>(layer)].shapes)
        r = std::min(r, DistanceToOutline(s, point, inside));
    if (!inside)
        return 0;
    return DistanceToLineArt(picture, point, r);
}

void FitLabels(const Engine::Vector::VectorPicture& picture, NumbersData& data) {
    for (std::size_t i = 0; i < data.data.size(); ++i) {
        auto& d = data.data[i];
        float fit = FittingScale(FreeRadius(picture, static_cast<int>(i), d.position));
        if (d.scale > fit)
            d.scale = std::max(fit, SmallestScale);
    }
}

}  // namespace Vellumink::Preprocessing
