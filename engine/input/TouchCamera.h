#pragma once
// TouchCamera: the touch camera kit's camera controller. It owns a GestureRecognizer fed
// from the world's pointer steps (the ones the UI did not take) and drives an orthographic
// camera: one finger pans (with momentum after release), two fingers zoom about their
// centre between camZoomMin and camZoomMax, and the position stays within
// CamPosMin … CamPosMax, with a rubber band beyond it while dragging and a spring back
// afterwards. Apps derive from it and override the virtual handlers (calling the base).
// The component's enabled flag switches the controller on and off.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/OrthoCameraView.h"

namespace Engine {

class TouchCamera : public Component {
public:
    // Collaborator: the camera driven. When unset, a render Camera on the same object is
    // used; without either, gestures are still recognised and nothing moves.
    OrthoCameraView* camera = nullptr;

    // Settings.
    float camZoomMin = 1;
    float camZoomMax = 10;
    Vec2 boundaryMin{-10, -10};  // the world rectangle the view should stay inside
    Vec2 boundaryMax{10, 10};
    Vec2 CamPosMin{-10, -10};  // computed by ComputeCamBoundaries
    Vec2 CamPosMax{10, 10};
    float overdragMargin = 0.15f;  // how far past the limits a drag may pull, × orthographic size
    float springBackFactor = 12;   // per second; larger springs back faster
    float momentumDecay = 5;       // per second; larger stops sooner
    float dragMomentumFactor = 1;  // scales the release speed
    float minMomentum = 0.01f;     // world units per second below which the glide stops

    GestureRecognizer& InputController() { return _gestures; }
    GestureSettings& Settings() { return _gestures.settings; }

    // Drag state.
    bool IsDragging() const { return _isDragging; }
    bool IsPinching() const { return _isPinching; }
    bool IsDraggingSceneObject() const { return _isDraggingSceneObject; }
    Vec2 Velocity() const { return _velocity; }
    float PinchStartZoomSize() const { return _pinchStartZoomSize; }
    double TimeLastDragStop() const { return _timeLastDragStop; }
    // Zero momentum and velocity, not dragging or pinching, no drag moves remembered.
    void ResetDragState();
    // Says whether a press at a screen point hits a scene object the user may drag; while
    // such an object is dragged the camera stays still. Unset: nothing is draggable.
    std::function<bool(Vec2)> isDraggableAt;

    // The position the camera moves to this frame, and the one it had last frame.
    void SetTargetPosition(Vec3 p);
    Vec3 TargetPosition() const { return _target; }
    void SetLastFramePosition(Vec3 p) { _lastFramePosition = p; }
    Vec3 LastFramePosition() const { return _lastFramePosition; }
    // While a focus transition moves the camera, momentum and spring rest.
    void SetExternalMove(bool moving);

    // Clamp of a position to CamPosMin … CamPosMax; with the margin, a soft rubber band.
    virtual Vec3 GetClampToBoundaries(Vec3 newPosition, bool includeSpringBackMargin = false);
    // The move from camPos back inside the limits (zero when inside).
    virtual Vec3 ComputeOverdragSpringBackVector(Vec3 camPos);
    // CamPosMin/Max from the boundary rectangle and the current view size.
    virtual void ComputeCamBoundaries();

    virtual void InputControllerOnInputClick(Vec2 position, bool isDoubleClick, bool isLongTap);
    virtual void InputControllerOnDragStart(Vec2 dragPosStart, bool isLongTap);
    virtual void InputControllerOnDragUpdate(Vec2 dragPosStart, Vec2 dragPosCurrent, Vec2 correctionOffset);
    virtual void InputControllerOnDragStop(Vec2 dragStopPos, Vec2 dragFinalMomentum);
    virtual void InputControllerOnPinchStart(Vec2 pinchCenter, float pinchDistance);
    virtual void InputControllerOnPinchUpdate(Vec2 pinchCenter, float pinchDistance,
                                              float pinchStartDistance);
    virtual void InputControllerOnPinchStop();

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyMotion(float dt);

    GestureRecognizer _gestures;
    std::unique_ptr<OrthoCameraView> _ownView;
    bool _isDragging = false;
    bool _isPinching = false;
    bool _isDraggingSceneObject = false;
    bool _externalMove = false;
    Vec3 _dragStartCamPos{0, 0, 0};
    Vec2 _velocity{0, 0};
    float _pinchStartZoomSize = 0;
    Vec2 _pinchLastCenter{0, 0};
    double _timeLastDragStop = 0;
    Vec3 _target{0, 0, 0};
    Vec3 _lastFramePosition{0, 0, 0};
};

}  // namespace Engine
