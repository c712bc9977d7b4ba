#include "src/coloring/OverlayPattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Vellumink::Coloring::OverlayPattern {

std::shared_ptr<Engine::Texture2D> MakeTexture() {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(Size * Size * 4), 255);
    // Dots at the corners and the centre of the tile: a diagonal grid that wraps seamlessly.
    const float centres[][2] = {{0, 0}, {Size * 0.5f, Size * 0.5f}};
    const float radius = Size * 0.1f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float best = 1e9f;
            for (const auto& c : centres) {
                float dx = std::fabs(x + 0.5f - c[0]), dy = std::fabs(y + 0.5f - c[1]);
                dx = std::min(dx, Size - dx);
                dy = std::min(dy, Size - dy);
                best = std::min(best, std::sqrt(dx * dx + dy * dy));
            }
            // A soft edge, so that the dots stay round when drawn a few pixels wide.
            float a = std::clamp((radius - best) / 3.0f + 0.5f, 0.0f, 1.0f);
            px[static_cast<std::size_t>((y * Size + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255.0f);
        }
    }
    auto texture = Engine::Texture2D::FromPixelsTopDown(Size, Size, px);
    texture->SetWrap(Engine::WrapMode::Repeat);
    texture->SetFilter(Engine::FilterMode::Bilinear);
    return texture;
}

float TilingFor(float orthographicSize, int screenHeight, int screenShortSide) {
    if (!(orthographicSize > 0) || screenHeight <= 0 || screenShortSide <= 0)
        return Tiling;
    float pixelsPerUnit = static_cast<float>(screenHeight) / (2 * orthographicSize);
    float tile = TilePixels * std::max(1.0f, static_cast<float>(screenShortSide) / 540.0f);
    return pixelsPerUnit / tile;
}

}  // namespace Vellumink::Coloring::OverlayPattern
