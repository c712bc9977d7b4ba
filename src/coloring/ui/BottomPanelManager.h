#pragma once
// BottomPanelManager: one mode's part of the bottom area — its bar (botPanel: the palette
// strip, or the free-mode palettes) and its tools (toolsPanel, the buttons above the bar).
// Show slides the bar in from the right and fades the tools in after it; Hide slides the bar
// out to the left and fades the tools out; RefreshPanel sets either state at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Vellumink::Coloring {

class BottomPanelManager : public Engine::Component {
public:
    static constexpr float SlideTime = 0.5f;
    static constexpr float FadeTime = 0.5f;

    Engine::Ref<Engine::CanvasGroup> toolsPanel;
    Engine::Ref<Engine::RectTransform> botPanel;

    void Start() override;
    virtual void Show();
    virtual void Hide();
    void RefreshPanel(bool state);

private:
    float PanelWidth() const;
    void KillAnimations();

    float _panelWidth = 0;
};

}  // namespace Vellumink::Coloring
