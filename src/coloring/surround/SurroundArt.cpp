/*
 * Makes the shadow's pixels in code and shares the texture among its holders, and turns the
 * watermark file into a picture plus the scale and centre needed to place it.
 */
#include "src/coloring/surround/SurroundArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/vector/SvgImporter.h"

namespace Vellumink::Coloring::SurroundArt {

std::shared_ptr<Engine::Texture2D> ShadowTexture() {
    // Only a weak reference is kept, so the texture is freed with its last holder and computed
    // again on the next call.
    static std::weak_ptr<Engine::Texture2D> cached;
    if (auto t = cached.lock())
        return t;
    constexpr int Size = 256;
    // The sprite is the picture's size plus 0.3: the outer ~1.4 % of each side is the rim.
    constexpr float Rim = Size * 0.028f;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(Size * Size * 4), 0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float edge =
                static_cast<float>(std::min(std::min(x, Size - 1 - x), std::min(y, Size - 1 - y))) + 0.5f;
            // Rim is 7.168 texels: the border texel (edge 0.5) gets alpha 1, and from the eighth
            // texel inward t is 1 and alpha stays 71. The smoothstep keeps both ends of the ramp
            // free of a visible crease.
            float t = std::clamp(edge / Rim, 0.0f, 1.0f);
            float alpha = 0.28f * t * t * (3 - 2 * t);
            auto* p = &px[static_cast<std::size_t>((y * Size + x) * 4)];
            p[0] = 52;
            p[1] = 42;
            p[2] = 74;
            p[3] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
    auto texture = Engine::Texture2D::FromPixelsTopDown(Size, Size, px);
    texture->SetFilter(Engine::FilterMode::Bilinear);
    cached = texture;
    return texture;
}

std::filesystem::path WatermarkPath() {
    return Engine::AssetsFolder() / "ui" / "watermark.svg";
}

Engine::Result<Watermark> LoadWatermark(const std::filesystem::path& svg) {
    using R = Engine::Result<Watermark>;
    auto imported = Engine::Vector::ImportSvgFile(svg);
    if (!imported.Ok())
        return R::Fail(imported.error);
    // Checked before the picture is moved out below.
    if (imported.picture->layers.empty())
        return R::Fail(svg.string() + ": nothing to draw");
    Watermark badge;
    badge.picture = std::make_shared<const Engine::Vector::VectorPicture>(std::move(*imported.picture));
    badge.scale = static_cast<float>(imported.scale);
    badge.centre = imported.centre;
    return R::Ok(std::move(badge));
}

}  // namespace Vellumink::Coloring::SurroundArt
