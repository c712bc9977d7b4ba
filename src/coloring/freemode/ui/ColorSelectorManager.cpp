/*
 * Passes the wheel's current final colour to the recent-colours list together with the click
 * callback stored by Init, so Init has to come before the first add for that callback to reach the
 * list.
 */
#include "src/coloring/freemode/ui/ColorSelectorManager.h"

#include "src/coloring/freemode/ui/ColorCircleManager.h"
#include "src/coloring/freemode/ui/ToolsColorPalette.h"

namespace Vellumink::Coloring {

void ColorSelectorManager::Init(std::function<void(Engine::Color32)> onPaletteColorClick) {
    _onPaletteColorClick = std::move(onPaletteColorClick);
}

void ColorSelectorManager::OnAddColorButtonClick() {
    auto* circle = circleManager.Get();
    auto* list = colorSelector.Get();
    if (circle && list)
        list->AddColor(circle->FinalColor(), _onPaletteColorClick);
}

}  // namespace Vellumink::Coloring
