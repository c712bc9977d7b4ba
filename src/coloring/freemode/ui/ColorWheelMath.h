#pragma once
// The numbers of the colour wheel: the hexcone HSV conversion, and what a point on the
// wheel means (hue by angle counter-clockwise from the right, saturation by distance from
// the centre up to the rim, where the handle goes).

#include "engine/core/Math.h"

namespace Vellumink::Coloring::ColorWheelMath {

// h, s, v in 0 … 1 (h wraps); each channel rounded half to even from clamp(c, 0, 1) × 255.
Engine::Color32 HsvToColor32(float h, float s, float v);

struct WheelPick {
    float angle = 0;       // degrees, 0 … 360
    float saturation = 0;  // 0 … 1
    Engine::Vec2 handle{0, 0};  // UI units from the wheel's centre
};

// A pointer offset from the wheel's centre in screen pixels, on a canvas of canvasSize UI
// units over a screen of screenSize pixels, for a wheel of `radius` UI units.
WheelPick Pick(Engine::Vec2 offsetPx, Engine::Vec2 canvasSize, Engine::Vec2 screenSize, float radius);

}  // namespace Vellumink::Coloring::ColorWheelMath
