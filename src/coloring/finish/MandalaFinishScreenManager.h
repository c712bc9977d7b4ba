#pragma once
// MandalaFinishScreenManager: the panel layout of the finish screen. The picture is first
// shown alone on white, replayed region by region with fireworks over it; then the white
// fades, the picture's frame rises and the panel with share, replay and the next pictures
// fades in under it.

#include <vector>

#include "src/coloring/finish/FinishScreenManager.h"

namespace Vellumink::Coloring {

class MandalaFinishScreenManager : public FinishScreenManager {
public:
    static constexpr float WhiteFadeTime = 1.5f;
    static constexpr float MiddlePanelMoveTime = 1.0f;
    static constexpr float FrameFadeTime = 1.5f;

    Engine::Ref<Engine::CanvasGroup> frameCanvasGroup;
    Engine::Ref<Engine::Image> whiteBackground;
    Engine::Ref<Engine::RectTransform> middlePanel;
    Engine::Ref<Engine::SceneObject> skipButton;
    Engine::Ref<Engine::SceneObject> pulseEffectContainer;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particlesFirstBatch;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particlesSecondBatch;
    float fireworksTickDelay = 0.2f;
    // The middle panel's y while the picture is replayed and once the panel is in (set by the
    // scene for its canvas height).
    float middlePanelReplayY = 150;
    float middlePanelShownY = 600;

    void SetBottomButtonsSizes() override;
    void ShowBottomPanelAndMoveMiddlePanel() override;
    void ShowBottomPanelAndMoveMiddlePanelImmediate() override;
    void SetStateBottomPanelButtons(bool state) override;
    float GetMiddlePanelAnchoredPosY() const override;
    void RemovePrevData() override;
    Engine::Task<> DoFireworks() override;

protected:
    bool IsPanelLayout() const override { return true; }

private:
    // The panel's end states without animation: shown after a replay, or hidden for the next.
    void SetPanelShownAtOnce(bool shown);
};

}  // namespace Vellumink::Coloring
