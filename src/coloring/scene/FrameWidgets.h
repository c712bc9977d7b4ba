#pragma once
// The coloring frame's small widgets, built with the UI builder: round icon buttons with a
// soft shadow, pills, and the booster buttons' face (icon, count bubble, video badge).

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "src/ui/Icons.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vellumink::Boosters {
class BoosterButton;
}

namespace Vellumink::Coloring::ScenePart {

namespace FrameColors {
inline constexpr Engine::Color Ink{0.176f, 0.165f, 0.227f, 1};
inline constexpr Engine::Color InkSoft{0.451f, 0.416f, 0.510f, 1};
inline constexpr Engine::Color Accent{0.420f, 0.361f, 0.906f, 1};
inline constexpr Engine::Color Coral{0.937f, 0.424f, 0.396f, 1};
inline constexpr Engine::Color Track{0.902f, 0.894f, 0.937f, 1};
inline constexpr Engine::Color Shadow{0.216f, 0.176f, 0.431f, 0.16f};
}  // namespace FrameColors

// A soft shadow under an element of the given size, as its first child; a fully round one
// for discs and pills.
void AddShadow(Engine::RectTransform& rt, float spread = 18, bool fullyRound = true);
// A round white button with an icon tinted `tint`.
Engine::Button& RoundButton(Engine::RectTransform& parent, std::string_view name, Common::Icon icon,
                            float size, Engine::Color tint = FrameColors::Ink,
                            Engine::Color face = Engine::Color::White());
// A white pill with a coloured icon and a number (the coin balance); returns the text.
Engine::Text& CountPill(Engine::RectTransform& pill, Common::Icon icon);
// A booster's face on `rt`: a coloured disc (or pill) with the icon, a count bubble at its
// upper right and a video badge in the bubble's place; the button's fields are set.
void BoosterFace(Engine::RectTransform& rt, Boosters::BoosterButton& button, Common::Icon icon,
                 Engine::Color face, float iconSize);

}  // namespace Vellumink::Coloring::ScenePart
