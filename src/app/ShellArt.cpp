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

// A repeatable pseudo-random value in [0, 1) for an integer pair.
float Hash(int a, int b) {
    std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0f;
}

std::shared_ptr<Engine::Sprite> BrushStroke() {
    const int w = 512, h = 96;
    return Paint(w, h, [&](float x, float y) {
        float t = x / w;
        // A loaded brush: a full, rounded head on the left thinning to a dry tail on the
        // right, on a slight upward curve.
        float centre = h * 0.56f - 12.0f * t + 6.0f * std::sin(t * 3.14159f);
        float half = h * 0.40f * (1.0f - 0.75f * t * t) * std::sqrt(std::min(1.0f, x / 26.0f));
        float d = std::fabs(y - centre);
        float body = Clamp01((half - d) / 1.5f);
        // Bristle tracks: each row across the stroke keeps its own density, and dry gaps
        // (smooth value noise along the stroke) open up towards the tail.
        int track = static_cast<int>((y - centre + 64.0f) / 3.0f);
        float density = 0.55f + 0.45f * Hash(track, 7);
        float u = x / 28.0f;
        int cell = static_cast<int>(u);
        float f = u - cell;
        f = f * f * (3 - 2 * f);
        float noise = Hash(track, cell) * (1 - f) + Hash(track, cell + 1) * f;
        float dryness = t * t * 1.1f;
        float gap = 1.0f - Clamp01((dryness - noise) * 4.0f) * 0.85f;
        return body * (0.72f + 0.28f * density) * gap;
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
