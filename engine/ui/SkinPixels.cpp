/*
 * Draws small white images whose alpha channel holds a smooth-edged shape. The public functions
 * choose a size and one of the alpha functions, and Paint calls it for each pixel with the signed
 * distance to the outline, negative inside.
 */
#include "engine/ui/SkinPixels.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Signed distance from a pixel centre to a rounded rectangle of half size h, corner radius r.
float RoundedDistance(float px, float py, float hx, float hy, float r) {
    // Measures from the inner rectangle left after taking r off each side. With half size 10 and r
    // 4, the point (10, 0) has qx 4 and qy -6, giving 4 + 0 - 4 = 0, on the edge.
    float qx = std::abs(px) - (hx - r), qy = std::abs(py) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

SkinImage Paint(int w, int h, float (*alpha)(float d, float a, float b), float radius, float a, float b,
                float inset) {
    // All bytes start at 255 and only alpha is overwritten, so the colour stays white.
    SkinImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255)};
    float hx = w * 0.5f - inset, hy = h * 0.5f - inset;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float px = x + 0.5f - w * 0.5f, py = y + 0.5f - h * 0.5f;
            float d = RoundedDistance(px, py, hx, hy, radius);
            float cover = std::clamp(alpha(d, a, b), 0.0f, 1.0f);
            img.rgba[static_cast<std::size_t>((y * w + x) * 4 + 3)] =
                static_cast<std::uint8_t>(cover * 255 + 0.5f);
        }
    }
    return img;
}

float Filled(float d, float, float) {
    // A pixel centred on the edge is half covered.
    return 0.5f - d;
}
float Ring(float d, float thickness, float) {
    // The lower of the outer and inner edge's coverage: with thickness 2, both d = 0 and d = -2
    // give 0.5.
    return std::min(0.5f - d, 0.5f + d + thickness);
}
float Soft(float d, float blur, float) {
    // Fades across blur pixels centred on the edge: for 8, from full at -4 to none at 4.
    float t = std::clamp(0.5f - d / std::max(blur, 1.0f), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

SkinImage RoundedRectImage(int radius, float outline) {
    int side = 2 * radius + 2;
    return outline > 0 ? Paint(side, side, Ring, static_cast<float>(radius), outline, 0, 0)
                       : Paint(side, side, Filled, static_cast<float>(radius), 0, 0, 0);
}

SkinImage CircleImage(int diameter, float outline) {
    // Equals the half size that Paint gets after the 0.5 inset, so the rounded rectangle becomes a
    // circle.
    float r = diameter * 0.5f - 0.5f;
    return outline > 0 ? Paint(diameter, diameter, Ring, r, outline, 0, 0.5f)
                       : Paint(diameter, diameter, Filled, r, 0, 0, 0.5f);
}

SkinImage ShadowImage(int radius, int blur) {
    int side = 2 * (radius + blur) + 2;
    return Paint(side, side, Soft, static_cast<float>(radius + blur), static_cast<float>(blur) * 2, 0, 0);
}

}  // namespace Engine
