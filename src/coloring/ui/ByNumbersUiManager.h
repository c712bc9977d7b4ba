#pragma once
// ByNumbersUiManager: the by-numbers panel of the coloring scene (the palette strip and the
// search booster button): shows and hides it and forwards progress and the bomb tool's
// state to the strip.

#include <functional>

#include "engine/core/Component.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/NumbersData.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Vellumink::Coloring {

class NumbersScroll;

class ByNumbersUiManager : public Engine::Component {
public:
    Engine::Ref<NumbersScroll> numbersScroll;
    Engine::Ref<Engine::Button> searchButton;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool isActiveUi = false;

    void Init(const ByNumbersData& data, const ColorsInfo& info,
              std::function<void(int)> onPaletteButtonClick);
    void ShowUi();
    void HideUi();
    void SetProgress(const ByNumbersData& data);
    void AnimateProgress(const ByNumbersData& data);
    void SetBombState(bool state);
};

}  // namespace Vellumink::Coloring
