/*
 * Paints the menu's two placeholder tiles in memory, pixel by pixel. Each function remembers its
 * texture through a static weak pointer: callers share one copy while somebody holds it, and once
 * the last holder lets go the next call paints it again.
 */
#include "src/menu/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Vellumink::Menu::MenuArt {

using namespace Engine;

namespace {

std::uint8_t Byte(float v) {
    // Clamped before the cast so that a value above 1 cannot wrap: 0.90 * 1.02 = 0.918 gives 234,
    // and 1.2 would give 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::shared_ptr<Texture2D> LoadingTexture() {
    static std::weak_ptr<Texture2D> shared;
    if (auto t = shared.lock())
        return t;
    std::vector<std::uint8_t> px(4 * 4 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = 239;
        px[i + 1] = 234;
        px[i + 2] = 246;
        px[i + 3] = 255;
    }
    auto t = Texture2D::FromPixelsTopDown(4, 4, px);
    shared = t;
    return t;
}

std::shared_ptr<Texture2D> ErrorTexture() {
    static std::weak_ptr<Texture2D> shared;
    if (auto t = shared.lock())
        return t;
    constexpr int N = 96;
    std::vector<std::uint8_t> px(N * N * 4);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float v = 0.90f;
            // A framed picture with a crack: a square outline and a zigzag through it.
            float fx = static_cast<float>(x) / N, fy = static_cast<float>(y) / N;
            // At 96 pixels the square spans 29 to 67, and its outline is three pixels thick: 29 to
            // 31 and 65 to 67.
            bool frame = (fx > 0.3f && fx < 0.7f && fy > 0.3f && fy < 0.7f) &&
                         (fx < 0.33f || fx > 0.67f || fy < 0.33f || fy > 0.67f);
            float zig = 0.5f + 0.06f * std::sin(fy * 40.0f);
            bool crack = fy > 0.3f && fy < 0.7f && std::abs(fx - zig) < 0.015f;
            if (frame)
                v = 0.70f;
            // Tested after the frame, so the tile's own 0.90 wins where the zigzag crosses the
            // outline and leaves a gap there.
            if (crack)
                v = 0.90f;
            auto* p = &px[(static_cast<std::size_t>(y) * N + x) * 4];
            p[0] = Byte(v);
            p[1] = Byte(v * 0.98f);
            p[2] = Byte(v * 1.02f);
            p[3] = 255;
        }
    }
    auto t = Texture2D::FromPixelsTopDown(N, N, px);
    shared = t;
    return t;
}

}  // namespace Vellumink::Menu::MenuArt
