#pragma once
// The numbers behind the overlay meshes: the unit UV square around a region, where a tap
// lands in it, how far a dissolve runs and how long it takes, and the replay's timing.

#include "engine/core/Math.h"

namespace Vellumink::Coloring::FrontMeshMath {

// The UV offset that centres a region's bounds in a unit square.
Engine::Vec2 LowerLeftUvs(const Engine::Rect& bounds);
// A world point in the region's UV space.
Engine::Vec2 TapUv(const Engine::Rect& bounds, Engine::Vec2 lowerLeftUvs, Engine::Vec2 tap);
// The "_DissolveAmount" at which nothing of the region is left: 0.6 at the centre, 1 at the
// edge of the UV square and beyond.
float DissolveEndValue(Engine::Vec2 uv);
// Seconds between two replayed regions: 0.25, or 4 / n for more than 16 overlays.
float ReplayStep(int overlayCount);
// When a region's replay dissolve starts, after the replay's start.
float ReplayDelay(float step, int tapId);
// The splash's uniform scale: smaller when zoomed in.
float SplashScale(float scaleFactor, float initScale);

}  // namespace Vellumink::Coloring::FrontMeshMath
