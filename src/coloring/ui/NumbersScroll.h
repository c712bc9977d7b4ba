#pragma once
// NumbersScroll: the by-numbers palette strip. One button and one progress indicator per
// colour id (a slot stays empty for a colour complete when the strip was built, so numbers
// never shift); selection, the hand-over to the next colour when one is finished, and the
// strip's first position.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/NumbersData.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Vellumink::Coloring {

class ByNumbersPaletteButton;
class ColorProgressManager;

class NumbersScroll : public Engine::Component {
public:
    bool refreshPosition = true;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::SceneObject> progressesParent;
    // The canvas width in UI units (the scene's canvas scaler).
    float canvasWidth = 1080;
    std::vector<Engine::Ref<ByNumbersPaletteButton>> paletteButtons;
    std::vector<Engine::Ref<ColorProgressManager>> colorProgresses;

    void Awake() override;
    void Init(const ByNumbersData& data, const ColorsInfo& info,
              std::function<void(int)> onPaletteButtonClick);
    void SelectPaletteButton(int selectedId);
    void SetPaletteProgress(int buttonId, float amount);
    void AnimatePaletteProgress(int buttonId, float amount);
    void UnselectButtons();
    void UnselectButtonsExcept(int selectedId);
    bool FinishAndClickOnNextColor(int buttonId);
    void FinishColor(int buttonId);
    bool ClickOnNextColor(int buttonId);
    bool WasLastActive(int id) const;
    void ClickOnColor(int buttonId);
    void RemoveAllButtons();
    void RemoveAllProgresses();

    ByNumbersPaletteButton* Button(int id) const;
    Engine::RectTransform* Content() const;

private:
    void ShowOnlyProgress(int id);
    void OnButtonClicked(int id);
    void RebuildLayout();

    std::function<void(int)> _onPaletteButtonClick;
};

}  // namespace Vellumink::Coloring
