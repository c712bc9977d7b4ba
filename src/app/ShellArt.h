#pragma once
// The shell's drawn art: sprites made from code (no image files) for the splash, the
// transition cover and the placeholder menu — a rounded card, a soft disc, a brush stroke —
// and the app's colours.

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Vellumink::App::ShellArt {

// The app's palette.
inline constexpr Engine::Color Paper{0.976f, 0.957f, 0.929f, 1.0f};  // warm off-white
inline constexpr Engine::Color Ink{0.165f, 0.133f, 0.227f, 1.0f};    // deep violet ink
inline constexpr Engine::Color InkSoft{0.451f, 0.416f, 0.510f, 1.0f};
inline constexpr Engine::Color Card{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Engine::Color Shadow{0.290f, 0.220f, 0.400f, 0.10f};
// The palette motif, warm to cool.
inline constexpr Engine::Color Swatches[] = {
    {0.937f, 0.424f, 0.396f, 1.0f},  // coral
    {0.976f, 0.702f, 0.290f, 1.0f},  // saffron
    {0.569f, 0.780f, 0.459f, 1.0f},  // sage
    {0.306f, 0.690f, 0.741f, 1.0f},  // teal
    {0.427f, 0.490f, 0.859f, 1.0f},  // periwinkle
    {0.706f, 0.447f, 0.812f, 1.0f},  // orchid
};
inline constexpr int SwatchCount = static_cast<int>(sizeof(Swatches) / sizeof(Swatches[0]));

// A white rounded rectangle for sliced images: corners of `radius` texture pixels.
std::shared_ptr<Engine::Sprite> RoundedRect(int radius);
// A white disc with a smooth edge.
std::shared_ptr<Engine::Sprite> Disc();
// A white disc whose edge fades out (a soft watercolour blot).
std::shared_ptr<Engine::Sprite> SoftBlot();
// A white brush stroke: a tapered band with bristle streaks, wider than tall.
std::shared_ptr<Engine::Sprite> BrushStroke();
// A white chevron pointing right.
std::shared_ptr<Engine::Sprite> Chevron();

}  // namespace Vellumink::App::ShellArt
