/*
 * Stateless arithmetic: LowerLeftUvs gives a region's offset inside a square of its longer side,
 * TapUv adds a point to that offset, and the resulting UV feeds DissolveEndValue.
 */
#include "src/coloring/FrontMeshMath.h"

#include <algorithm>
#include <cmath>

namespace Vellumink::Coloring::FrontMeshMath {

namespace {
float SquareSize(const Engine::Rect& b) {
    return std::max(b.width, b.height);
}
}  // namespace

Engine::Vec2 LowerLeftUvs(const Engine::Rect& bounds) {
    float size = SquareSize(bounds);
    if (size <= 0)
        return {0, 0};
    // The shorter side gets equal margins: bounds of 100 by 50 give (0, 0.25).
    return {(size - bounds.width) / (2 * size), (size - bounds.height) / (2 * size)};
}

Engine::Vec2 TapUv(const Engine::Rect& bounds, Engine::Vec2 lowerLeftUvs, Engine::Vec2 tap) {
    float size = SquareSize(bounds);
    if (size <= 0)
        return {0.5f, 0.5f};
    return {lowerLeftUvs.x + (tap.x - bounds.x) / size, lowerLeftUvs.y + (tap.y - bounds.y) / size};
}

float DissolveEndValue(Engine::Vec2 uv) {
    float d = std::max(std::fabs(uv.x - 0.5f), std::fabs(uv.y - 0.5f));
    // The distance is the larger axis offset, so (0.75, 0.5) has d = 0.25 and ends at 0.8.
    return 0.6f + 0.4f * std::min(1.0f, 2.0f * d);
}

float ReplayStep(int overlayCount) {
    // Guards the division below, where 40 overlays give 0.1 s.
    if (overlayCount <= 0)
        return 0.25f;
    return std::min(4.0f / static_cast<float>(overlayCount), 0.25f);
}

float ReplayDelay(float step, int tapId) {
    // A repaired record keeps coloured regions without a tap number: they come first.
    return step * static_cast<float>(std::max(tapId, 0)) + 0.1f;
}

float SplashScale(float scaleFactor, float initScale) {
    return (scaleFactor * 0.75f + 0.25f) * initScale;
}

}  // namespace Vellumink::Coloring::FrontMeshMath
