#pragma once
// The guided steps. TapStep: a dark layer with a round hole over the picture's first number
// and a hand tapping it. LongTapStep: the same layer with the hole over a stroke and a hand
// that slides along it. PinchStep: a dark layer in the picture's own space with a hole over
// the tiny seeds, a two-finger hand showing the zoom, and the search booster's panel dimmed.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "src/tutorial/TutorialStep.h"

namespace Engine {
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

namespace Vellumink::Coloring {
class CustomTouchCamera;
class GeneralUiManager;
}  // namespace Vellumink::Coloring

namespace Vellumink::Tutorial {

class HoleImage;
class LongTapMover;
class TutorialCamera;

class TapStep : public TutorialStep {
public:
    Engine::Ref<Engine::RectTransform> canvas;
    Engine::Ref<HoleImage> frontWithHole;
    Engine::Ref<Engine::RectTransform> handTransform;

    const char* StepClassName() const override { return "Vellumink.Tutorial.TapStep"; }
    void SetInitValues(Engine::Vec2 viewportPos, float ratio);
};

class LongTapStep : public TutorialStep {
public:
    // Room left around the stroke's ends inside the hole, in canvas widths.
    static constexpr float HoleMargin = 0.07f;

    Engine::Ref<TutorialCamera> camera;
    Engine::Ref<Engine::RectTransform> canvas;
    Engine::Ref<HoleImage> frontWithHole;
    Engine::Ref<LongTapMover> mover;

    const char* StepClassName() const override { return "Vellumink.Tutorial.LongTapStep"; }
    void SetInitValues(Engine::Vec2 fromPos, Engine::Vec2 toPos, float ratio);
    void EnableStep() override;
};

class PinchStep : public TutorialStep {
public:
    static constexpr float DimmedSearchAlpha = 0.5f;
    static constexpr float LayerDepth = -20;
    // The dark layer's alpha (it fades with the hand).
    static constexpr float LayerAlpha = 0.55f;

    Engine::Ref<TutorialCamera> camera;
    Engine::Ref<Engine::CanvasGroup> searchCanvasGroup;
    Engine::Ref<Engine::SceneObject> canvasGo;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> handRenderers;
    Engine::Ref<Engine::SceneObject> hand;
    std::shared_ptr<Engine::Material> circleMaterial;

    const char* StepClassName() const override { return "Vellumink.Tutorial.PinchStep"; }
    void SetInitValues(const Coloring::GeneralUiManager* uiManager,
                       const Coloring::CustomTouchCamera& touchCamera, Engine::Vec2 circleCenter);
    void EnableStep() override;
    void DisableStep() override;
    void StopSequences() override;
};

}  // namespace Vellumink::Tutorial
