/*
 * Plain value types for colours and rectangles, on top of glm's vectors. Color is the form to
 * calculate in and Color32 the one to store; ToColor and FromColor lead from one to the other.
 * Rect keeps a corner and a size, and its functions go through the two corners where that is
 * simpler.
 */
#pragma once
// Vector maths (glm) and the colour and rectangle types every module shares.

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// Colour with float channels in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    // t is not clamped: from 0 to 1, t = 0.25 gives 0.25, but t = 2 gives 2, outside the channel
    // range.
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// 8-bit RGBA colour, as pictures and saved data store it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color32 FromColor(const Color& c);
};

inline Color32 Color32::FromColor(const Color& c) {
    // Clamps first, since a value outside 0..255 does not fit the byte, then adds a half so that
    // the cast rounds: 0.5 becomes 127.5 + 0.5 = 128.
    auto q = [](float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    // All four edges count as inside, so a point on the border of two adjoining rectangles is in
    // both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Expects mn <= mx on both axes; swapped corners give a negative size, and Contains is then
    // false for every point.
    static Rect MinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
    // Whether the two share a point (touching edges count).
    bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // An empty rectangle still counts as a point: {0,0,0,0} with {5,5,1,1} gives {0,0,6,6}.
    static Rect Union(const Rect& a, const Rect& b) {
        return MinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
