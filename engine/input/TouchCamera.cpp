/*
 * Turns recognised gestures into moves of an orthographic camera. Awake connects the recogniser's
 * events to the virtual handlers; Update feeds it the world's pointer steps, ticks it and lets
 * ApplyMotion run the glide and the spring-back. Drag and pinch handlers place the camera
 * directly, and their flags keep ApplyMotion out meanwhile. CamPosMin and CamPosMax depend on the
 * view size, so code that changes the boundary or the zoom outside a pinch has to call
 * ComputeCamBoundaries itself.
 */
#include "engine/input/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/CameraView.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {
// Past a limit the position follows the finger less and less, never more than `margin` out.
float RubberBand(float v, float lo, float hi, float margin) {
    // Crossed limits collapse to their midpoint: 4 and 2 both become 3.
    if (lo > hi)
        lo = hi = (lo + hi) * 0.5f;
    // The excess levels off towards margin: with a margin of 1.5, a position 1.5 past the limit
    // lands about 0.95 past it. A zero margin gives a hard clamp and avoids the division.
    if (v < lo)
        return margin > 0 ? lo - margin * (1 - std::exp(-(lo - v) / margin)) : lo;
    if (v > hi)
        return margin > 0 ? hi + margin * (1 - std::exp(-(v - hi) / margin)) : hi;
    return v;
}
}  // namespace

void TouchCamera::Awake() {
    if (!camera) {
        if (auto* c = GetComponent<Camera>()) {
            _ownView = std::make_unique<CameraView>(*c);
            camera = _ownView.get();
        }
    }
    // The lambdas call the virtual handlers through this, so a derived class's overrides run
    // without subscribing again.
    _gestures.onInputClick.Add(
        [this](Vec2 p, bool dbl, bool lng) { InputControllerOnInputClick(p, dbl, lng); });
    _gestures.onDragStart.Add([this](Vec2 p, bool lng) { InputControllerOnDragStart(p, lng); });
    _gestures.onDragUpdate.Add([this](Vec2 s, Vec2 c, Vec2 o) { InputControllerOnDragUpdate(s, c, o); });
    _gestures.onDragStop.Add([this](Vec2 p, Vec2 m) { InputControllerOnDragStop(p, m); });
    _gestures.onPinchStart.Add([this](Vec2 c, float d) { InputControllerOnPinchStart(c, d); });
    _gestures.onPinchUpdate.Add([this](Vec2 c, float d, float s) { InputControllerOnPinchUpdate(c, d, s); });
    _gestures.onPinchStop.Add([this] { InputControllerOnPinchStop(); });
    if (camera)
        _target = _lastFramePosition = camera->Position();
}

void TouchCamera::OnDisable() {
    // A controller switched off mid-gesture must not come back dragging.
    _gestures.Reset();
    _isDragging = _isPinching = _isDraggingSceneObject = false;
}

void TouchCamera::ResetDragState() {
    _gestures.Reset();
    _isDragging = _isPinching = _isDraggingSceneObject = false;
    _dragStartCamPos = {0, 0, 0};
    _velocity = {0, 0};
    _pinchStartZoomSize = 0;
    _timeLastDragStop = 0;
}

void TouchCamera::SetTargetPosition(Vec3 p) {
    _target = p;
    if (camera)
        camera->SetPosition(p);
}

// Dropping the glide at the start keeps an old one from resuming when the outside move ends.
void TouchCamera::SetExternalMove(bool moving) {
    _externalMove = moving;
    if (moving)
        _velocity = {0, 0};
}

// The margin scales with the zoom: 0.15 at size 5 allows a pull of up to 0.75 units. Without a
// camera this is a hard clamp, and z passes through.
Vec3 TouchCamera::GetClampToBoundaries(Vec3 p, bool includeSpringBackMargin) {
    float m = includeSpringBackMargin && camera ? overdragMargin * camera->OrthographicSize() : 0;
    return {RubberBand(p.x, CamPosMin.x, CamPosMax.x, m), RubberBand(p.y, CamPosMin.y, CamPosMax.y, m), p.z};
}

Vec3 TouchCamera::ComputeOverdragSpringBackVector(Vec3 camPos) {
    Vec3 inside = GetClampToBoundaries(camPos, false);
    return {inside.x - camPos.x, inside.y - camPos.y, 0};
}

// The limits are for the view's centre, so half the view comes off each side: a boundary of -10 to
// 10 with size 4 and aspect 0.5 leaves x within -8 to 8 and y within -6 to 6.
void TouchCamera::ComputeCamBoundaries() {
    if (!camera)
        return;
    float halfH = camera->OrthographicSize();
    float halfW = halfH * camera->Aspect();
    CamPosMin = boundaryMin + Vec2{halfW, halfH};
    CamPosMax = boundaryMax - Vec2{halfW, halfH};
    // A view wider than the boundary stays centred on it.
    for (int axis = 0; axis < 2; ++axis) {
        if (CamPosMin[axis] > CamPosMax[axis]) {
            float mid = (boundaryMin[axis] + boundaryMax[axis]) * 0.5f;
            CamPosMin[axis] = CamPosMax[axis] = mid;
        }
    }
}

void TouchCamera::InputControllerOnInputClick(Vec2, bool, bool) {}

void TouchCamera::InputControllerOnDragStart(Vec2 dragPosStart, bool) {
    _velocity = {0, 0};
    _isDraggingSceneObject = isDraggableAt && isDraggableAt(dragPosStart);
    _isDragging = true;
    if (camera)
        _dragStartCamPos = camera->Position();
}

// The camera is placed from where it stood at the drag's start, not from the last update, so the
// rubber band does not compound. Both points are converted with the same camera pose, which
// cancels its current position. A finger moving 200 px left at 96 px a unit moves the camera about
// 2.08 units right.
void TouchCamera::InputControllerOnDragUpdate(Vec2 dragPosStart, Vec2 dragPosCurrent, Vec2 correctionOffset) {
    if (!camera || _isDraggingSceneObject || !_isDragging)
        return;
    Vec3 delta =
        camera->ScreenToWorld(dragPosCurrent) - camera->ScreenToWorld(dragPosStart + correctionOffset);
    Vec3 p = _dragStartCamPos - Vec3{delta.x, delta.y, 0};
    SetTargetPosition(GetClampToBoundaries(p, true));
}

void TouchCamera::InputControllerOnDragStop(Vec2, Vec2 dragFinalMomentum) {
    if (camera && _isDragging && !_isDraggingSceneObject) {
        // Two points one pixel apart give the world size of a pixel at the current zoom. The
        // velocity is negated because the camera moves against the finger.
        Vec3 a = camera->ScreenToWorld({0, 0});
        Vec3 b = camera->ScreenToWorld({1, 0});
        float unitsPerPx = b.x - a.x;
        _velocity = -dragFinalMomentum * unitsPerPx * dragMomentumFactor;
    }
    _isDragging = false;
    _isDraggingSceneObject = false;
    _timeLastDragStop = Time::TimeSinceStart();
}

void TouchCamera::InputControllerOnPinchStart(Vec2 pinchCenter, float) {
    _isPinching = true;
    _velocity = {0, 0};
    _pinchLastCenter = pinchCenter;
    if (camera)
        _pinchStartZoomSize = camera->OrthographicSize();
}

void TouchCamera::InputControllerOnPinchUpdate(Vec2 pinchCenter, float pinchDistance,
                                               float pinchStartDistance) {
    if (!camera || !_isPinching || pinchDistance <= 0)
        return;
    // Read before the size changes; afterwards the same screen point shows another world point.
    Vec3 before = camera->ScreenToWorld(_pinchLastCenter);
    // Scaled from the size at the pinch's start, so rounding does not build up: size 5 with the
    // fingers twice as far apart gives 2.5.
    float size = _pinchStartZoomSize * pinchStartDistance / pinchDistance;
    camera->SetOrthographicSize(std::clamp(size, camZoomMin, camZoomMax));
    ComputeCamBoundaries();
    // The world point under the fingers stays under them: zoom about the centre, pan with it.
    Vec3 after = camera->ScreenToWorld(pinchCenter);
    Vec3 p = camera->Position() + Vec3{before.x - after.x, before.y - after.y, 0};
    SetTargetPosition(GetClampToBoundaries(p, true));
    _pinchLastCenter = pinchCenter;
}

void TouchCamera::InputControllerOnPinchStop() {
    _isPinching = false;
}

void TouchCamera::Update() {
    double now = Time::TimeSinceStart();
    if (InputSystem::HasCurrent()) {
        for (const PointerInput& e : InputSystem::Current().WorldPointerEvents())
            _gestures.Feed(e, now);
    }
    // Gestures are handled before ApplyMotion, so a drag released in this frame starts to glide at
    // once.
    _gestures.Tick(now);
    ApplyMotion(Time::DeltaTime());
    if (camera)
        _lastFramePosition = camera->Position();
}

void TouchCamera::ApplyMotion(float dt) {
    if (!camera || _isDragging || _isPinching || _externalMove || dt <= 0)
        return;
    Vec3 p = camera->Position();
    if (_velocity != Vec2{0, 0}) {
        p += Vec3{_velocity * dt, 0};
        p = GetClampToBoundaries(p, true);
        // Exponential decay keeps the slowdown nearly independent of frame rate; a velocity of 2
        // at decay 5 glides about 0.4 units in all.
        _velocity *= std::exp(-momentumDecay * dt);
        if (glm::length(_velocity) < minMomentum)
            _velocity = {0, 0};
    }
    Vec3 spring = ComputeOverdragSpringBackVector(p);
    if (spring != Vec3{0, 0, 0}) {
        float k = 1 - std::exp(-springBackFactor * dt);
        // Close enough: land exactly on the limit rather than creeping forever.
        if (glm::length(spring) * (1 - k) < 1e-4f)
            k = 1;
        p += spring * k;
        // An axis outside its limits loses its glide, which would work against the spring; the
        // other axis keeps gliding.
        if (spring.x != 0)
            _velocity.x = 0;
        if (spring.y != 0)
            _velocity.y = 0;
    }
    if (p != camera->Position()) {
        SetTargetPosition(p);
        RequestRedraw();  // momentum and spring-back go on by themselves
    }
}

}  // namespace Engine
