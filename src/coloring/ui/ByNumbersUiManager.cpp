/*
 * Passes the data, progress and click handler it is given on to the palette strip and switches the
 * panel's visibility through its canvas group. Each reference is tested before use, so a panel
 * with a part unset skips that step. isActiveUi starts false, so HideUi before the first ShowUi
 * changes nothing.
 */
#include "src/coloring/ui/ByNumbersUiManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "src/coloring/ui/NumbersScroll.h"

namespace Vellumink::Coloring {

void ByNumbersUiManager::Init(const ByNumbersData& data, const ColorsInfo& info,
                              std::function<void(int)> onPaletteButtonClick) {
    if (auto* scroll = numbersScroll.Get())
        scroll->Init(data, info, std::move(onPaletteButtonClick));
}

void ByNumbersUiManager::ShowUi() {
    if (isActiveUi)
        return;
    isActiveUi = true;
    if (auto* g = canvasGroup.Get()) {
        g->alpha = 1;
        g->blocksRaycasts = true;
    }
}

void ByNumbersUiManager::HideUi() {
    if (!isActiveUi)
        return;
    isActiveUi = false;
    if (auto* g = canvasGroup.Get()) {
        g->alpha = 0;
        // An invisible panel would otherwise still catch touches meant for what lies behind it.
        g->blocksRaycasts = false;
    }
}

void ByNumbersUiManager::SetProgress(const ByNumbersData& data) {
    if (auto* scroll = numbersScroll.Get())
        scroll->SetPaletteProgress(data.currentColorId(), data.currentProgress());
}

void ByNumbersUiManager::AnimateProgress(const ByNumbersData& data) {
    if (auto* scroll = numbersScroll.Get()) {
        scroll->AnimatePaletteProgress(data.currentColorId(), data.currentProgress());
    }
}

void ByNumbersUiManager::SetBombState(bool state) {
    if (auto* b = searchButton.Get())
        b->interactable = !state;
    // Turning the state off enables the search button again but selects no colour.
    if (state) {
        if (auto* scroll = numbersScroll.Get())
            scroll->UnselectButtons();
    }
}

}  // namespace Vellumink::Coloring
