#pragma once
// DialogArt: the dialogs' look, drawn by code — icons painted as white sprites (tinted by the
// image colour) and the app's dialog colours. Sprites are made once per run, on first use.

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Vellumink::Dialogs::DialogArt {

// Colours.
inline constexpr Engine::Color Ink{0.176f, 0.165f, 0.227f, 1};
inline constexpr Engine::Color InkSoft{0.490f, 0.475f, 0.580f, 1};
inline constexpr Engine::Color Accent{0.420f, 0.361f, 0.906f, 1};
inline constexpr Engine::Color AccentSoft{0.906f, 0.890f, 0.996f, 1};
inline constexpr Engine::Color Coin{0.992f, 0.757f, 0.196f, 1};
inline constexpr Engine::Color CoinDark{0.898f, 0.573f, 0.078f, 1};
inline constexpr Engine::Color Coral{1.0f, 0.478f, 0.420f, 1};
inline constexpr Engine::Color Mint{0.341f, 0.804f, 0.690f, 1};
inline constexpr Engine::Color Track{0.918f, 0.910f, 0.949f, 1};

// Icons, 128 × 128 texture pixels, white on transparent.
enum class Icon {
    Star,
    StarOutline,
    Coin,
    Close,
    Download,
    Warning,
    Bell,
    Gear,
    Music,
    Sound,
    Vibration,
    Document,
    Restart,
    Video,
    Snowflake,
    Heart,
    Clover,
    Egg,
    Update,
    Palette,
    Lightning,
    Shield,
    Mail,
};
std::shared_ptr<Engine::Sprite> IconSprite(Icon icon);

// A coin's face: a gold disc with a darker rim and a star (drawn in colour, not tinted).
std::shared_ptr<Engine::Sprite> CoinFace();

}  // namespace Vellumink::Dialogs::DialogArt
