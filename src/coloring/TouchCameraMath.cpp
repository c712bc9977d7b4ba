/*
 * Turns picture size, screen size and bar heights into camera numbers with pure functions.
 * ComputeZoomLimits comes first, as the threshold, scale, duration and button functions take its
 * result. OffsetByOrthoSize likewise supplies the vertical offset for ComputeCamBoundaries, and
 * ComputeEdgeAreas supplies the edges for InEdgeZone.
 */
#include "src/coloring/TouchCameraMath.h"

#include <algorithm>
#include <cmath>

namespace Vellumink::Coloring::TouchCameraMath {

ZoomLimits ComputeZoomLimits(Engine::Vec2 imageSize, float aspect) {
    float a = aspect > 0 ? aspect : 1.0f;
    // Half the larger needed height plus a tenth as margin. A 10 x 10 picture at aspect 0.5 needs
    // height 20 to fit its width, so zoomMax is 11 and zoomMin 1.1.
    float zoomMax = 0.55f * std::max(imageSize.y, imageSize.x / a);
    if (zoomMax <= 0)
        zoomMax = 1;
    return {zoomMax, zoomMax / 10.0f};
}

float OffsetByOrthoSize(float size, const Bars& bars) {
    float usable = bars.screenHeight - bars.bottomPx;
    if (usable <= 0)
        return 0;
    return bars.topPx * size / usable;
}

CamLimits ComputeCamBoundaries(float s, float aspect, Engine::Vec2 initMin, Engine::Vec2 initMax, float off) {
    float q = s * aspect * 0.25f;
    float r = s * 0.25f;
    CamLimits l;
    // Including 0 for x and the offset for y keeps min from exceeding max when the view outgrows
    // the picture.
    l.min.x = std::min(0.0f, initMin.x + q);
    l.max.x = std::max(0.0f, initMax.x - q);
    l.min.y = std::min(off, initMin.y + r);
    l.max.y = std::max(off, 2 * off + initMax.y - r);
    return l;
}

float NumbersZoomThreshold(float s, const ZoomLimits& z) {
    float range = z.zoomMax - z.zoomMin;
    // t runs from 0 at zoomMax to 1 at zoomMin; clamping keeps sizes outside the limits within the
    // threshold's range.
    float t = range > 0 ? 1.0f - (std::clamp(s, z.zoomMin, z.zoomMax) - z.zoomMin) / range : 0.0f;
    return 0.33f + (0.001f - 0.33f) * t;
}

float ScaleFactor(float s, const ZoomLimits& z) {
    return z.zoomMax > 0 ? s / z.zoomMax : 1.0f;
}

float ZoomOutDuration(float s, const ZoomLimits& z) {
    return std::max((z.zoomMax - s) / 7.0f, 0.5f);
}

bool ZoomButtonVisible(float s, const ZoomLimits& z) {
    return z.zoomMax - s > 0.1f;
}

EdgeAreas ComputeEdgeAreas(const Bars& bars) {
    EdgeAreas e;
    e.left = bars.screenWidth * 0.02f;
    e.right = bars.screenWidth - e.left;
    e.top = bars.screenHeight - bars.topPx;
    e.bottom = bars.bottomPx;
    return e;
}

bool InEdgeZone(Engine::Vec2 p, const EdgeAreas& e) {
    return p.x < e.left || p.x > e.right || p.y < e.bottom || p.y > e.top;
}

Engine::Vec2 EdgeScrollStep(Engine::Vec2 center, Engine::Vec2 pointer) {
    Engine::Vec2 d = pointer - center;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A pointer practically on the centre has no direction, and normalising it would divide by
    // about zero.
    if (len < 0.00001f)
        return {0, 0};
    return d / len / 5.0f;
}

float FocusZoom(Engine::Vec2 boundaryMin, float aspect, float zoomMin) {
    // The cap of 1.5 is applied last, so it wins even over a larger zoomMin.
    return std::min(std::max(1.5f * std::max(boundaryMin.y, boundaryMin.x * aspect), zoomMin), 1.5f);
}

}  // namespace Vellumink::Coloring::TouchCameraMath
