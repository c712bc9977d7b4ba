/*
 * Switches the free-mode panel on and off through its canvas group and hands colour and history
 * state on to the palette and the undo and redo buttons. References are tested before use, so a
 * widget that is not set is skipped.
 */
#include "src/coloring/freemode/ui/FreeModeUiManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/freemode/FreeModePreservationData.h"
#include "src/coloring/freemode/ui/FreeModePalette.h"

namespace Vellumink::Coloring {

void FreeModeUiManager::ShowUi() {
    if (isActiveUi)
        return;
    isActiveUi = true;
    Engine::Log::Info("Free UI - Show");
    if (auto* g = canvasGroup.Get()) {
        g->alpha = 1;
        g->blocksRaycasts = true;
    }
}

// isActiveUi starts false, so a call before the first ShowUi returns early and leaves the canvas
// group as it was built.
void FreeModeUiManager::HideUi() {
    if (!isActiveUi)
        return;
    isActiveUi = false;
    Engine::Log::Info("Free UI - Hide");
    if (auto* g = canvasGroup.Get()) {
        g->alpha = 0;
        g->blocksRaycasts = false;
    }
}

void FreeModeUiManager::Init(int paletteId, std::function<void(Engine::Color32)> onPaletteButtonClick) {
    if (auto* p = palette.Get())
        p->Init(paletteId, std::move(onPaletteButtonClick));
}

Engine::Color32 FreeModeUiManager::SetInitValue(int colorId, const FreeModePreservationData& record) {
    // Done before the palette is looked up, so undo and redo are set even without one.
    UpdateUndoRedo(record);
    auto* p = palette.Get();
    return p ? p->SetInitValue(colorId) : ColoringConsts::WhiteColor32;
}

void FreeModeUiManager::UpdateUndoRedo(const FreeModePreservationData& record) {
    if (auto* b = undo.Get())
        b->interactable = record.UndoReady();
    if (auto* b = redo.Get())
        b->interactable = record.RedoReady();
}

}  // namespace Vellumink::Coloring
