#pragma once
// FocusCamera: flies the touch camera to a target position and zoom over a set time
// (smooth start and stop). UpdateTransform is the per-frame step; apps override it and call
// the base. A finger that starts a drag or pinch cancels the flight.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/TouchCamera.h"

namespace Engine {

class FocusCamera : public Component {
public:
    TouchCamera* touchCamera = nullptr;  // the camera to fly (falls back to one on this object)
    float transitionDuration = 0.6f;     // seconds

    void FocusCameraOnTarget(Vec3 targetPosition, float targetRotation, float targetZoom);
    bool IsTransitioning() const { return _active; }
    float TargetRotation() const { return _rotation; }
    Event<> onFocusComplete;

    void Awake() override;
    void Update() override;

protected:
    // One step of the flight: moves the camera for the current progress.
    virtual void UpdateTransform();
    float Progress() const { return _progress; }

private:
    void Finish();

    bool _active = false;
    float _elapsed = 0;
    float _progress = 0;
    Vec3 _fromPos{0, 0, 0}, _toPos{0, 0, 0};
    float _fromZoom = 1, _toZoom = 1, _rotation = 0;
};

}  // namespace Engine
