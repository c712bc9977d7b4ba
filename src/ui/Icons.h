#pragma once
// Icons: the app's icon art, drawn by the project as small vector pictures (SVG text kept in
// Icons.cpp) and rendered once per run into sprites. Glyphs are white, for the image's colour
// to tint; the coin and the gift keep their own colours. Without a render device (tests) an
// icon is a plain disc, so layouts and hit areas stay the same.

#include <functional>
#include <memory>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Vellumink::Common {

enum class Icon {
    Back,      // a chevron pointing left
    MusicOn,   // a pair of notes
    MusicOff,  // the notes struck through
    ZoomOut,   // four corners pointing outwards: the whole picture
    Search,    // a magnifier with a spark
    Brush,     // a paint brush
    Bomb,
    Coin,   // coloured
    Gift,   // coloured
    Video,  // a play sign in a rounded frame: watch a video
    Numbers,
    Palette,
    Plus,
};

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon);

// An SVG document drawn into a sprite of width × height pixels; a plain disc when it does not
// import or no device draws (`what` names it in the log).
std::shared_ptr<Engine::Sprite> SvgSprite(const std::string& svg, int width, int height, const char* what);
// The sprite kept for key on the current render device, made by `make` the first time; a plain
// disc without a device.
std::shared_ptr<Engine::Sprite> DeviceSprite(const std::string& key,
                                             const std::function<std::shared_ptr<Engine::Sprite>()>& make);

}  // namespace Vellumink::Common
