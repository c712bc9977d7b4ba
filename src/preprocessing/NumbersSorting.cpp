#include "src/preprocessing/NumbersSorting.h"

#include <cmath>

#include "engine/core/Log.h"
#include "src/preprocessing/NewPositionsFinder.h"

namespace Vellumink::Preprocessing {

using Engine::Vec2;

namespace {

float SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    return (a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y);
}

float SquaredDistance(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Zero areas count with the non-positive ones, so an edge point is inside a clockwise triangle.
bool PointInTriangle(Vec2 p, Vec2 q1, Vec2 q2, Vec2 q3) {
    if (SquaredDistance(q1, q2) < 1e-10f && SquaredDistance(q1, q3) < 1e-10f)
        return SquaredDistance(p, q1) < 1e-10f;
    const bool a = SignedArea(p, q2, q3) > 0.0f;
    const bool b = SignedArea(p, q1, q2) > 0.0f;
    const bool c = SignedArea(p, q3, q1) > 0.0f;
    return a == b && b == c;
}

bool InsideShape(const Engine::Vector::Shape& shape, Vec2 p) {
    const Engine::Rect& r = shape.bounds;
    if (!(p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height))
        return false;
    const auto& v = shape.vertices;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const auto a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
        if (a >= v.size() || b >= v.size() || c >= v.size())
            continue;
        if (PointInTriangle(p, v[a], v[b], v[c]))
            return true;
    }
    return false;
}

int ColorableCount(const Engine::Vector::VectorPicture& picture) {
    return std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
}

}  // namespace

int HighestLayerAtPoint(const std::vector<Engine::Vector::Layer>& layers, Vec2 point) {
    for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i) {
        for (const auto& shape : layers[static_cast<std::size_t>(i)].shapes) {
            if (InsideShape(shape, point))
                return i;
        }
    }
    return -1;
}

void SortNumbers(const Engine::Vector::VectorPicture& picture, NumbersData& numbersData) {
    const int n = ColorableCount(picture);
    NumbersData result;
    result.data.assign(static_cast<std::size_t>(n), NData{});
    for (int j = 0; j < n && j < static_cast<int>(numbersData.data.size()); ++j) {
        const NData& old = numbersData.data[static_cast<std::size_t>(j)];
        const int a = HighestLayerAtPoint(picture.layers, old.position);
        if (a >= 0 && a < n && result.data[static_cast<std::size_t>(a)].scale < old.scale) {
            result.data[static_cast<std::size_t>(a)] = old;
        }
    }
    numbersData = std::move(result);
}

bool FindSmallAreas(const Engine::Vector::VectorPicture& picture, NumbersData& numbersData,
                    const std::function<int(int)>& indexByLayerId) {
    bool placedAgain = false;
    for (std::size_t i = 0; i < numbersData.data.size(); ++i) {
        const float scale = std::fabs(numbersData.data[i].scale);
        if (scale >= 0.0055f)
            continue;
        if (scale < 0.0001f && i < picture.layers.size()) {
            numbersData.data[i] =
                NewPositionsFinder::FindLayerCenterStraight(picture.layers[i], static_cast<int>(i));
            placedAgain = true;
        } else {
            Engine::Log::Warning("Very small area at {}", indexByLayerId(static_cast<int>(i)));
        }
    }
    return placedAgain;
}

}  // namespace Vellumink::Preprocessing
