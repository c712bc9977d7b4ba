#pragma once
// ColorSelectorManager: the colour wheel tool: the wheel with its brightness slider, and the
// add button that puts the wheel's colour into the wheel's recent colours, which makes it
// current.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vellumink::Coloring {

class ColorCircleManager;
class ColorSelector;

class ColorSelectorManager : public Engine::Component {
public:
    Engine::Ref<ColorCircleManager> circleManager;
    Engine::Ref<ColorSelector> colorSelector;

    void Init(std::function<void(Engine::Color32)> onPaletteColorClick);
    // The wheel's add button.
    void OnAddColorButtonClick();

private:
    std::function<void(Engine::Color32)> _onPaletteColorClick;
};

}  // namespace Vellumink::Coloring
