/*
 * Runs free painting of one picture, where any region can take any colour and each change can be
 * undone and redone. Data holds the colours, the history and the current colour. A change goes to
 * Data first, then the picture beneath takes its new colour while an overlay in the former colour
 * dissolves over it. Init has to run before taps or saving have an effect. The pipette and the
 * overlays are handed pointers into Data, so code that replaces Data also has to set up the tools
 * again.
 */
#include "src/coloring/freemode/ColoringFreeModeManger.h"

#include "engine/core/Log.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/SvgUtils.h"
#include "src/coloring/freemode/FreeModeFrontMeshesManager.h"
#include "src/coloring/freemode/FreeModeProgressFile.h"
#include "src/coloring/freemode/ui/ColorSelectorManager.h"
#include "src/coloring/freemode/ui/FreeModePalette.h"
#include "src/coloring/freemode/ui/FreeModeUiManager.h"
#include "src/coloring/freemode/ui/PipetteManager.h"
#include "src/coloring/freemode/ui/ToolsColorPalette.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/ui/GeneralUiManager.h"

namespace Vellumink::Coloring {

using Engine::Color32;

namespace {
// Without a picture this refers to one shared empty list, so Data can still be built, with no
// layers, and the returned reference stays valid.
const std::vector<Engine::Vector::Layer>& LayersOf(const Engine::Vector::VectorPicture* picture) {
    static const std::vector<Engine::Vector::Layer> none;
    return picture ? picture->layers : none;
}
}  // namespace

// An empty result makes Init start from an unpainted picture.
std::optional<FreeModePreservationData> ColoringFreeModeManger::LoadPrevData() {
    if (!Manager)
        return std::nullopt;
    return FreeModeProgressFile::Load(Manager->CollectionId(), Manager->ItemName());
}

void ColoringFreeModeManger::Init() {
    if (Manager) {
        // Copies are kept because saving and deleting use them, so both go to the picture Data was
        // made for and not to whatever Manager names at that moment.
        _collectionId = Manager->CollectionId();
        _itemName = Manager->ItemName();
    }
    auto loaded = LoadPrevData();
    Data = std::make_unique<FreeModeData>(LayersOf(svgAsset()), CurrentApiLevel, std::move(loaded));
    // The tools receive Data's address, so this has to follow the line that creates it.
    InitTools();
    if (auto* ui = uiManager.Get())
        ui->Init(0, [this](Color32 c) { OnPaletteColorClick(c); });
    if (auto* meshes = frontMeshes.Get(); meshes && svgAsset())
        meshes->Init(*svgAsset(), &Data->PreservationData());
    // The palette chooses the starting colour from the loaded progress, so this comes after Data
    // and the palette are set up; without a UI painting starts in white.
    Data->CurrentColor =
        uiManager ? uiManager->SetInitValue(0, Data->PreservationData()) : ColoringConsts::WhiteColor32;
    onStartColoringEvent.Invoke();
}

// Gives the pipette a bare pointer to the current Data. Call it after each replacement of Data, or
// the pipette would go on using the destroyed one.
void ColoringFreeModeManger::InitTools() {
    if (auto* pipette = pipetteManager.Get()) {
        pipette->Init(
            svgAsset(), Data.get(), colorsModifier(), [this] { OnPipetteClick(); },
            [this](Color32 c) { OnPipettedColorClick(c); });
    }
    if (auto* selector = selectorManager.Get())
        selector->Init([this](Color32 c) { OnSelectedColorClick(c); });
}

void ColoringFreeModeManger::OnTap(Engine::Vec2 worldPos, float offset) {
    if (!Data)
        return;
    if (auto* pipette = pipetteManager.Get(); pipette && pipette->IsPipetteActive()) {
        // The pipette is given picture coordinates, while DoFloodfill takes world coordinates and
        // converts them itself; converting before both would shift the painting tap twice.
        pipette->DoPipette(Manager ? Manager->WorldToPicture(worldPos) : worldPos);
    } else {
        DoFloodfill(worldPos, offset);
    }
    UpdateUndoRedo();
}

// Paints the region under the tap with the current colour. A tap outside the regions, or one that
// Data refuses, ends here with no splash, no dissolve and no change to the picture.
void ColoringFreeModeManger::DoFloodfill(Engine::Vec2 world, float offset) {
    const auto* picture = svgAsset();
    if (!picture || !Data)
        return;
    Engine::Vec2 worldPos = Manager ? Manager->WorldToPicture(world) : world;
    int layerId = SvgUtils::GetUncoloredLayerAtPoint(picture->layers, worldPos, offset);
    if (layerId < 0 || layerId >= Data->activeLayersCount())
        return;
    // Read before DoColorLayerId records the new colour, because the overlay needs the old one
    // further down.
    Color32 old = Data->PreservationData().colors()[static_cast<std::size_t>(layerId)];
    if (!Data->DoColorLayerId(layerId, worldPos))
        return;
    Color32 color = Data->CurrentColor;
    if (auto* pool = splashes()) {
        // The splash is scaled by the camera's factor, or left at 1 when there is no camera.
        float scale = touchCamera() ? touchCamera()->GetScaleFactor() : 1.0f;
        pool->Spawn({worldPos.x, worldPos.y, 0}, scale, color);
    }
    if (auto* modifier = colorsModifier())
        modifier->SetColor32AndUpdate(layerId, color);
    if (auto* meshes = frontMeshes.Get()) {
        // The old colour melts away from the tap, revealing the new one. The dissolve first
        // ends a running one on this overlay, so the old colour is set after it.
        meshes->AnimateDissolve(layerId, worldPos, color, false);
        meshes->SetColorToMesh(layerId, old);
    }
}

// Takes back the last change. If a region went from red to blue, undone is blue and prev is red:
// the picture beneath turns red at once while a blue overlay shrinks into the tap point.
void ColoringFreeModeManger::DoUndo() {
    if (!Data || !Data->PreservationData().UndoReady())
        return;
    // Has to be read before Data steps back, after which the last colour is a different one.
    Color32 undone = Data->PreservationData().lastColor();
    PlayClick();
    int layerId = 0;
    Color32 prev;
    Engine::Vec2 tap{0, 0};
    if (!Data->DoUndo(layerId, prev, tap))
        return;
    if (auto* meshes = frontMeshes.Get()) {
        // The undone colour draws back into the tap point, uncovering the one before it.
        meshes->AnimateDissolve(layerId, tap, prev, true);
        meshes->SetColorToMesh(layerId, undone);
    }
    if (auto* modifier = colorsModifier())
        modifier->SetColor32AndUpdate(layerId, prev);
    UpdateUndoRedo();
}

// Repeats an undone change. For red to blue, prev comes back as red and Data already holds blue:
// the picture takes blue and the red overlay melts away from the tap.
void ColoringFreeModeManger::DoRedo() {
    if (!Data || !Data->PreservationData().RedoReady())
        return;
    int layerId = 0;
    Color32 prev;
    Engine::Vec2 tap{0, 0};
    if (!Data->DoRedo(layerId, prev, tap))
        return;
    PlayClick();
    if (auto* modifier = colorsModifier())
        modifier->SetColor32AndUpdate(layerId,
                                      Data->PreservationData().colors()[static_cast<std::size_t>(layerId)]);
    if (auto* meshes = frontMeshes.Get()) {
        meshes->AnimateDissolve(layerId, tap, prev, false);
        // Set after the dissolve has started, for the same reason as in DoFloodfill: starting it
        // ends a running one on this overlay.
        meshes->SetColorToMesh(layerId, prev);
    }
    UpdateUndoRedo();
}

void ColoringFreeModeManger::UpdateUndoRedo() {
    if (auto* ui = uiManager.Get(); ui && Data)
        ui->UpdateUndoRedo(Data->PreservationData());
}

// Replaces the free painting with the colours of the by-numbers picture. The new Data would lose
// the chosen colour, so that is carried over, and the tools, overlays, picture and undo buttons
// are then brought in line with it.
void ColoringFreeModeManger::CopyByNumbersData(const ByNumbersData& byNumbersData) {
    const auto* picture = svgAsset();
    if (!picture)
        return;
    Color32 kept = Data ? Data->CurrentColor : ColoringConsts::WhiteColor32;
    Data = std::make_unique<FreeModeData>(picture->layers, CurrentApiLevel,
                                          FreeModePreservationData(byNumbersData));
    Data->CurrentColor = kept;
    InitTools();
    if (auto* meshes = frontMeshes.Get())
        meshes->UpdateFrontMeshes(&Data->PreservationData());
    if (auto* modifier = colorsModifier())
        modifier->SetCustomColors(Data->svgColors());
    UpdateUndoRedo();
}

// Starts the picture over. The saved file is deleted and Data is built from nothing, so the old
// painting returns neither now nor at the next Init.
void ColoringFreeModeManger::Refresh() {
    // Comes before Data is replaced, since it takes the number of regions to whiten from the old
    // one.
    ClearPreviousColoring();
    PlayClick();
    FreeModeProgressFile::Delete(_collectionId, _itemName);
    Data = std::make_unique<FreeModeData>(LayersOf(svgAsset()), CurrentApiLevel, std::nullopt);
    InitTools();
    Data->CurrentColor =
        uiManager ? uiManager->SetInitValue(0, Data->PreservationData()) : ColoringConsts::WhiteColor32;
    if (auto* meshes = frontMeshes.Get())
        meshes->Refresh();
    if (auto* camera = touchCamera())
        camera->RefreshCamera();
}

void ColoringFreeModeManger::ClearPreviousColoring() {
    if (!Data)
        return;
    // Whitens only what is shown, one white per colour in Data; the recorded colours stay until
    // Data itself is replaced.
    if (auto* modifier = colorsModifier())
        modifier->SetCustomColors(
            std::vector<Color32>(Data->svgColors().size(), ColoringConsts::WhiteColor32));
}

void ColoringFreeModeManger::ClearMeshes() {
    if (auto* meshes = frontMeshes.Get())
        meshes->RemoveAllMeshes();
}

void ColoringFreeModeManger::ClearPalettes() {
    // The UI and its palette can each be missing, so both are tested; the tools below are handled
    // the same way.
    if (auto* ui = uiManager.Get(); ui && ui->palette)
        ui->palette->ClearPalette();
    if (auto* pipette = pipetteManager.Get(); pipette && pipette->pipette)
        pipette->pipette->ClearTool();
    if (auto* selector = selectorManager.Get(); selector && selector->colorSelector)
        selector->colorSelector->ClearTool();
}

void ColoringFreeModeManger::SaveCurrentProgress() {
    // Before Init has stored a name there is nothing to save under, so nothing is written and no
    // event is sent.
    if (!Data || _itemName.empty())
        return;
    auto progress = Data->SaveCurrentData(_collectionId, _itemName);
    // Manager hears only of progress that was really returned; the preview and the event follow
    // either way.
    if (progress && Manager)
        Manager->OnFreeModeProgressSaved(*progress);
    if (auto* preview = previewManager())
        preview->SavePreviewFreeMode(_collectionId, _itemName);
    onProgressSaved.Invoke();
}

void ColoringFreeModeManger::OnDisable() {
    // The app closing keeps what was painted, as a pause does; only the mode in use writes.
    if (Manager && Manager->CurrentManager() == this)
        SaveCurrentProgress();
}

void ColoringFreeModeManger::SetModeState(bool state) {
    ColoringManager::SetModeState(state);
    auto* ui = uiManager.Get();
    if (!state) {
        if (ui)
            ui->HideUi();
        return;
    }
    if (ui)
        ui->ShowUi();
    if (Data) {
        // The picture may show other colours from the time this mode was off, so it is repainted
        // from Data.
        if (auto* modifier = colorsModifier())
            modifier->SetCustomColors(Data->svgColors());
    }
}

void ColoringFreeModeManger::OnWorkDoneButtonClick() {
    PlayClick();
    FinishLevel();
}

void ColoringFreeModeManger::FinishLevel() {
    // Switched off first, so that after a return to work a tap paints instead of picking a colour.
    DisablePipette();
    ColoringManager::FinishLevel();
    if (auto* ui = uiManager.Get())
        ui->HideUi();
}

void ColoringFreeModeManger::OnBackToWorkButtonClick() {
    onBackToWorkClickEvent.Invoke();
    if (auto* camera = touchCamera()) {
        // Puts back what finishing took away: the camera accepts touches again from its starting
        // position, then this mode's UI and the general one reappear.
        camera->SetEnabled(true);
        camera->MoveToInitPosition();
    }
    if (auto* ui = uiManager.Get())
        ui->ShowUi();
    if (Manager && Manager->uiManager)
        Manager->uiManager->ShowUi();
}

void ColoringFreeModeManger::ReproduceColoring(std::function<void()> onCompleteAction) {
    _onReproduceColoringComplete = std::move(onCompleteAction);
    auto* meshes = frontMeshes.Get();
    if (!meshes || !Data) {
        // With nothing to replay the completion is called at once, so the caller is not left
        // waiting for an end that cannot come.
        if (_onReproduceColoringComplete)
            _onReproduceColoringComplete();
        return;
    }
    // The callback reads the stored action when the replay ends, so a later call's action takes
    // the place of this one.
    meshes->ReproduceColoring(Data->PreservationData(), [this] {
        if (_onReproduceColoringComplete)
            _onReproduceColoringComplete();
    });
}

void ColoringFreeModeManger::StopReproduceColoring() {
    // The overlays take their colours back too, so a stopped replay leaves the picture as
    // painted rather than under white overlays.
    CancelReproducing();
}

void ColoringFreeModeManger::CancelReproducing() {
    auto* meshes = frontMeshes.Get();
    if (!meshes)
        return;
    // The replay is cancelled before the colours are restored, so it cannot change the overlays
    // again afterwards.
    meshes->CancelReproducing();
    meshes->UpdateFrontMeshes(Data ? &Data->PreservationData() : nullptr);
}

// Tools ----------------------------------------------------------------------------------

void ColoringFreeModeManger::OnPipetteClick() {
    PlayClick();
    Engine::Log::Info("Click on pipette");
    // Clears all three selections, unlike the colour handlers below, which spare their own.
    // CurrentColor stays as it was until a colour is picked.
    UnselectPalette();
    UnselectPipetteColors();
    UnselectSelectorColors();
}

void ColoringFreeModeManger::OnPipettedColorClick(Color32 color) {
    PlayClick();
    Engine::Log::Info("Click on pipetted color");
    if (Data)
        Data->CurrentColor = color;
    // Picking a colour ends the pipette mode, so the next tap in OnTap paints with it. The palette
    // and selector lose their marks to leave a single colour shown as chosen.
    DisablePipette();
    UnselectPalette();
    UnselectSelectorColors();
}

void ColoringFreeModeManger::OnSelectedColorClick(Color32 color) {
    PlayClick();
    Engine::Log::Info("Click on selected color");
    if (Data)
        Data->CurrentColor = color;
    DisablePipette();
    // The selector's own mark is left alone here; only the other two sources are cleared.
    UnselectPipetteColors();
    UnselectPalette();
}

void ColoringFreeModeManger::OnPaletteColorClick(Color32 color) {
    PlayClick();
    Engine::Log::Info("Click on color");
    if (Data)
        Data->CurrentColor = color;
    // The palette can be used while the pipette is active, and choosing there ends that mode as
    // well.
    DisablePipette();
    UnselectPipetteColors();
    UnselectSelectorColors();
}

void ColoringFreeModeManger::UnselectPalette() {
    if (auto* ui = uiManager.Get(); ui && ui->palette)
        ui->palette->UnselectColors();
}

void ColoringFreeModeManger::UnselectPipetteColors() {
    if (auto* pipette = pipetteManager.Get(); pipette && pipette->pipette)
        pipette->pipette->UnselectColors();
}

void ColoringFreeModeManger::UnselectSelectorColors() {
    if (auto* selector = selectorManager.Get(); selector && selector->colorSelector)
        selector->colorSelector->UnselectColors();
}

void ColoringFreeModeManger::DisablePipette() {
    if (auto* pipette = pipetteManager.Get())
        pipette->DisablePipette();
}

void ColoringFreeModeManger::PlayClick() {
    if (Manager)
        Manager->PlayClick();
}

}  // namespace Vellumink::Coloring
