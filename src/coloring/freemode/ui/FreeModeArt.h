#pragma once
// The free-mode panel's art, drawn by the project in code: the tool icons (white, tinted by
// their images), the hue and saturation wheel, and the brightness slider's gradient.

#include <memory>

namespace Engine {
struct Sprite;
}

namespace Vellumink::Coloring::FreeModeArt {

std::shared_ptr<Engine::Sprite> UndoIcon();
std::shared_ptr<Engine::Sprite> RedoIcon();
std::shared_ptr<Engine::Sprite> PipetteIcon();
std::shared_ptr<Engine::Sprite> CheckIcon();
std::shared_ptr<Engine::Sprite> PlusIcon();
std::shared_ptr<Engine::Sprite> CloseIcon();
std::shared_ptr<Engine::Sprite> ChevronIcon(bool right);
// A thin ring of every hue: the wheel tool's button.
std::shared_ptr<Engine::Sprite> HueRing();
// Hue by angle counter-clockwise from the right, saturation by distance from the centre,
// full brightness, as the wheel picks them (ColorWheelMath).
std::shared_ptr<Engine::Sprite> Wheel();
// A pill from white on the right to black on the left; tinted, it runs from black to the tint.
std::shared_ptr<Engine::Sprite> BrightnessGradient();

}  // namespace Vellumink::Coloring::FreeModeArt
