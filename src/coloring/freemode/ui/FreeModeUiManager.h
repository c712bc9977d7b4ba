#pragma once
// FreeModeUiManager: the free-mode panel: the palette pages, the undo and redo buttons and the
// colour tools beside them. Shown, it takes touches; hidden, it is clear and lets them
// through.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Vellumink::Coloring {

class FreeModePalette;
class FreeModePreservationData;

class FreeModeUiManager : public Engine::Component {
public:
    Engine::Ref<FreeModePalette> palette;
    Engine::Ref<Engine::Button> undo;
    Engine::Ref<Engine::Button> redo;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool isActiveUi = false;

    void ShowUi();
    void HideUi();
    void Init(int paletteId, std::function<void(Engine::Color32)> onPaletteButtonClick);
    // The undo and redo buttons from the record, then the first colour of the first page
    // selected and returned (white without palettes).
    Engine::Color32 SetInitValue(int colorId, const FreeModePreservationData& record);
    void UpdateUndoRedo(const FreeModePreservationData& record);
};

}  // namespace Vellumink::Coloring
