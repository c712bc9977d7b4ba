#pragma once
// The typed events between the coloring scene's components: the camera raises taps, long-tap
// start, progress and positions and zoom changes; a palette button raises its colour id.
// Each is its own type, so a listener cannot be attached to the wrong event by accident.

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Vellumink::Events {

// A tap: world point (picture coordinates) and the hit tolerance in world units.
class OnTapEvent : public Engine::Event<Engine::Vec2, float> {};
// The start of a long press: screen point and the camera's zoom fraction (1 widest).
class OnLongTapStartEvent : public Engine::Event<Engine::Vec2, float> {};
// Long-press progress 0 … 1; 0 again when a long tap ends.
class OnLongTapProgressEvent : public Engine::Event<float> {};
// A completed long press, and every drag step of a long-tap drag: screen point.
class OnLongTapEvent : public Engine::Event<Engine::Vec2> {};
// A zoom change: the smallest label box that stays visible.
class UpdateZoomEvent : public Engine::Event<float> {};
// A palette button press: the palette index.
class OnPaletteButtonClick : public Engine::Event<int> {};

}  // namespace Vellumink::Events
