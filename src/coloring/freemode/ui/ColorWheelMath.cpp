/*
 * Converts hue, saturation and value to 8-bit colour, and a pointer offset to an angle, a
 * saturation and a handle position, without keeping any state.
 */
#include "src/coloring/freemode/ui/ColorWheelMath.h"

#include <algorithm>
#include <cmath>

namespace Vellumink::Coloring::ColorWheelMath {

namespace {
std::uint8_t Channel(float c) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Engine::Color32 HsvToColor32(float h, float s, float v) {
    h = h - std::floor(h);
    float sector = h * 6.0f;
    // Rounding can leave h at exactly 1 for a tiny negative hue; the modulo then maps sector 6
    // back to 0. For h = 0.25 and s = v = 1, sector is 1.5, i is 1 and q is 0.5, giving (128, 255,
    // 0).
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    float r = v, g = t, b = p;
    switch (i) {
        case 0:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        default:
            r = v, g = p, b = q;
            break;
    }
    return {Channel(r), Channel(g), Channel(b), 255};
}

WheelPick Pick(Engine::Vec2 d, Engine::Vec2 canvasSize, Engine::Vec2 screenSize, float radius) {
    WheelPick pick;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length >= 1e-15f) {
        // Rounding could push the ratio just past 1, where acos returns NaN.
        float cosine = std::clamp(d.x / length, -1.0f, 1.0f);
        pick.angle = std::acos(cosine) * 57.29578f;
        if (d.y < 0)
            pick.angle = 360.0f - pick.angle;
    }
    if (radius <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return pick;
    // Pixels become canvas units, then fractions of the radius: with radius 100 on a 1000 × 500
    // canvas over a 2000 × 1000 screen, (60, 80) gives (0.3, 0.4), so saturation 0.5 and handle
    // (30, 40).
    Engine::Vec2 v{d.x * canvasSize.x / (radius * screenSize.x),
                   d.y * canvasSize.y / (radius * screenSize.y)};
    float vl = std::sqrt(v.x * v.x + v.y * v.y);
    pick.saturation = std::min(vl, 1.0f);
    if (vl > 0.00001f)
        pick.handle = {radius * pick.saturation * v.x / vl, radius * pick.saturation * v.y / vl};
    return pick;
}

}  // namespace Vellumink::Coloring::ColorWheelMath
