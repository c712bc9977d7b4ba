#include "src/app/ShellArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Vellumink::App::ShellArt {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A white texture whose alpha is coverage(x, y) for pixel centres, rows top-down.
std::shared_ptr<Engine::Sprite> Paint(int w, int h, const std::function<float(float, float)>& coverage) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            auto* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(Clamp01(coverage(x + 0.5f, y + 0.5f)) * 255.0f + 0.5f);
        }
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = Engine::Texture2D::FromPixelsTopDown(w, h, rgba);
    sprite->texture->SetFilter(Engine::FilterMode::Bilinear);
    return sprite;
}

}  // namespace

std::shared_ptr<Engine::Sprite> RoundedRect(int radius) {
    int size = radius * 2 + 4;
    auto sprite = Paint(size, size, [&](float x, float y) {
        float r = static_cast<float>(radius);
        float cx = std::clamp(x, r, size - r), cy = std::clamp(y, r, size - r);
        float d = std::hypot(x - cx, y - cy);
        return r + 0.5f - d;
    });
    float b = static_cast<float>(radius + 1);
    sprite->border = {b, b, b, b};
    return sprite;
}

std::shared_ptr<Engine::Sprite> Disc() {
    const int size = 128;
    return Paint(size, size, [&](float x, float y) {
        float d = std::hypot(x - size / 2.0f, y - size / 2.0f);
        return size / 2.0f - 1.0f - d;
    });
}

std::shared_ptr<Engine::Sprite> SoftBlot() {
    const int size = 128;
    return Paint(size, size, [&](float x, float y) {
        float dx = x - size / 2.0f, dy = y - size / 2.0f;
        float a = std::atan2(dy, dx);
        // A slightly wobbly edge, like paint soaking into paper.
        float edge = size / 2.0f - 6.0f + 2.5f * std::sin(a * 5.0f) + 1.5f * std::sin(a * 9.0f + 1.3f);
        float d = std::hypot(dx, dy);
        float body = Clamp01((edge - d) / 3.0f);
        float pigment = 0.82f + 0.18f * Clamp01(d / edge);  // darker rim, as watercolour dries
        return body * pigment;
    });
}

std::shared_ptr<Engine::Sprite> BrushStroke() {
    const int w = 512, h = 96;
    return Paint(w, h, [&](float x, float y) {
        float t = x / w;
        // A band that swells in the middle and tapers at both ends, with a gentle curve.
        float centre = h * 0.5f + 10.0f * std::sin(t * 3.14159f * 1.2f - 0.4f);
        float half = (h * 0.36f) * std::pow(std::sin(t * 3.14159f), 0.55f);
        float d = std::fabs(y - centre);
        float body = Clamp01((half - d) / 2.0f);
        // Bristle streaks: thin lines along the stroke, thinning out towards its tail.
        float streak = 0.78f + 0.22f * std::sin((y - centre) * 1.9f + 7.0f * std::sin(x * 0.013f));
        float dry =
            t > 0.75f ? Clamp01(1.0f - (t - 0.75f) * 2.2f * (0.5f + 0.5f * std::sin(y * 2.3f))) : 1.0f;
        return body * streak * dry;
    });
}

std::shared_ptr<Engine::Sprite> Chevron() {
    const int size = 64;
    return Paint(size, size, [&](float x, float y) {
        // Two strokes meeting at the right: distance to the polyline (20,12)-(42,32)-(20,52).
        auto seg = [](float px, float py, float ax, float ay, float bx, float by) {
            float vx = bx - ax, vy = by - ay;
            float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            return std::hypot(px - (ax + t * vx), py - (ay + t * vy));
        };
        float d = std::min(seg(x, y, 22, 12, 42, 32), seg(x, y, 42, 32, 22, 52));
        return 4.5f - d;
    });
}

}  // namespace Vellumink::App::ShellArt
