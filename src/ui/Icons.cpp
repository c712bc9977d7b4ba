/*
 * Turns SVG text into sprites and keeps them by key for the current render device. IconSprite asks
 * DeviceSprite for its key; on a miss that calls Render, which wraps the glyph from Source into a
 * document, and SvgSprite imports it, draws it to pixels and makes a texture of them. Where there
 * is no device, the import fails or the picture comes out empty, the shared white disc stands in.
 * A change of device empties the cache, so the sprites are drawn again on request.
 */
#include "src/ui/Icons.h"

#include <functional>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/PictureSnapshot.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/vector/SvgImporter.h"

namespace Vellumink::Common {

namespace {

// Pixels per side for the 96-unit view box, about 1.67 per unit: a stroke of 9 units comes out 15
// pixels wide.
constexpr int PixelSize = 160;

// Every icon is drawn on a 96 × 96 view box.
const char* Source(Icon icon) {
    // Without a default case, a compiler that warns about unhandled enumerators points out a new
    // icon that has no art yet.
    switch (icon) {
        case Icon::Back:
            // SVG fills a path with black unless told otherwise, so each line glyph needs
            // fill="none"; without it this chevron would also be a solid triangle.
            return R"(<path d="M58 20 L30 48 L58 76" fill="none" stroke="#fff" stroke-width="11"
            stroke-linecap="round" stroke-linejoin="round"/>)";
        case Icon::MusicOn:
            return R"(<path d="M36 70 V26 L74 16 V60" fill="none" stroke="#fff" stroke-width="8"
            stroke-linejoin="round"/><ellipse cx="26" cy="70" rx="12" ry="10" fill="#fff"/>
            <ellipse cx="64" cy="60" rx="12" ry="10" fill="#fff"/>)";
        case Icon::MusicOff:
            // The notes repeat those of MusicOn, so a change to their shape belongs in both cases.
            return R"(<path d="M36 70 V26 L74 16 V60" fill="none" stroke="#fff" stroke-width="8"
            stroke-linejoin="round"/><ellipse cx="26" cy="70" rx="12" ry="10" fill="#fff"/>
            <ellipse cx="64" cy="60" rx="12" ry="10" fill="#fff"/>
            <path d="M14 14 L82 82" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>)";
        case Icon::ZoomOut:
            return R"(<path d="M16 38 V16 H38 M58 16 H80 V38 M80 58 V80 H58 M38 80 H16 V58" fill="none"
            stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>
            <rect x="34" y="34" width="28" height="28" rx="5" fill="#fff"/>)";
        case Icon::Search:
            return R"(<circle cx="40" cy="40" r="22" fill="none" stroke="#fff" stroke-width="9"/>
            <path d="M57 57 L80 80" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round"/>
            <path d="M74 8 L77 17 L86 20 L77 23 L74 32 L71 23 L62 20 L71 17 Z" fill="#fff"/>)";
        case Icon::Brush:
            return R"(<path d="M80 14 L50 50" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round"/>
            <path d="M44 48 C30 46 20 56 20 68 C20 76 16 80 12 82 C30 86 50 80 52 62 C53 56 50 51 44 48 Z"
            fill="#fff"/>)";
        case Icon::Bomb:
            return R"(<circle cx="42" cy="56" r="28" fill="#fff"/>
            <path d="M56 32 L64 24" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>
            <path d="M66 22 C70 14 78 12 84 16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>)";
        case Icon::Coin:
            // Later shapes cover earlier ones. The face sits 3 units higher than the rim and is 2
            // smaller in radius, so the darker rim shows 5 units at the bottom but 1 at the top.
            return R"(<circle cx="48" cy="48" r="42" fill="#e59a1c"/><circle cx="48" cy="45" r="40" fill="#f7bd36"/>
            <circle cx="48" cy="45" r="29" fill="#fbd468"/>
            <path d="M48 26 L53.5 39 L67 40 L56.8 49 L60 62.5 L48 55.5 L36 62.5 L39.2 49 L29 40 L42.5 39 Z"
            fill="#e59a1c"/>)";
        case Icon::Gift:
            return R"(<rect x="14" y="44" width="68" height="42" rx="6" fill="#f0736a"/>
            <rect x="8" y="30" width="80" height="18" rx="5" fill="#f58f86"/>
            <rect x="41" y="30" width="14" height="56" fill="#ffd15c"/>
            <path d="M48 30 C40 12 20 14 26 26 C29 31 40 31 48 30 Z M48 30 C56 12 76 14 70 26 C67 31 56 31 48 30 Z"
            fill="#ffd15c"/>)";
        case Icon::Video:
            return R"(<rect x="10" y="20" width="76" height="56" rx="14" fill="#fff"/>
            <path d="M40 34 L62 48 L40 62 Z" fill="#e84f6a"/>)";
        case Icon::Numbers:
            // The digits 1 and 2 are strokes rather than text, so the picture needs no font.
            return R"(<path d="M22 30 L30 24 V72 M46 36 C46 22 68 22 68 36 C68 48 46 56 46 72 H70" fill="none"
            stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>)";
        case Icon::Palette:
            return R"(<path d="M48 10 C22 10 8 30 8 50 C8 72 26 86 44 86 C54 86 56 78 52 72 C48 66 52 60 60 60 H72
            C82 60 88 54 88 44 C88 24 70 10 48 10 Z" fill="#fff"/>
            <circle cx="30" cy="40" r="7" fill="#f0736a"/><circle cx="46" cy="26" r="7" fill="#ffc94a"/>
            <circle cx="66" cy="32" r="7" fill="#5fc4a8"/><circle cx="28" cy="62" r="7" fill="#7b8ce0"/>)";
        case Icon::Plus:
            return R"(<path d="M48 18 V78 M18 48 H78" fill="none" stroke="#fff" stroke-width="13"
            stroke-linecap="round"/>)";
    }
    // Reached just by a number cast to Icon that matches no enumerator.
    return "";
}

std::shared_ptr<Engine::Sprite> Disc() {
    static std::shared_ptr<Engine::Sprite> disc = [] {
        constexpr int n = 32;
        std::vector<std::uint8_t> px(n * n * 4, 255);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Measured from the pixel's centre, which keeps the disc symmetric: the corner
                // pixel has dx = dy = -15.5, and 480.5 is over 256, so it turns transparent; the
                // pixel halfway down the left edge gives 240.5 and stays opaque.
                float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
                px[(y * n + x) * 4 + 3] = dx * dx + dy * dy <= (n / 2.0f) * (n / 2.0f) ? 255 : 0;
            }
        auto s = std::make_shared<Engine::Sprite>();
        s->texture = Engine::Texture2D::FromPixelsTopDown(n, n, px);
        return s;
    }();
    return disc;
}

std::shared_ptr<Engine::Sprite> Render(Icon icon) {
    // The importer wants one filled region; line-only glyphs get an invisible speck.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 96">)"
                      R"(<rect x="0" y="0" width="1" height="1" fill="#fff" fill-opacity="0.01"/>)";
    svg += Source(icon);
    svg += "</svg>";
    // A square target matches the square view box, so glyphs are not stretched.
    return SvgSprite(svg, PixelSize, PixelSize, "Icons");
}

}  // namespace

std::shared_ptr<Engine::Sprite> SvgSprite(const std::string& svg, int width, int height, const char* what) {
    auto imported = Engine::Vector::ImportSvg(svg, what);
    if (!imported.Ok()) {
        Engine::Log::Error("{} - {}", what, imported.error);
        return Disc();
    }
    // The picture is moved out of the import result, which must not be used for it afterwards.
    auto picture = std::make_shared<const Engine::Vector::VectorPicture>(std::move(*imported.picture));
    auto image = Engine::RenderPictureSnapshot(picture, width, height);
    if (image.Empty())
        return Disc();
    auto sprite = std::make_shared<Engine::Sprite>();
    // The size comes from the drawn image, not from the arguments, so it always matches the pixel
    // rows handed over.
    sprite->texture = Engine::Texture2D::FromPixelsTopDown(image.width, image.height, image.pixels);
    sprite->texture->SetFilter(Engine::FilterMode::Bilinear);
    return sprite;
}

std::shared_ptr<Engine::Sprite> DeviceSprite(const std::string& key,
                                             const std::function<std::shared_ptr<Engine::Sprite>()>& make) {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>> cache;
    static const Engine::RenderDevice* cachedFor = nullptr;
    auto* device = Engine::RenderDevice::Current();
    // Returns before the cache is touched: the disc is not stored under the key, and the first
    // call with a device still makes the real sprite.
    if (!device)
        return Disc();
    // Textures belong to the device they were made on, so none may be handed out once another is
    // current.
    if (device != cachedFor) {
        cache.clear();
        cachedFor = device;
    }
    // A reference into a std::map survives later inserts, so `make` may itself ask for sprites
    // under other keys. A disc that `make` returns after a failed import is kept like any sprite
    // and is not tried again on this device; a null result is.
    auto& sprite = cache[key];
    if (!sprite)
        sprite = make();
    return sprite;
}

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon) {
    // The key uses the enumerator's number, for example "icon/7" for Coin. It lives in memory
    // only, so reordering the enum does no harm, but other users of DeviceSprite must keep off the
    // "icon/" prefix.
    return DeviceSprite("icon/" + std::to_string(static_cast<int>(icon)), [icon] { return Render(icon); });
}

}  // namespace Vellumink::Common
