#pragma once
// ColoringByNumbersManager: the by-numbers mode. It loads the picture's numbers data, builds
// the model with the saved progress, sets up the overlays, labels, palette strip and
// long-tap painting, and turns taps into fills: only an uncoloured region of the selected
// colour can be hit; it is coloured with a dissolve and a splash, its label goes, progress
// advances, a finished colour hands over to the next one through the palette strip, and the
// last colour finishes the picture.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/NumbersData.h"
#include "src/events/ColoringEvents.h"

namespace Vellumink::Coloring {

class ByNumbersUiManager;
class ByNumbersFrontMeshesManager;
class NumbersManager;
class LongTapManager;
class CustomFocusTool;

enum class ByNumbersTools { FloodFill = 0, Bomb = 1 };

class ColoringByNumbersManager : public ColoringManager {
public:
    static constexpr int CurrentApiLevel = 2;
    static constexpr float FinishDelay = 0.5f;

    Engine::Ref<ByNumbersUiManager> uiManager;
    Engine::Ref<ByNumbersFrontMeshesManager> frontMeshesManager;
    Engine::Ref<NumbersManager> numbersManager;
    Engine::Ref<LongTapManager> longTap;
    Engine::Ref<CustomFocusTool> focusCamera;
    Events::UpdateZoomEvent zoomEvent;
    Engine::Event<> onStartColoringEvent;
    Engine::Event<> onFinishColoringEvent;

    std::optional<NumbersData> numbersData;  // "NumbersData"
    std::unique_ptr<ByNumbersData> Data;

    // Reads key + ".txt" as numbers data; false (logged) when it cannot be read.
    bool LoadNumbersText(const std::string& text, const std::string& origin);

    virtual void Init();
    virtual std::optional<ByNumbersPreservationData> LoadPrevData();
    virtual void OnPaletteButtonCLick(int id);
    virtual void SetInitValues();
    virtual void OnLongTap(Engine::Vec2 screenPosition);
    virtual void OnLongTapProgress(float progress);
    virtual void DoFloodfill(Engine::Vec2 worldPos, float offset);

    void OnTap(Engine::Vec2 worldPos, float offset) override;
    void Refresh() override;
    void ClearPreviousColoring() override;
    void SaveCurrentProgress() override;
    void ReproduceColoring(std::function<void()> onCompleteAction) override;
    void StopReproduceColoring() override;
    void SetModeState(bool state) override;
    void OnDisable() override;

    void DoSearch();
    // The search booster would find a region: the chosen colour has one left.
    bool HasSomethingToSearch() const;
    void HighlightLayers();
    void OnCompleteButtonClick();
    Engine::Task<> CompleteCo();
    void AddLongTapListeners();
    void RemoveLongTapListeners();

    ByNumbersTools CurrentTool() const { return _currentByNumbersTool; }
    bool IsFinishing() const { return _finishing; }

protected:
    void FinishLevel() override;
    Engine::Task<> FinishCo();
    // The done report to analytics (and the event picture's, for the event collections).
    void ReportDone();
    void InitColoringData(std::optional<ByNumbersPreservationData> loaded);
    // Selects the next unfinished colour after `finished`; false when none is left.
    bool ClickOnNextColor(int finished);
    // The pieces of a fill. The uncoloured region of the chosen colour under the point,
    // coloured in the model (picturePos gets the point in picture units); -1 when none.
    int ColorLayerAt(Engine::Vec2 world, float offset, Engine::Vec2& picturePos);
    // What shows a coloured region: the splash, its colour, its overlay (dissolved, or gone at
    // once), its label and the palette's progress.
    void ShowLayerColored(int layerId, Engine::Vec2 picturePos, bool dissolve);
    // The last colour is done: the long tap stops and the finish sequence runs.
    void StartFinish();

private:
    std::function<void()> _onReproduceColoringComplete;
    ByNumbersTools _currentByNumbersTool = ByNumbersTools::FloodFill;
    bool _finishing = false;
    bool _longTapListening = false;
    // The picture of the model, for saves when the controller is already gone.
    int _collectionId = 0;
    std::string _itemName;
};

}  // namespace Vellumink::Coloring
