/*
 * Moves and fills the ring shown under a held finger, and runs the paint action handed to Init.
 * StartLongTap places and sizes the ring, SetProgress fills it and turns changes of progress into
 * events, and DoLongTap moves it and paints. Awake picks up the ring's material, renderer and
 * starting scale, which the other methods then rely on.
 */
#include "src/coloring/LongTapManager.h"

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Vellumink::Coloring {

void LongTapManager::Awake() {
    if (!mainCamera)
        mainCamera = GetSceneObject().GetWorld().FindObjectOfType<Engine::Camera>();
    if (auto* ring = longTapTransform.Get()) {
        _initScale = ring->GetTransform().LocalScale();
        if (auto* r = ring->GetComponent<Engine::MeshRenderer>()) {
            _progressMaterial = r->material;
            _progressRenderer = r;
        }
    }
    _prevProgress = 0;
    if (_progressMaterial)
        _progressMaterial->SetFloat(SliderValue, 0);
    if (auto* r = _progressRenderer.Get())
        r->SetEnabled(false);
}

void LongTapManager::SetProgress(float progress) {
    // A repeated value stops here, so 0, 0.5, 1, 1, 0 raises the started event once and the
    // finished event once.
    if (progress == _prevProgress)
        return;
    if (_progressMaterial)
        _progressMaterial->SetFloat(SliderValue, progress);
    if (auto* r = _progressRenderer.Get())
        r->SetEnabled(progress > 0);
    if (progress == 1.0f) {
        // The medium vibration of the sounds and vibration manager goes here once it exists.
        onLongTapStarted.Invoke();
    } else if (progress == 0.0f) {
        // Also reached when a hold is given up early: 0.4 followed by 0 raises this with no
        // started event before it.
        onLongTapFinished.Invoke();
    }
    // Stored after the events, so a handler that reads Progress() still gets the previous value.
    _prevProgress = progress;
}

Engine::Vec3 LongTapManager::ScreenToWorld(Engine::Vec2 screen) const {
    if (auto* cam = mainCamera.Get())
        return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {screen.x, screen.y, 0};
}

void LongTapManager::MoveRing(Engine::Vec3 world) {
    if (auto* ring = longTapTransform.Get())
        ring->GetTransform().SetPosition({world.x, world.y, RingDepth});
}

void LongTapManager::StartLongTap(Engine::Vec2 initScreenPosition, float scale) {
    MoveRing(ScreenToWorld(initScreenPosition));
    // Multiplies the scale saved in Awake, not the current one, so repeated long taps do not
    // compound.
    if (auto* ring = longTapTransform.Get())
        ring->GetTransform().SetLocalScale(_initScale * scale);
}

void LongTapManager::DoLongTap(Engine::Vec2 screenPosition) {
    Engine::Vec3 world = ScreenToWorld(screenPosition);
    MoveRing(world);
    // The world point is worked out before the wait, so a camera move in between does not shift
    // where the paint lands.
    StartCoroutine(Engine::Sequence([this, world]() -> Engine::Task<> {
        co_await Engine::NextFrame{};
        if (_longTapAction)
            _longTapAction({world.x, world.y}, LongTapTolerance);
    }));
}

}  // namespace Vellumink::Coloring
