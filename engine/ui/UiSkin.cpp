/*
 * Builds the default sprites from generated pixels and loads others from PNG files, with a checker
 * as the fallback. The generated images go through MakeSprite into one skin, which Default keeps
 * and hands out by reference, so a change to it reaches every user of that reference. LoadSprite
 * keeps no cache: each call reads the file again.
 */
#include "engine/ui/UiSkin.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/SkinPixels.h"

namespace Engine {

namespace {

std::shared_ptr<Sprite> MakeSprite(const SkinImage& img, float border, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = Texture2D::FromPixelsTopDown(img.width, img.height, img.rgba);
    s->texture->SetFilter(FilterMode::Bilinear);
    s->border = {border, border, border, border};
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace

UiSkin& UiSkin::Default() {
    static UiSkin skin = [] {
        UiSkin s;
        // Drawn at twice the UI size so corners stay smooth on a tablet.
        s.rounded = MakeSprite(RoundedRectImage(64), 65, 2);
        // The border must be the radius plus 1, here 64 + 1, so that the slices hold the whole
        // corner and only straight edges stretch.
        s.roundedOutline = MakeSprite(RoundedRectImage(64, 8), 65, 2);
        s.pill = MakeSprite(RoundedRectImage(96), 97, 2);
        s.circle = MakeSprite(CircleImage(256), 0, 2);
        s.ring = MakeSprite(CircleImage(256, 28), 0, 2);
        // The blur belongs to the corner as well: 64 + 40 + 1 = 105, half of the image's side of
        // 210.
        s.shadow = MakeSprite(ShadowImage(64, 40), 105, 2);
        return s;
    }();
    return skin;
}

std::shared_ptr<Sprite> UiSkin::Placeholder() {
    static std::shared_ptr<Texture2D> texture = [] {
        constexpr int N = 16;
        std::vector<std::uint8_t> px(N * N * 4);
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                // Cells are 4 pixels wide: x = 5, y = 0 gives 1 + 0, which is odd, so grey.
                bool pink = ((x / 4) + (y / 4)) % 2 == 0;
                std::uint8_t* p = &px[static_cast<std::size_t>((y * N + x) * 4)];
                p[0] = pink ? 255 : 190;
                p[1] = pink ? 105 : 190;
                p[2] = pink ? 180 : 190;
                p[3] = 255;
            }
        }
        auto t = Texture2D::FromPixelsTopDown(N, N, px);
        t->SetFilter(FilterMode::Point);
        return t;
    }();
    // Only the texture is shared. Each call makes its own sprite, so changing the border of one
    // leaves the others alone.
    auto s = std::make_shared<Sprite>();
    s->texture = texture;
    return s;
}

std::shared_ptr<Sprite> UiSkin::LoadSprite(const std::filesystem::path& png, SliceBorder border,
                                           float pixelsPerUnit) {
    std::ifstream in(png, std::ios::binary);
    if (!in) {
        Log::Error("UI sprite - {}: cannot open the file", png.string());
        return Placeholder();
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TextureLoad load = Texture2D::FromPng(bytes, png.string());
    if (!load) {
        Log::Error("UI sprite - {}", load.error);
        return Placeholder();
    }
    auto s = std::make_shared<Sprite>();
    s->texture = load.texture;
    s->border = border;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace Engine
