#pragma once
// The numbers behind the coloring camera: zoom limits and position limits from the picture's
// size, the screen and the UI bars; the label visibility threshold; the zoom fraction; the
// zoom-out duration; the edge zones and the edge scroll step of long-tap painting.

#include "engine/core/Math.h"

namespace Vellumink::Coloring::TouchCameraMath {

struct ZoomLimits {
    float zoomMax = 1;  // orthographic size (half the visible height) of the widest view
    float zoomMin = 0.1f;
};

// aspect: camera width / height.
ZoomLimits ComputeZoomLimits(Engine::Vec2 imageSize, float aspect);

struct Bars {
    float topPx = 0;     // height of the top UI bar
    float bottomPx = 0;  // height of the bottom UI bar
    float screenHeight = 1;
    float screenWidth = 1;
};

// The downward offset that keeps the picture clear of the top bar at this orthographic size.
float OffsetByOrthoSize(float size, const Bars& bars);

struct CamLimits {
    Engine::Vec2 min{0, 0};
    Engine::Vec2 max{0, 0};
};

// The rectangle the camera position is kept in at orthographic size s.
CamLimits ComputeCamBoundaries(float s, float aspect, Engine::Vec2 initMin, Engine::Vec2 initMax,
                               float offsetY);

// 0.33 at the widest zoom down to 0.001 at the deepest.
float NumbersZoomThreshold(float s, const ZoomLimits& limits);
// 1 at the widest zoom, 0.1 at the deepest.
float ScaleFactor(float s, const ZoomLimits& limits);
float ZoomOutDuration(float s, const ZoomLimits& limits);
bool ZoomButtonVisible(float s, const ZoomLimits& limits);

struct EdgeAreas {
    float left = 0, right = 0, top = 0, bottom = 0;
};
// Screen-pixel edges of the auto-scroll zones (y up from the bottom of the screen).
EdgeAreas ComputeEdgeAreas(const Bars& bars);
bool InEdgeZone(Engine::Vec2 pointer, const EdgeAreas& edges);
// 0.2 world units toward the pointer from the camera's centre on screen.
Engine::Vec2 EdgeScrollStep(Engine::Vec2 cameraCenterScreen, Engine::Vec2 pointer);

// The focus zoom of the search booster.
float FocusZoom(Engine::Vec2 boundaryMin, float aspect, float zoomMin);

}  // namespace Vellumink::Coloring::TouchCameraMath
