#pragma once
// LongTapManager: long-tap painting. A ring fills under the finger while the user holds
// still ("_SliderValue" 0 … 1); when it is full the region under the finger is filled one
// frame later, and every step of a drag that follows fills the region under the finger.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Vellumink::Coloring {

class LongTapManager : public Engine::Component {
public:
    static constexpr const char* SliderValue = "_SliderValue";
    static constexpr float RingDepth = -19;
    static constexpr float LongTapTolerance = 0.1f;

    // The progress ring: an object with a MeshRenderer whose material draws "_SliderValue".
    Engine::Ref<Engine::SceneObject> longTapTransform;
    // The scene's main camera (screen → world); the first camera found when empty.
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Event<> onLongTapStarted;   // the ring is full
    Engine::Event<> onLongTapFinished;  // progress went back to 0

    void Awake() override;
    void Init(std::function<void(Engine::Vec2, float)> longTap) { _longTapAction = std::move(longTap); }
    void SetProgress(float progress);
    void StartLongTap(Engine::Vec2 initScreenPosition, float scale);
    void DoLongTap(Engine::Vec2 screenPosition);

    float Progress() const { return _prevProgress; }

private:
    Engine::Vec3 ScreenToWorld(Engine::Vec2 screen) const;
    void MoveRing(Engine::Vec3 world);

    std::shared_ptr<Engine::Material> _progressMaterial;
    // Off while the ring is empty: its quad would still be shaded over much of the screen.
    Engine::Ref<Engine::MeshRenderer> _progressRenderer;
    float _prevProgress = 0;
    Engine::Vec3 _initScale{1, 1, 1};
    std::function<void(Engine::Vec2, float)> _longTapAction;
};

}  // namespace Vellumink::Coloring
