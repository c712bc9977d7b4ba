/*
 * Computes gradient colours on the CPU: the colour at a picture point, one average for a whole
 * gradient, and its length in picture units. ColorAt maps the point to gradient space, reduces it
 * to a position t, folds t by the spread rule and blends the stops around it. AverageColor samples
 * the same blend along t, without spread or geometry. Both rely on stops sorted by offset.
 */
#include <algorithm>
#include <cmath>

#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

namespace {

// Repeat takes -0.25 to 0.75; Reflect takes 1.25 to 0.75 and -0.25 to 0.25.
float ApplySpread(float t, Gradient::Spread spread) {
    switch (spread) {
        case Gradient::Spread::Pad:
            return std::clamp(t, 0.0f, 1.0f);
        case Gradient::Spread::Repeat:
            return t - std::floor(t);
        case Gradient::Spread::Reflect: {
            float m = std::fmod(std::abs(t), 2.0f);
            return m > 1 ? 2 - m : m;
        }
    }
    return t;
}

// Needs at least one stop; both callers return early when there are none.
Color32 StopColorAt(const std::vector<GradientStop>& stops, float t) {
    if (t <= stops.front().offset)
        return stops.front().color;
    if (t >= stops.back().offset)
        return stops.back().color;
    // t is strictly between the first and last offsets here, so the search ends on a valid k. Past
    // stops that share an offset, the blend starts from the last of them, which gives a hard edge.
    std::size_t k = 1;
    while (k < stops.size() && stops[k].offset < t)
        ++k;
    const GradientStop &s0 = stops[k - 1], &s1 = stops[k];
    float span = s1.offset - s0.offset;
    float u = span > 0 ? (t - s0.offset) / span : 1;
    auto mix = [u](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * u));
    };
    return {mix(s0.color.r, s1.color.r), mix(s0.color.g, s1.color.g), mix(s0.color.b, s1.color.b),
            mix(s0.color.a, s1.color.a)};
}

double ToLinear(std::uint8_t c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::uint8_t FromLinear(double l) {
    double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

Color32 AverageColor(const std::vector<GradientStop>& stops) {
    if (stops.empty())
        return {0, 0, 0, 0};
    // The light the gradient sends out along t, as drawn (blended in sRGB between its stops),
    // averaged in linear light and weighted by opacity: the one colour that looks like it.
    constexpr int Samples = 256;
    double sum[3] = {0, 0, 0}, alpha = 0;
    for (int i = 0; i < Samples; ++i) {
        Color32 c = StopColorAt(stops, (static_cast<float>(i) + 0.5f) / Samples);
        double a = c.a / 255.0;
        sum[0] += ToLinear(c.r) * a;
        sum[1] += ToLinear(c.g) * a;
        sum[2] += ToLinear(c.b) * a;
        alpha += a;
    }
    // Dividing by the summed opacity keeps clear stretches from darkening the result: half opaque
    // red and half clear gives full red with alpha 128.
    if (alpha <= 0)
        return {0, 0, 0, 0};
    return {FromLinear(sum[0] / alpha), FromLinear(sum[1] / alpha), FromLinear(sum[2] / alpha),
            static_cast<std::uint8_t>(std::lround(alpha / Samples * 255.0))};
}

Color32 Gradient::ColorAt(Vec2 p) const {
    if (stops.empty())
        return {0, 0, 0, 0};
    const float* m = toGradient;
    Vec2 q{m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]};
    float t = 0;
    if (kind == Kind::Linear) {
        Vec2 d = end - start;
        float len2 = glm::dot(d, d);
        t = len2 > 0 ? glm::dot(q - start, d) / len2 : 0;
    } else {
        // The circle through q of the family from the focal circle to the end circle.
        Vec2 cd = end - start, pd = q - start;
        float dr = radius - focalRadius;
        float a = glm::dot(cd, cd) - dr * dr;
        float b = glm::dot(pd, cd) + focalRadius * dr;
        float c = glm::dot(pd, pd) - focalRadius * focalRadius;
        if (std::abs(a) < 1e-12f) {
            t = b != 0 ? c / (2 * b) : 0;
        } else {
            float disc = b * b - a * c;
            t = disc >= 0 ? (b + std::sqrt(disc)) / a : 0;
            // A root whose circle has a negative radius is rejected. Concentric circles with
            // radius 10, focal radius 0 and a point 5 away give a = -100 and a first root of -0.5,
            // so the other root, 0.5, is taken.
            if (focalRadius + t * dr < 0)
                t = (b - std::sqrt(std::max(0.0f, disc))) / a;
        }
    }
    // A NaN would pass both end tests in StopColorAt and reach stops[1], which a one-stop gradient
    // lacks.
    if (!std::isfinite(t))
        t = 0;
    return StopColorAt(stops, ApplySpread(t, spread));
}

float Gradient::Scale() const {
    const float* m = toGradient;
    // How much the mapping to gradient space stretches, at most.
    float t = m[0] * m[0] + m[1] * m[1] + m[2] * m[2] + m[3] * m[3], det = m[0] * m[3] - m[1] * m[2];
    // The larger singular value of the 2 × 2 part; the inner max absorbs rounding below zero.
    // Halving both axes gives t = 0.5, det = 0.25 and stretch 0.5, so a length of 10 becomes 20.
    float stretch = std::sqrt(std::max(0.0f, (t + std::sqrt(std::max(0.0f, t * t - 4 * det * det))) * 0.5f));
    float length =
        kind == Kind::Linear ? glm::length(end - start) : std::max(radius, glm::length(end - start));
    return stretch > 0 ? length / stretch : 0;
}

}  // namespace Engine::Vector
