#pragma once
// CustomTouchCamera: the coloring scene's camera on the touch camera kit. It sizes the zoom
// limits and position limits from the picture and the UI bars, turns gestures into the
// coloring events (tap with tolerance 0.11, long-tap start, progress and positions), raises
// the label visibility threshold as the zoom changes, zooms out on request, scrolls at the
// screen edges while painting with a long tap, and redoes its set-up after a screen change.

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/input/CameraView.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "src/coloring/TouchCameraMath.h"
#include "src/events/ColoringEvents.h"

namespace Vellumink::Coloring {

class GeneralUiManager;

class CustomTouchCamera : public Engine::TouchCamera {
public:
    static constexpr float TapTolerance = 0.11f;
    static constexpr float CameraZ = -30;

    Events::OnTapEvent onTap;
    Events::OnLongTapProgressEvent onLongTapProgress;
    Events::OnLongTapEvent onLongTap;
    Events::OnLongTapStartEvent onLongTapStart;
    Events::UpdateZoomEvent* updateZoomAction = nullptr;
    std::function<void(bool)> updateZoomButton;
    bool ignoreSpring = false;
    float leftEdgeAreaColoring = 0, rightEdgeAreaColoring = 0, topEdgeAreaColoring = 0,
          botEdgeAreaColoring = 0;

    // The engine camera this controller drives (the scene sets it).
    void SetCamera(Engine::Camera* camera);
    Engine::Camera* GetCamera() const { return _view.Get(); }

    void Init(GeneralUiManager* uiManager, Engine::Vec2 imageSize);
    void RefreshCamera();
    Engine::Task<> UpdateCameraCo();
    void UpdateCameraAfterResolutionScreenChanged();
    void SubscribeZoomButton(std::function<void(bool)> callback) { updateZoomButton = std::move(callback); }
    float GetScaleFactor() const;
    float GetOffsetByOrthoSize(float size) const;
    void UpdateNumbersZoom();
    void ShowZoomButton();
    void DoZoomOut(std::function<void()> onComplete);
    void FinishColoring(std::function<void()> onComplete) { DoZoomOut(std::move(onComplete)); }
    // Back to the widest zoom at the start position over 0.5 s, then onComplete.
    void MoveToInitPosition(std::function<void()> onComplete = nullptr);
    void StopLongTap();
    // Every running animation of the camera: zoom-out, moves, the finish framing.
    void KillAnimations();
    // Animates the size and the position together, linearly (the finish framing); the
    // animations are the camera's, so KillAnimations ends them.
    void AnimateFraming(float orthographicSize, Engine::Vec3 position, float duration);

    Engine::Vec3 CameraPosition() const { return _view.Position(); }
    float OrthographicSize() const { return _view.OrthographicSize(); }
    TouchCameraMath::ZoomLimits ZoomLimits() const { return {camZoomMax, camZoomMin}; }
    Engine::Vec3 InitPosition() const { return {0, _y0, CameraZ}; }
    bool IsLongTapDrag() const { return _isLongTapDrag; }

    Engine::Vec3 GetClampToBoundaries(Engine::Vec3 newPosition,
                                      bool includeSpringBackMargin = false) override;
    Engine::Vec3 ComputeOverdragSpringBackVector(Engine::Vec3 camPos) override;
    void ComputeCamBoundaries() override;
    void InputControllerOnInputClick(Engine::Vec2 position, bool isDoubleClick, bool isLongTap) override;
    void InputControllerOnDragStart(Engine::Vec2 dragPosStart, bool isLongTap) override;
    void InputControllerOnDragUpdate(Engine::Vec2 dragPosStart, Engine::Vec2 dragPosCurrent,
                                     Engine::Vec2 correctionOffset) override;
    void InputControllerOnDragStop(Engine::Vec2 dragStopPos, Engine::Vec2 dragFinalMomentum) override;
    void InputControllerOnPinchStart(Engine::Vec2 pinchCenter, float pinchDistance) override;
    void InputControllerOnPinchUpdate(Engine::Vec2 pinchCenter, float pinchDistance,
                                      float pinchStartDistance) override;
    void InputControllerOnPinchStop() override;
    virtual void InputLongTapProgress(float progress, Engine::Vec2 position);

    void Awake() override;
    void Start() override;

private:
    TouchCameraMath::Bars CurrentBars() const;
    void Setup();
    void InitEdgeAreaColoring();
    void MoveCameraIfEdgeScreenHasTouched(Engine::Vec2 pointer);

    Engine::CameraView _view;
    float _initOffsetY = 0;
    Engine::Vec2 _initBoundariesMin{0, 0}, _initBoundariesMax{0, 0};
    float _botBoundaryPx = 0, _topBoundaryPx = 0;
    Engine::Ref<GeneralUiManager> _uiManager;
    Engine::Vec2 _imageSize{1, 1};
    bool _isLongTapDrag = false;
    float _y0 = 0;
};

}  // namespace Vellumink::Coloring
