/*
 * Fits the view between the UI bars and turns input callbacks into taps, long-tap painting,
 * panning and zooming. Setup measures the bars and derives zoom limits, position boundaries and
 * edge zones from them and the image size, so Init has to run before those are used. The
 * boundaries depend on the current size and have to be recomputed when it changes. Tweens carry
 * the address of _view as their id, so starting one animation ends the others, and ignoreSpring
 * lifts clamping and spring-back while the view is placed or zoomed out.
 */
#include "src/coloring/CustomTouchCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "src/coloring/ui/GeneralUiManager.h"

namespace Vellumink::Coloring {

using Engine::Vec2;
using Engine::Vec3;

// The base class gets the address of _view, not the camera itself; a later call swaps the camera
// inside the view and the pointer stays valid.
void CustomTouchCamera::SetCamera(Engine::Camera* c) {
    _view.Reset(c);
    camera = &_view;
}

void CustomTouchCamera::Awake() {
    if (!camera)
        camera = &_view;
    TouchCamera::Awake();
}

void CustomTouchCamera::Start() {
    InputController().onLongTapProgress.Add([this](float p, Vec2 pos) { InputLongTapProgress(p, pos); },
                                            this);
    InputController().onLongTapStop.Add([this] { StopLongTap(); }, this);
}

TouchCameraMath::Bars CustomTouchCamera::CurrentBars() const {
    // Without a camera the screen counts as 1 by 1 pixel, so the bar math gets no zero size.
    Vec2 screen = _view.Get() ? _view.Get()->TargetSize() : Vec2{1, 1};
    return {_topBoundaryPx, _botBoundaryPx, screen.y, screen.x};
}

void CustomTouchCamera::Init(GeneralUiManager* uiManager, Vec2 imageSize) {
    _uiManager = uiManager;
    _imageSize = imageSize;
    Setup();
}

void CustomTouchCamera::Setup() {
    // A new picture or screen: the framing or zoom-out animations of the old one end here.
    KillAnimations();
    ignoreSpring = true;
    auto* ui = _uiManager.Get();
    _botBoundaryPx = ui ? ui->GetBottomBoundaryPx() : 0;
    _topBoundaryPx = ui ? ui->GetTopBoundaryPx() : 0;
    // The reachable area is the image plus a tenth: a width of 1000 gives -550 to 550, a margin of
    // 50 on either side.
    _initBoundariesMin = {-0.55f * _imageSize.x, -0.55f * _imageSize.y};
    _initBoundariesMax = {0.55f * _imageSize.x, 0.55f * _imageSize.y};
    if (auto* c = _view.Get(); c && ui)
        c->rect = ui->GetViewportRect();
    auto limits = TouchCameraMath::ComputeZoomLimits(_imageSize, _view.Aspect());
    camZoomMax = limits.zoomMax;
    camZoomMin = limits.zoomMin;
    // The size is set before the boundaries because ComputeCamBoundaries reads it from the view.
    _view.SetOrthographicSize(camZoomMax);
    ComputeCamBoundaries();
    _y0 = GetOffsetByOrthoSize(camZoomMax);
    SetTargetPosition(InitPosition());
    SetLastFramePosition(InitPosition());
    ignoreSpring = false;
    InitEdgeAreaColoring();
}

void CustomTouchCamera::InitEdgeAreaColoring() {
    auto e = TouchCameraMath::ComputeEdgeAreas(CurrentBars());
    leftEdgeAreaColoring = e.left;
    rightEdgeAreaColoring = e.right;
    topEdgeAreaColoring = e.top;
    botEdgeAreaColoring = e.bottom;
}

float CustomTouchCamera::GetOffsetByOrthoSize(float size) const {
    return TouchCameraMath::OffsetByOrthoSize(size, CurrentBars());
}

void CustomTouchCamera::ComputeCamBoundaries() {
    float s = _view.OrthographicSize();
    _initOffsetY = GetOffsetByOrthoSize(s);
    auto l = TouchCameraMath::ComputeCamBoundaries(s, _view.Aspect(), _initBoundariesMin, _initBoundariesMax,
                                                   _initOffsetY);
    CamPosMin = l.min;
    CamPosMax = l.max;
}

Vec3 CustomTouchCamera::GetClampToBoundaries(Vec3 p, bool margin) {
    return ignoreSpring ? p : TouchCamera::GetClampToBoundaries(p, margin);
}

Vec3 CustomTouchCamera::ComputeOverdragSpringBackVector(Vec3 camPos) {
    return ignoreSpring ? Vec3{0, 0, 0} : TouchCamera::ComputeOverdragSpringBackVector(camPos);
}

// A long tap reports through InputLongTapProgress, so its release is dropped here and does not
// also count as a tap.
void CustomTouchCamera::InputControllerOnInputClick(Vec2 position, bool, bool isLongTap) {
    if (isLongTap || !IsEnabled())
        return;
    Vec3 w = _view.ScreenToWorld(position);
    onTap.Invoke({w.x, w.y}, TapTolerance);
}

void CustomTouchCamera::InputLongTapProgress(float progress, Vec2 position) {
    if (!IsEnabled())
        return;
    onLongTapProgress.Invoke(progress);
    // The ends are matched exactly: 0 starts the long tap and 1 fires it, while a value such as
    // 0.99 goes out as progress alone. The start also carries the zoom ratio, 0.5 when the size is
    // 5 and camZoomMax is 10.
    if (progress == 0.0f)
        onLongTapStart.Invoke(position, _view.OrthographicSize() / camZoomMax);
    if (progress == 1.0f)
        onLongTap.Invoke(position);
}

void CustomTouchCamera::InputControllerOnDragStart(Vec2 start, bool isLongTap) {
    // This flag decides the rest of the gesture: whether updates paint or pan, and whether the
    // stop keeps its momentum.
    _isLongTapDrag = isLongTap;
    onLongTapProgress.Invoke(isLongTap ? 1.0f : 0.0f);
    if (isLongTap) {
        onLongTap.Invoke(start);
    } else {
        onLongTapProgress.Invoke(0.0f);
    }
    TouchCamera::InputControllerOnDragStart(start, isLongTap);
}

void CustomTouchCamera::InputControllerOnDragUpdate(Vec2 start, Vec2 current, Vec2 correction) {
    if (IsDraggingSceneObject())
        return;
    // Painting returns before the base class can pan, so here the view moves only when the pointer
    // is in an edge zone.
    if (_isLongTapDrag) {
        onLongTap.Invoke(current);
        MoveCameraIfEdgeScreenHasTouched(current);
        return;
    }
    TouchCamera::InputControllerOnDragUpdate(start, current, correction);
}

void CustomTouchCamera::MoveCameraIfEdgeScreenHasTouched(Vec2 pointer) {
    TouchCameraMath::EdgeAreas e{leftEdgeAreaColoring, rightEdgeAreaColoring, topEdgeAreaColoring,
                                 botEdgeAreaColoring};
    if (!TouchCameraMath::InEdgeZone(pointer, e))
        return;
    Vec3 p = _view.Position();
    Vec2 centre = _view.WorldToScreen(p);
    Vec2 d = TouchCameraMath::EdgeScrollStep(centre, pointer);
    SetTargetPosition({p.x + d.x, p.y + d.y, CameraZ});
}

void CustomTouchCamera::InputControllerOnDragStop(Vec2 stop, Vec2 momentum) {
    // A long-tap drag paints; it must not glide the view afterwards.
    TouchCamera::InputControllerOnDragStop(stop, _isLongTapDrag ? Vec2{0, 0} : momentum);
    // Cleared after the base call, since the momentum passed there depends on it.
    _isLongTapDrag = false;
    onLongTapProgress.Invoke(0.0f);
}

void CustomTouchCamera::InputControllerOnPinchStart(Vec2 c, float d) {
    // A pinch that starts during a painting drag leaves the long-tap progress as it is; the end of
    // the pinch or drag resets it.
    if (!_isLongTapDrag)
        onLongTapProgress.Invoke(0.0f);
    TouchCamera::InputControllerOnPinchStart(c, d);
}

void CustomTouchCamera::InputControllerOnPinchUpdate(Vec2 c, float d, float s) {
    TouchCamera::InputControllerOnPinchUpdate(c, d, s);
    UpdateNumbersZoom();
}

void CustomTouchCamera::InputControllerOnPinchStop() {
    onLongTapProgress.Invoke(0.0f);
    TouchCamera::InputControllerOnPinchStop();
    ShowZoomButton();
}

void CustomTouchCamera::StopLongTap() {
    onLongTapProgress.Invoke(0.0f);
    _isLongTapDrag = false;
    // Calls the base version directly: zero momentum keeps the view from gliding, and the override
    // would send the zero progress a second time.
    TouchCamera::InputControllerOnDragStop({0, 0}, {0, 0});
}

float CustomTouchCamera::GetScaleFactor() const {
    return TouchCameraMath::ScaleFactor(_view.OrthographicSize(), ZoomLimits());
}

void CustomTouchCamera::UpdateNumbersZoom() {
    if (!updateZoomAction)
        return;
    updateZoomAction->Invoke(TouchCameraMath::NumbersZoomThreshold(_view.OrthographicSize(), ZoomLimits()));
}

void CustomTouchCamera::ShowZoomButton() {
    if (updateZoomButton)
        updateZoomButton(TouchCameraMath::ZoomButtonVisible(_view.OrthographicSize(), ZoomLimits()));
}

void CustomTouchCamera::KillAnimations() {
    Engine::Tweens::Kill(&_view);
}

void CustomTouchCamera::AnimateFraming(float orthographicSize, Vec3 position, float duration) {
    // Running tweens have to end first, or two would write the same size and position each frame.
    KillAnimations();
    Engine::Tweens::To<float>([this] { return _view.OrthographicSize(); },
                              [this](float v) { _view.SetOrthographicSize(v); }, orthographicSize, duration)
        ->SetEase(Engine::Ease::Linear)
        .SetTarget(*this)
        .SetId(&_view);
    Engine::Tweens::To<Vec3>([this] { return _view.Position(); }, [this](Vec3 p) { _view.SetPosition(p); },
                             position, duration)
        ->SetEase(Engine::Ease::Linear)
        .SetTarget(*this)
        .SetId(&_view);
}

void CustomTouchCamera::DoZoomOut(std::function<void()> onComplete) {
    KillAnimations();
    float duration = TouchCameraMath::ZoomOutDuration(_view.OrthographicSize(), ZoomLimits());
    auto size = Engine::Tweens::To<float>([this] { return _view.OrthographicSize(); },
                                          [this](float v) {
                                              _view.SetOrthographicSize(v);
                                              UpdateNumbersZoom();
                                          },
                                          camZoomMax, duration);
    // Shared by the two callbacks below, so a kill that follows completion does not repeat the
    // clean-up, while a kill halfway still restores the spring and fits the boundaries to the size
    // reached.
    auto completed = std::make_shared<bool>(false);
    size->SetEase(Engine::Ease::OutSine).SetTarget(*this).SetId(&_view);
    size->OnStart([this] { ignoreSpring = true; });
    size->OnComplete([this, completed, onComplete] {
        *completed = true;
        if (updateZoomButton)
            updateZoomButton(false);
        // The boundaries are fitted to the final size before ignoreSpring is cleared, or clamping
        // would resume with limits computed for an earlier size.
        ComputeCamBoundaries();
        if (onComplete)
            onComplete();
        ignoreSpring = false;
    });
    size->OnKill([this, completed] {
        if (*completed)
            return;
        ignoreSpring = false;
        ComputeCamBoundaries();
    });
    auto move = Engine::Tweens::To<Vec3>([this] { return _view.Position(); },
                                         [this](Vec3 p) { SetTargetPosition(p); }, InitPosition(), duration);
    move->SetTarget(*this).SetId(&_view);
}

void CustomTouchCamera::MoveToInitPosition(std::function<void()> onComplete) {
    KillAnimations();
    Engine::Tweens::To<float>([this] { return _view.OrthographicSize(); },
                              [this](float v) { _view.SetOrthographicSize(v); }, camZoomMax, 0.5f)
        ->SetTarget(*this)
        .SetId(&_view);
    auto move = Engine::Tweens::To<Vec3>([this] { return _view.Position(); },
                                         [this](Vec3 p) { SetTargetPosition(p); }, InitPosition(), 0.5f);
    // Both tweens last 0.5 seconds and the end work hangs on this one: boundaries first, then
    // input comes back, then the caller's callback.
    move->SetTarget(*this).SetId(&_view).OnComplete([this, onComplete] {
        ComputeCamBoundaries();
        SetEnabled(true);
        if (onComplete)
            onComplete();
    });
}

// Jumps to the starting view without animation. Tweens and drag state are dropped first, so
// neither can pull the camera away again afterwards.
void CustomTouchCamera::RefreshCamera() {
    KillAnimations();
    ResetDragState();
    SetLastFramePosition(InitPosition());
    SetTargetPosition(InitPosition());
    ignoreSpring = false;
    _view.SetOrthographicSize(camZoomMax);
    ComputeCamBoundaries();
    SetEnabled(true);
}

Engine::Task<> CustomTouchCamera::UpdateCameraCo() {
    // Waiting lets Setup read the bar sizes after this frame's updates have run. Input is then off
    // until RefreshCamera turns it back on.
    co_await Engine::EndOfFrame{};
    SetEnabled(false);
    Setup();
    RefreshCamera();
    if (updateZoomButton)
        updateZoomButton(false);
}

void CustomTouchCamera::UpdateCameraAfterResolutionScreenChanged() {
    StartCoroutine(UpdateCameraCo());
}

}  // namespace Vellumink::Coloring
