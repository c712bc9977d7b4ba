/*
 * Computes each shape from a pixel's distance to the centre and writes it to the alpha channel
 * alone.
 */
#include "src/coloring/ui/PaletteSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace Vellumink::Coloring::PaletteSprites {

namespace {
constexpr int Size = 128;

std::shared_ptr<Engine::Sprite> Make(float inner) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(Size * Size * 4), 255);
    const float r = Size * 0.5f - 1.0f;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float dx = x + 0.5f - Size * 0.5f, dy = y + 0.5f - Size * 0.5f;
            float d = std::sqrt(dx * dx + dy * dy);
            // Coverage falls from 1 to 0 across one pixel centred on the edge: r is 63, so a
            // distance of 62.5 gives 1, 63 gives 0.5 and 63.5 gives 0.
            float outer = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            // inner is a share of r: 0.88 puts the hole's edge at 55.44, and 0 means no hole.
            float hole = inner > 0 ? std::clamp(d - inner * r + 0.5f, 0.0f, 1.0f) : 1.0f;
            px[static_cast<std::size_t>((y * Size + x) * 4 + 3)] =
                static_cast<std::uint8_t>(outer * hole * 255.0f);
        }
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->texture = Engine::Texture2D::FromPixelsTopDown(Size, Size, px);
    return sprite;
}
}  // namespace

std::shared_ptr<Engine::Sprite> Disc() {
    // Built on the first call and shared afterwards, so changing the sprite would change each
    // image that uses it.
    static auto disc = Make(0);
    return disc;
}

std::shared_ptr<Engine::Sprite> Ring(float thickness) {
    static auto ring = Make(1.0f - thickness);
    return ring;
}

}  // namespace Vellumink::Coloring::PaletteSprites
