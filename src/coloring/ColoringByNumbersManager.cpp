/*
 * Runs the by-numbers mode by keeping one model, Data, in step with the overlays, number labels,
 * palette strip and camera. Init loads the saved record, builds the model, hands it to the views
 * and then selects the first unfinished colour. Taps and long taps meet in DoFloodfill, where the
 * model accepts a layer first, the views show it next, and a completed colour then moves the
 * selection on or starts the finish. The _finishing flag blocks further colouring until a restart.
 * Refresh clears the views and deletes the record before it runs Init again.
 */
#include "src/coloring/ColoringByNumbersManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "src/boosters/SceneServices.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ByNumbersProgressFile.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/CustomFocusTool.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/LongTapManager.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/SvgUtils.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/coloring/ui/PaletteLogic.h"
#include "src/services/AnalyticsManager.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"

namespace Vellumink::Coloring {

bool ColoringByNumbersManager::LoadNumbersText(const std::string& text, const std::string& origin) {
    auto parsed = ParseNumbersData(text, origin);
    if (!parsed) {
        Engine::Log::Error("Load numbers - {}", parsed.error);
        // Dropping the old numbers keeps those of an earlier picture from being used with this
        // one. InitColoringData then falls back to an empty ColorsInfo.
        numbersData.reset();
        return false;
    }
    numbersData = std::move(parsed.value);
    return true;
}

std::optional<ByNumbersPreservationData> ColoringByNumbersManager::LoadPrevData() {
    if (!Manager)
        return std::nullopt;
    return ByNumbersProgressFile::Load(Manager->CollectionId(), Manager->ItemName());
}

void ColoringByNumbersManager::InitColoringData(std::optional<ByNumbersPreservationData> loaded) {
    const auto* picture = svgAsset();
    // A named static list lets the conditional below yield a reference in both cases, so the
    // picture's layers are not copied on the way to the constructor.
    static const std::vector<Engine::Vector::Layer> noLayers;
    const ColorsInfo info = numbersData ? numbersData->info : ColorsInfo{};
    // This destroys the previous model, so references into it, such as the highlighted layer list,
    // are dead from here on.
    Data = std::make_unique<ByNumbersData>(picture ? picture->layers : noLayers, info, CurrentApiLevel,
                                           std::move(loaded));
    if (auto* ui = uiManager.Get()) {
        ui->Init(*Data, info, [this](int id) { OnPaletteButtonCLick(id); });
    }
}

void ColoringByNumbersManager::Init() {
    _finishing = false;
    if (Manager) {
        // The id and name are copied because SaveCurrentProgress uses the copies and can write the
        // record without the Manager.
        _collectionId = Manager->CollectionId();
        _itemName = Manager->ItemName();
    }
    auto loaded = LoadPrevData();
    // The record is passed by copy, since the overlays need it again just below to hide the
    // coloured regions.
    InitColoringData(loaded);
    if (auto* meshes = frontMeshesManager.Get(); meshes && svgAsset())
        meshes->Init(*svgAsset(), loaded);
    if (auto* ui = uiManager.Get())
        ui->ShowUi();
    // The labels get a null pointer when no numbers were loaded.
    if (auto* numbers = numbersManager.Get())
        numbers->Init(numbersData ? &*numbersData : nullptr, *Data);
    if (auto* camera = touchCamera()) {
        camera->updateZoomAction = &zoomEvent;
        camera->UpdateNumbersZoom();
        AddLongTapListeners();
    }
    // The first colour is selected after the views are built, because selecting it highlights
    // their overlays and labels.
    SetInitValues();
    onStartColoringEvent.Invoke();
}

void ColoringByNumbersManager::SetInitValues() {
    // Saved colours are applied before the check for completion, so a finished picture is shown
    // coloured too.
    if (auto* modifier = colorsModifier())
        modifier->SetCustomColors(Data->GetCompletedColors());
    int colorId = Data->GetFirstAvailableColorId();
    // A negative id means that no colour has uncoloured layers left. The level then finishes at
    // once, without the report, the delay and the finish event of FinishCo.
    if (colorId < 0) {
        FinishLevel();
        return;
    }
    Data->SetColorById(colorId);
    if (auto* meshes = frontMeshesManager.Get())
        meshes->HighlightLayers(Data->GetCurrentLayers());
    if (auto* numbers = numbersManager.Get())
        numbers->HighlightNumbers(&Data->GetCurrentLayers());
    if (auto* ui = uiManager.Get()) {
        if (auto* scroll = ui->numbersScroll.Get())
            scroll->SelectPaletteButton(colorId);
        ui->SetProgress(*Data);
    }
    _currentByNumbersTool = ByNumbersTools::FloodFill;
}

void ColoringByNumbersManager::OnPaletteButtonCLick(int id) {
    if (!Data)
        return;
    // Choosing a colour also leaves any other tool, so the next tap fills a region.
    if (_currentByNumbersTool != ByNumbersTools::FloodFill) {
        if (auto* ui = uiManager.Get())
            ui->SetBombState(false);
        _currentByNumbersTool = ByNumbersTools::FloodFill;
    }
    // The model changes first, because the highlight and the progress display both read the
    // selected colour from it.
    Data->SetColorById(id);
    HighlightLayers();
    if (auto* ui = uiManager.Get())
        ui->SetProgress(*Data);
}

void ColoringByNumbersManager::HighlightLayers() {
    if (!Data)
        return;
    if (auto* meshes = frontMeshesManager.Get())
        meshes->HighlightLayers(Data->GetCurrentLayers());
    if (auto* numbers = numbersManager.Get())
        numbers->HighlightNumbers(&Data->GetCurrentLayers());
}

void ColoringByNumbersManager::OnTap(Engine::Vec2 worldPos, float offset) {
    DoFloodfill(worldPos, offset);
}

void ColoringByNumbersManager::DoFloodfill(Engine::Vec2 world, float offset) {
    Engine::Vec2 worldPos;
    int layerId = ColorLayerAt(world, offset, worldPos);
    if (layerId < 0)
        return;
    // The region is shown before the selection can move on, because ShowLayerColored paints with
    // the model's current colour.
    ShowLayerColored(layerId, worldPos, true);
    if (!Data->CheckIfCurrentColorComplete())
        return;

    // The colour is complete: the strip hands over to the next one, or the picture is done.
    if (ClickOnNextColor(Data->currentColorId()))
        return;
    // Reached when the current colour is complete and no next colour could be selected.
    StartFinish();
}

int ColoringByNumbersManager::ColorLayerAt(Engine::Vec2 world, float offset, Engine::Vec2& worldPos) {
    const auto* picture = svgAsset();
    // Taps that arrive during the finish delay are refused here by the _finishing flag.
    if (!picture || !Data || _finishing)
        return -1;
    // The converted point goes back to the caller, which places the splash and the dissolve with
    // it. Without a Manager the world point is used as it is.
    worldPos = Manager ? Manager->WorldToPicture(world) : world;
    int layerId = SvgUtils::GetUncoloredLayerAtPoint(picture->layers, *Data, worldPos, offset);
    // The hit test finds an uncoloured layer, and the model then accepts it only if it belongs to
    // the selected colour. A miss and a refusal both give -1, and the views stay unchanged.
    if (layerId < 0 || !Data->DoColorLayerId(layerId, worldPos))
        return -1;
    return layerId;
}

void ColoringByNumbersManager::ShowLayerColored(int layerId, Engine::Vec2 worldPos, bool dissolve) {
    auto color = Data->currentColor();
    if (auto* pool = splashes()) {
        float scale = touchCamera() ? touchCamera()->GetScaleFactor() : 1.0f;
        pool->Spawn({worldPos.x, worldPos.y, 0}, scale, color);
    }
    if (auto* modifier = colorsModifier())
        modifier->SetColor32AndUpdate(layerId, color);
    // The overlay either dissolves from the tapped point or goes straight to its dissolved state.
    if (auto* meshes = frontMeshesManager.Get()) {
        if (dissolve)
            meshes->AnimateDissolve(layerId, worldPos, ColoringConsts::WhiteColor32, false);
        else
            meshes->SetAsDissolved(layerId);
    }
    if (auto* numbers = numbersManager.Get())
        numbers->RemoveNumber(layerId);
    if (auto* ui = uiManager.Get())
        ui->AnimateProgress(*Data);
}

void ColoringByNumbersManager::StartFinish() {
    if (auto* camera = touchCamera())
        camera->StopLongTap();
    // Set before the coroutine starts, so no tap can colour anything while FinishCo waits.
    _finishing = true;
    StartCoroutine(FinishCo());
}

bool ColoringByNumbersManager::ClickOnNextColor(int finished) {
    if (auto* ui = uiManager.Get()) {
        if (auto* scroll = ui->numbersScroll.Get())
            return scroll->FinishAndClickOnNextColor(finished);
    }
    // Without a strip the model chooses, by the same rule.
    std::vector<PaletteLogic::Slot> slots;
    // With three colours of which 0 and 1 are complete, the slots are Inactive, Inactive, Active.
    for (int c = 0; c < Data->GetUniqueColorsCount(); ++c) {
        slots.push_back(Data->IsColorComplete(c) ? PaletteLogic::Slot::Inactive : PaletteLogic::Slot::Active);
    }
    int next = PaletteLogic::NextColor(slots, finished);
    if (next < 0)
        return false;
    // The same handler as a palette click, so the tool, highlight and progress follow the new
    // colour.
    OnPaletteButtonCLick(next);
    return true;
}

Engine::Task<> ColoringByNumbersManager::FinishCo() {
    // The report goes out before the delay. If a restart stops the coroutines during the wait, the
    // finish event and FinishLevel do not run, but the report has already been made.
    ReportDone();
    co_await Engine::WaitForSeconds{FinishDelay};
    onFinishColoringEvent.Invoke();
    FinishLevel();
}

void ColoringByNumbersManager::ReportDone() {
    auto* analytics = Core::AnalyticsManager::Current();
    const auto& item = Struct::GameSessionData::Item;
    if (!analytics || !item)
        return;
    const std::string& collection = Struct::GameSessionData::CollectionName;
    // Reported before the picture is recorded as finished.
    auto items = Struct::Items::Current();
    analytics->LogItemDone(items ? items->GetFinishedItemsCount() : 0, collection, item->itemName);
    // A picture whose collection carries the name of one of these events is logged a second time
    // under that event.
    for (auto type : {Utils::EventDialogType::christmas, Utils::EventDialogType::valentine,
                      Utils::EventDialogType::patrick}) {
        if (collection == Utils::EventDialogTypeName(type))
            analytics->LogOnEventItemDone(type, item->itemName);
    }
}

void ColoringByNumbersManager::FinishLevel() {
    // Set here as well, because SetInitValues and SetModeState come here without passing through
    // StartFinish.
    _finishing = true;
    ColoringManager::FinishLevel();
    if (auto* ui = uiManager.Get())
        ui->HideUi();
}

void ColoringByNumbersManager::DoSearch() {
    Boosters::SceneServices::PlayClick();
    if (!Data)
        return;
    const auto& candidates = Data->GetCurrentLayers();
    auto* numbers = numbersManager.Get();
    if (candidates.empty() || !numbers)
        return;
    Engine::Vec3 cameraPos = touchCamera() ? touchCamera()->CameraPosition() : Engine::Vec3{0, 0, 0};
    float best = std::numeric_limits<float>::max();
    Engine::Vec3 target{0, 0, 0};
    for (int id : candidates) {
        Engine::Vec3 p = numbers->GetNumberPosition(id);
        Engine::Vec3 d = p - cameraPos;
        // Squared distances are enough for a comparison. Offsets of (3, 4, 10) and (6, 0, 10) give
        // 125 and 136, so the first label wins. On a tie the earlier candidate stays, as the test
        // is strict.
        float dist = d.x * d.x + d.y * d.y + d.z * d.z;
        if (dist < best) {
            best = dist;
            target = p;
        }
    }
    if (auto* focus = focusCamera.Get())
        focus->FocusOnPosition(target);
    // The early returns above come first, so a search without a candidate is not logged as a used
    // hint.
    if (auto* m = Manager.Get())
        Boosters::SceneServices::LogBoosterUse(m->CollectionName(), m->ItemName(), Data->overallProgress(),
                                               Data->currentColorId(), Struct::BoosterType::Hint);
}

// These conditions match the early returns of DoSearch, so true means that a search has at least
// one candidate.
bool ColoringByNumbersManager::HasSomethingToSearch() const {
    return Data && !Data->GetCurrentLayers().empty() && numbersManager;
}

void ColoringByNumbersManager::OnCompleteButtonClick() {
    StartCoroutine(CompleteCo());
}

Engine::Task<> ColoringByNumbersManager::CompleteCo() {
    _currentByNumbersTool = ByNumbersTools::FloodFill;
    if (!Data)
        co_return;
    int k = Data->GetUniqueColorsCount();
    // Data is tested again in both loops because other code can run while the coroutine waits for
    // the next frame.
    for (int i = 0; i < k && Data; ++i) {
        if (auto* ui = uiManager.Get(); ui && ui->numbersScroll) {
            ui->numbersScroll->ClickOnColor(i);
        } else {
            OnPaletteButtonCLick(i);
        }
        // The count is taken before the loop because the list shrinks with each fill. It also ends
        // the loop at the right moment: in a colour with 2 layers the second fill may already
        // select the next colour, whose list would otherwise be worked through here. A tap that
        // fails uses up one attempt, so the loop cannot run forever.
        auto count = Data->GetCurrentLayers().size();
        for (std::size_t n = 0; n < count && Data && !Data->GetCurrentLayers().empty(); ++n) {
            int layer = Data->GetCurrentLayers().front();
            Engine::Vec3 p =
                numbersManager ? numbersManager->GetNumberPosition(layer) : Engine::Vec3{0, 0, 0};
            // A position of exactly zero is treated as having no label, which also covers a
            // missing numbers manager.
            if (p == Engine::Vec3{0, 0, 0} && svgAsset()) {
                // No label: a vertex of the region itself is a sure hit.
                const auto& shape = svgAsset()->layers[static_cast<std::size_t>(layer)].shapes.front();
                if (!shape.vertices.empty())
                    p = {shape.vertices.front().x, shape.vertices.front().y, 0};
            }
            // The region is filled through the ordinary tap path, so splashes, progress, the
            // change of colour and the finish happen as they do for a player.
            OnTap({p.x, p.y}, 0);
            // One attempt per frame spreads the work out and lets the views draw between fills.
            co_await Engine::NextFrame{};
        }
    }
}

void ColoringByNumbersManager::Refresh() {
    if (!Manager)
        return;
    ClearPreviousColoring();
    // The file has to be gone before Init below, which would otherwise load the old progress
    // again.
    ByNumbersProgressFile::Delete(Manager->CollectionId(), Manager->ItemName());
    Manager->OnProgressReset();
    if (auto* meshes = frontMeshesManager.Get())
        meshes->RefreshAlpha();
    Manager->OnRefresh();
    Init();
    if (auto* camera = touchCamera())
        camera->RefreshCamera();
}

void ColoringByNumbersManager::ClearPreviousColoring() {
    // A waiting FinishCo or CompleteCo would otherwise carry on and finish or colour the restarted
    // picture.
    StopAllCoroutines();
    _finishing = false;
    if (Data) {
        if (auto* modifier = colorsModifier()) {
            // One white entry per layer colour of the old model, which is still alive here because
            // Init has yet to replace it.
            modifier->SetCustomColors(
                std::vector<Engine::Color32>(Data->svgColors().size(), ColoringConsts::WhiteColor32));
        }
    }
    if (auto* ui = uiManager.Get()) {
        if (auto* scroll = ui->numbersScroll.Get()) {
            scroll->RemoveAllButtons();
            scroll->RemoveAllProgresses();
        }
    }
    if (auto* numbers = numbersManager.Get())
        numbers->RemoveAllNumbers();
    // This also drops the overlays' pointer to the highlighted list, which belongs to the model
    // about to be replaced.
    if (auto* meshes = frontMeshesManager.Get())
        meshes->RemoveAllMeshes();
}

void ColoringByNumbersManager::SaveCurrentProgress() {
    // The name stays empty until Init has run with a Manager, and without it there is no file to
    // write to.
    if (!Data || _itemName.empty())
        return;
    auto percentage = Data->SaveCurrentData(_collectionId, _itemName);
    // When the record could not be written, no percentage is passed on, so the saved data does not
    // run ahead of the file. The preview is saved in either case.
    if (percentage && Manager)
        Manager->OnProgressSaved(*percentage);
    if (auto* preview = previewManager())
        preview->SavePreviewByNumbers(_collectionId, _itemName);
}

void ColoringByNumbersManager::OnDisable() {
    // The app closing (or the scene going) keeps what was coloured, as a pause does.
    SaveCurrentProgress();
}

void ColoringByNumbersManager::SetModeState(bool state) {
    ColoringManager::SetModeState(state);
    if (!state) {
        // Leaving the mode removes just the listeners. The model stays, so coming back needs no
        // reload.
        RemoveLongTapListeners();
        return;
    }
    if (auto* ui = uiManager.Get())
        ui->ShowUi();
    if (Data) {
        if (auto* modifier = colorsModifier())
            modifier->SetCustomColors(Data->GetCompletedColors());
    }
    AddLongTapListeners();
    // A picture that is already complete goes straight to its finished state when the mode is
    // entered again.
    if (Data && Data->GetFirstAvailableColorId() < 0)
        FinishLevel();
}

void ColoringByNumbersManager::ReproduceColoring(std::function<void()> onCompleteAction) {
    // Kept in a member because StopReproduceColoring has to call the same callback when the replay
    // is cut short.
    _onReproduceColoringComplete = std::move(onCompleteAction);
    auto* meshes = frontMeshesManager.Get();
    if (!meshes || !Data) {
        // With nothing to replay, the callback runs at once, so the caller is not left waiting for
        // it.
        if (_onReproduceColoringComplete)
            _onReproduceColoringComplete();
        return;
    }
    meshes->ReproduceColoring(Data->PreservationData(), [this] {
        if (_onReproduceColoringComplete)
            _onReproduceColoringComplete();
    });
}

void ColoringByNumbersManager::StopReproduceColoring() {
    auto* meshes = frontMeshesManager.Get();
    if (!meshes || !Data)
        return;
    // The overlays jump to their end state and the stored callback runs within this call.
    meshes->StopReproduceColoring(Data->PreservationData(), [this] {
        if (_onReproduceColoringComplete)
            _onReproduceColoringComplete();
    });
}

void ColoringByNumbersManager::AddLongTapListeners() {
    auto* camera = touchCamera();
    // Both Init and SetModeState come here. Without the flag a restart would add the listeners
    // twice, and one long tap would be handled twice.
    if (!camera || _longTapListening)
        return;
    _longTapListening = true;
    // Passing this as the owner lets RemoveLongTapListeners take the listeners off again by owner.
    camera->onLongTapProgress.Add([this](float p) { OnLongTapProgress(p); }, this);
    camera->onLongTap.Add([this](Engine::Vec2 p) { OnLongTap(p); }, this);
    if (auto* manager = longTap.Get()) {
        // The listener captures a checked reference, so a long tap after the manager is gone does
        // nothing.
        Engine::Ref<LongTapManager> ref = manager;
        camera->onLongTapStart.Add(
            [ref](Engine::Vec2 p, float scale) {
                if (auto* m = ref.Get())
                    m->StartLongTap(p, scale);
            },
            this);
        // A completed long tap fills through DoFloodfill, under the same rules as a tap.
        manager->Init([this](Engine::Vec2 p, float offset) { DoFloodfill(p, offset); });
    }
}

void ColoringByNumbersManager::RemoveLongTapListeners() {
    auto* camera = touchCamera();
    // Cleared before the camera check, so the listeners can be added again later even if there is
    // no camera now.
    _longTapListening = false;
    if (!camera)
        return;
    camera->onLongTapProgress.RemoveOwner(this);
    camera->onLongTap.RemoveOwner(this);
    camera->onLongTapStart.RemoveOwner(this);
}

void ColoringByNumbersManager::OnLongTap(Engine::Vec2 screenPosition) {
    // Long taps count just for the fill tool, and OnLongTapProgress applies the same test so that
    // no progress shows for another tool.
    if (_currentByNumbersTool != ByNumbersTools::FloodFill)
        return;
    if (auto* manager = longTap.Get())
        manager->DoLongTap(screenPosition);
}

void ColoringByNumbersManager::OnLongTapProgress(float progress) {
    if (_currentByNumbersTool != ByNumbersTools::FloodFill)
        return;
    if (auto* manager = longTap.Get())
        manager->SetProgress(progress);
}

}  // namespace Vellumink::Coloring
