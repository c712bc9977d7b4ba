#pragma once
// The point, edge and distance rules of number placement, in single precision. The fast search
// and its tests must agree with these to the last bit, so every caller goes through them.

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace Vellumink::Preprocessing {

// Squared distance below which two points are the same point (1e-10 as a float).
inline constexpr float SamePointSquaredDistance = 1e-10f;

inline bool IsSamePoint(Engine::Vec2 a, Engine::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < SamePointSquaredDistance;
}

// End points match in the same order or reversed.
inline bool IsSameEdge(Engine::Vec2 a1, Engine::Vec2 a2, Engine::Vec2 b1, Engine::Vec2 b2) {
    return (IsSamePoint(a1, b1) && IsSamePoint(a2, b2)) || (IsSamePoint(a1, b2) && IsSamePoint(a2, b1));
}

// One end point of one edge is the same point as one end point of the other.
inline bool SharesEndPoint(Engine::Vec2 a1, Engine::Vec2 a2, Engine::Vec2 b1, Engine::Vec2 b2) {
    return IsSamePoint(a1, b1) || IsSamePoint(a1, b2) || IsSamePoint(a2, b1) || IsSamePoint(a2, b2);
}

inline float PointDistance(Engine::Vec2 a, Engine::Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

inline bool StrictlyBetween(float v, float e1, float e2) {
    return v > std::min(e1, e2) && v < std::max(e1, e2);
}

// Distance from p to the edge v1–v2: perpendicular when the foot falls strictly inside the edge's
// span (measured in y, or in x for a horizontal edge), otherwise to the nearer end point.
inline float DistanceToEdge(Engine::Vec2 p, Engine::Vec2 v1, Engine::Vec2 v2) {
    if (v1.x == v2.x) {
        if (StrictlyBetween(p.y, v1.y, v2.y))
            return std::fabs(p.x - v1.x);
        return std::min(PointDistance(p, v1), PointDistance(p, v2));
    }
    if (v1.y == v2.y) {
        if (StrictlyBetween(p.x, v1.x, v2.x))
            return std::fabs(p.y - v1.y);
        return std::min(PointDistance(p, v1), PointDistance(p, v2));
    }
    const float k = (v2.y - v1.y) / (v2.x - v1.x);
    const float b = v1.y - k * v1.x;
    const float kk = k * k;
    const float footY = (b + k * p.x + kk * p.y) / (kk + 1.0f);
    if (StrictlyBetween(footY, v1.y, v2.y))
        return std::fabs(k * p.x - p.y + b) / std::sqrt(kk + 1.0f);
    return std::min(PointDistance(p, v1), PointDistance(p, v2));
}

}  // namespace Vellumink::Preprocessing
