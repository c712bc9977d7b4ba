#pragma once
// ColoringFreeModeManger: free mode. Any colour goes into any region: a tap fills the region
// under the finger with the current colour (or, with the pipette armed, takes its colour);
// every fill is a tap of the record, so fills can be undone, redone and replayed. The state
// is kept in the picture's free-mode file, beside the by-numbers progress. The by-numbers
// colouring can be carried over as the first taps; a restart starts the picture over.
//
// The current colour comes from the colour tools (palette, pipette, wheel) through the tool
// callbacks; whichever tool supplied it shows its choice selected, the others nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/freemode/FreeModeData.h"

namespace Vellumink::Coloring {

class ByNumbersData;
class ColorSelectorManager;
class FreeModeFrontMeshesManager;
class FreeModeUiManager;
class PipetteManager;

class ColoringFreeModeManger : public ColoringManager {
public:
    static constexpr int CurrentApiLevel = 1;

    Engine::Ref<FreeModeUiManager> uiManager;
    Engine::Ref<FreeModeFrontMeshesManager> frontMeshes;
    Engine::Ref<PipetteManager> pipetteManager;
    Engine::Ref<ColorSelectorManager> selectorManager;
    // The live model; empty after the picture was unloaded.
    std::unique_ptr<FreeModeData> Data;
    // Raised when the user returns from the finish screen to the picture.
    Engine::Event<> onBackToWorkClickEvent;
    // Raised at the end of Init.
    Engine::Event<> onStartColoringEvent;
    // Raised after every save of the record: the free-mode snapshot is written then.
    Engine::Event<> onProgressSaved;

    // After the picture is loaded: the saved state, the model, the tools and the overlays.
    void Init();

    void OnTap(Engine::Vec2 worldPos, float offset) override;
    void Refresh() override;
    void ClearPreviousColoring() override;
    void SaveCurrentProgress() override;
    void ReproduceColoring(std::function<void()> onCompleteAction) override;
    void StopReproduceColoring() override;
    void SetModeState(bool state) override;
    virtual std::optional<FreeModePreservationData> LoadPrevData();
    virtual void DoFloodfill(Engine::Vec2 worldPos, float offset);

    void DoUndo();
    void DoRedo();
    void CopyByNumbersData(const ByNumbersData& byNumbersData);
    void ClearMeshes();
    void ClearPalettes();
    void OnWorkDoneButtonClick();
    void OnBackToWorkButtonClick();
    void CancelReproducing();
    void OnDisable() override;

    // The tool callbacks (each plays the click sound and logs a line).
    void OnPipetteClick();
    void OnPipettedColorClick(Engine::Color32 color);
    void OnSelectedColorClick(Engine::Color32 color);
    void OnPaletteColorClick(Engine::Color32 color);

protected:
    void FinishLevel() override;

private:
    void InitTools();
    void UpdateUndoRedo();
    void PlayClick();
    void UnselectPalette();
    void UnselectPipetteColors();
    void UnselectSelectorColors();
    void DisablePipette();

    std::function<void()> _onReproduceColoringComplete;
    // The picture of the model, for saves when the controller is already gone.
    int _collectionId = 0;
    std::string _itemName;
};

}  // namespace Vellumink::Coloring
