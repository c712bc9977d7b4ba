#pragma once
// Icons: the app's icon art, drawn by the project as small vector pictures (SVG text kept in
// Icons.cpp) and rendered once per run into sprites. Glyphs are white, for the image's colour
// to tint; the coin and the gift keep their own colours. Without a render device (tests) an
// icon is a plain disc, so layouts and hit areas stay the same.

#include <memory>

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

}  // namespace Vellumink::Common
