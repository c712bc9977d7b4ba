/*
 * Moves the touch camera from where it is to a target position and zoom, one eased step per
 * Update. FocusCameraOnTarget records both ends and sets the external-move flag, which Finish or a
 * user's drag or pinch clears. A flight started during another begins from the camera's current
 * place.
 */
#include "engine/input/FocusCamera.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

void FocusCamera::Awake() {
    if (!touchCamera)
        touchCamera = GetComponent<TouchCamera>();
}

void FocusCamera::FocusCameraOnTarget(Vec3 targetPosition, float targetRotation, float targetZoom) {
    if (!touchCamera || !touchCamera->camera)
        return;
    OrthoCameraView& cam = *touchCamera->camera;
    _fromPos = cam.Position();
    _fromZoom = cam.OrthographicSize();
    _toPos = targetPosition;
    _toZoom = std::clamp(targetZoom, touchCamera->camZoomMin, touchCamera->camZoomMax);
    _rotation = targetRotation;
    _elapsed = 0;
    _progress = 0;
    _active = true;
    touchCamera->ResetDragState();
    touchCamera->SetExternalMove(true);
}

void FocusCamera::Update() {
    if (!_active)
        return;
    if (!touchCamera || !touchCamera->camera) {
        _active = false;
        return;
    }
    if (touchCamera->IsDragging() || touchCamera->IsPinching()) {
        // The user took over.
        _active = false;
        touchCamera->SetExternalMove(false);
        return;
    }
    RequestRedraw();
    _elapsed += Time::DeltaTime();
    // A duration of zero or less finishes in the first step and avoids the division.
    _progress = transitionDuration > 0 ? std::min(1.0f, _elapsed / transitionDuration) : 1.0f;
    UpdateTransform();
    if (_progress >= 1.0f)
        Finish();
}

void FocusCamera::UpdateTransform() {
    OrthoCameraView& cam = *touchCamera->camera;
    float t = _progress;
    // Smoothstep: 0.25 gives 0.0625 * 2.5 = 0.15625 and 0.5 gives 0.5; the speed is zero at both
    // ends.
    float e = t * t * (3 - 2 * t);
    cam.SetOrthographicSize(_fromZoom + (_toZoom - _fromZoom) * e);
    touchCamera->ComputeCamBoundaries();
    touchCamera->SetTargetPosition(_fromPos + (_toPos - _fromPos) * e);
}

void FocusCamera::Finish() {
    // Cleared before the event, so a handler can start another flight without having it cancelled
    // here.
    _active = false;
    touchCamera->SetExternalMove(false);
    touchCamera->SetLastFramePosition(touchCamera->camera->Position());
    onFocusComplete.Invoke();
}

}  // namespace Engine
