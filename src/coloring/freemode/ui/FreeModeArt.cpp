/*
 * Paints the panel's icons, wheel and gradient pixel by pixel from distance formulas. The public
 * functions hand a shading function to Paint, the icons by way of Icon, which turns a distance
 * into white with an antialiased alpha. Shapes are joined by taking the minimum of their
 * distances, and subtracting a number from a distance thickens a line by that much on both sides.
 * The result sits in a function-local static, so a sprite is painted on the first call and later
 * callers share the same object.
 */
#include "src/coloring/freemode/ui/FreeModeArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "src/coloring/freemode/ui/ColorWheelMath.h"

namespace Vellumink::Coloring::FreeModeArt {

namespace {

constexpr int IconSize = 128;
constexpr float Stroke = 5.0f;  // half the icons' line width, in texture pixels

using Shade = std::function<Engine::Color32(float x, float y)>;

// A texture of w × h pixels, rows top-down, each pixel the colour at its centre.
std::shared_ptr<Engine::Sprite> Paint(int w, int h, const Shade& shade) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto c = shade(x + 0.5f, y + 0.5f);
            auto* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = Engine::Texture2D::FromPixelsTopDown(w, h, rgba);
    sprite->texture->SetFilter(Engine::FilterMode::Bilinear);
    return sprite;
}

std::uint8_t Alpha(float coverage) {
    return static_cast<std::uint8_t>(std::clamp(coverage, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A white icon whose coverage is 1 where the distance to its shape is below zero.
std::shared_ptr<Engine::Sprite> Icon(const std::function<float(float, float)>& distance) {
    return Paint(IconSize, IconSize, [&](float x, float y) {
        // The edge is a ramp one pixel wide: a distance of -0.5 or less gives alpha 255, 0 gives
        // 128, and 0.5 or more gives 0.
        return Engine::Color32{255, 255, 255, Alpha(0.5f - distance(x, y))};
    });
}

float Segment(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    // Clamping t to 0 … 1 makes the ends round, as points beyond an end measure to that end. The
    // two ends must differ, or the division is by zero.
    float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
}

// Distance to the right half of a circle (x ≥ cx).
float RightArc(float px, float py, float cx, float cy, float r) {
    if (px >= cx)
        return std::fabs(std::hypot(px - cx, py - cy) - r);
    // Left of the centre line the nearest point of the arc is one of its two ends.
    return std::min(std::hypot(px - cx, py - (cy - r)), std::hypot(px - cx, py - (cy + r)));
}

// Signed distance to a triangle (negative inside).
float Triangle(float px, float py, const float (&v)[6]) {
    float d = 1e9f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float ax = v[i * 2], ay = v[i * 2 + 1], bx = v[(i * 2 + 2) % 6], by = v[(i * 2 + 3) % 6];
        d = std::min(d, Segment(px, py, ax, ay, bx, by));
        // The sign test needs the corners in clockwise order as seen on screen, with y pointing
        // down; in the opposite order the inside would count as outside and the triangle would not
        // fill.
        if ((bx - ax) * (py - ay) - (by - ay) * (px - ax) < 0)
            inside = false;
    }
    return inside ? -d : d;
}

// The undo arrow, mirrored for redo: a head pointing left, a line, a half turn back.
float UndoShape(float x, float y) {
    // The arc's ends, (76, 46) and (76, 98), are where the two lines meet it, so the strokes join
    // without a gap.
    float body =
        std::min({Segment(x, y, 46, 46, 76, 46), RightArc(x, y, 76, 72, 26), Segment(x, y, 76, 98, 52, 98)});
    const float head[6] = {22, 46, 50, 24, 50, 68};
    return std::min(body - Stroke, Triangle(x, y, head));
}

}  // namespace

std::shared_ptr<Engine::Sprite> UndoIcon() {
    static auto s = Icon(UndoShape);
    return s;
}

std::shared_ptr<Engine::Sprite> RedoIcon() {
    // Pixel centres mirror exactly: 0.5 becomes 127.5, so redo is undo flipped without a shift.
    static auto s = Icon([](float x, float y) { return UndoShape(IconSize - x, y); });
    return s;
}

std::shared_ptr<Engine::Sprite> PipetteIcon() {
    static auto s = Icon([](float x, float y) {
        float bulb = std::hypot(x - 88, y - 40) - 17;
        float collar = Segment(x, y, 68, 46, 82, 60) - 6;
        float tube = Segment(x, y, 76, 52, 40, 88) - 6.5f;
        float tip = Segment(x, y, 40, 88, 30, 98) - 3.5f;
        return std::min({bulb, collar, tube, tip});
    });
    return s;
}

std::shared_ptr<Engine::Sprite> CheckIcon() {
    static auto s = Icon([](float x, float y) {
        return std::min(Segment(x, y, 32, 66, 54, 88), Segment(x, y, 54, 88, 98, 42)) - 7;
    });
    return s;
}

std::shared_ptr<Engine::Sprite> PlusIcon() {
    static auto s = Icon([](float x, float y) {
        return std::min(Segment(x, y, 64, 30, 64, 98), Segment(x, y, 30, 64, 98, 64)) - 6;
    });
    return s;
}

std::shared_ptr<Engine::Sprite> CloseIcon() {
    static auto s = Icon([](float x, float y) {
        return std::min(Segment(x, y, 38, 38, 90, 90), Segment(x, y, 90, 38, 38, 90)) - Stroke;
    });
    return s;
}

std::shared_ptr<Engine::Sprite> ChevronIcon(bool right) {
    auto shape = [](float x, float y) {
        return std::min(Segment(x, y, 50, 30, 82, 64), Segment(x, y, 82, 64, 50, 98)) - Stroke;
    };
    // Both directions are painted on the first call, whichever one is asked for.
    static auto r = Icon(shape);
    static auto l = Icon([shape](float x, float y) { return shape(IconSize - x, y); });
    return right ? r : l;
}

std::shared_ptr<Engine::Sprite> HueRing() {
    static auto s = Paint(IconSize, IconSize, [](float x, float y) {
        float dx = x - IconSize * 0.5f, dy = IconSize * 0.5f - y;
        float d = std::hypot(dx, dy);
        float outer = IconSize * 0.5f - 2, inner = outer - 16;
        // Rows run top-down, so dy is flipped above to make the hue run counter-clockwise. atan2
        // is negative for the lower half, which HsvToColor32 wraps: straight down is -0.25, read
        // as 0.75.
        float hue = std::atan2(dy, dx) / (2 * 3.14159265f);
        auto c = ColorWheelMath::HsvToColor32(hue, 1, 1);
        // The ring runs from radius 46 to 62; the smaller distance to an edge decides, so alpha
        // fades at both.
        c.a = Alpha(std::min(outer - d, d - inner) + 0.5f);
        return c;
    });
    return s;
}

std::shared_ptr<Engine::Sprite> Wheel() {
    constexpr int Size = 512;
    static auto s = Paint(Size, Size, [](float x, float y) {
        float dx = x - Size * 0.5f, dy = Size * 0.5f - y;
        float r = Size * 0.5f - 1;
        float d = std::hypot(dx, dy);
        float hue = std::atan2(dy, dx) / (2 * 3.14159265f);
        auto c = ColorWheelMath::HsvToColor32(hue, std::min(d / r, 1.0f), 1);
        c.a = Alpha(r - d + 0.5f);
        return c;
    });
    return s;
}

std::shared_ptr<Engine::Sprite> BrightnessGradient() {
    constexpr int W = 512, H = 64;
    static auto s = Paint(W, H, [](float x, float y) {
        float r = H * 0.5f - 1;
        // Distance is measured to a centre line from x = 32 to 480, which rounds the ends. The
        // level runs from 0 at x = 31 to 255 at x = 481, which leaves the caps almost flat in
        // colour.
        float cx = std::clamp(x, r + 1, W - r - 1);
        float d = std::hypot(x - cx, y - H * 0.5f);
        auto level = static_cast<std::uint8_t>(std::clamp((x - r) / (W - 2 * r), 0.0f, 1.0f) * 255.0f + 0.5f);
        return Engine::Color32{level, level, level, Alpha(r - d + 0.5f)};
    });
    return s;
}

}  // namespace Vellumink::Coloring::FreeModeArt
