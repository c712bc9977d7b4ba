/*
 * Runs a coloring session from loading to the finish screen. Start and RestartWithNewPictureCo
 * both settle which item is played, then StartColoring loads its picture and numbers, and Init and
 * the two mode managers set themselves up from the result. Taps, saves and replays go to
 * _currentManager, the manager of the active mode. After FinishLevel, _pendingFinish, _afterReplay
 * and isReproduceColoring together decide when the step after the replay runs, including when the
 * player skips it. ClearPrevData drops the session's data and the callbacks still waiting.
 */
#include "src/coloring/GeneralColoringManager.h"

#include <utility>

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/tween/Tween.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/finish/FinishScreenManager.h"
#include "src/coloring/freemode/ColoringFreeModeManger.h"
#include "src/coloring/freemode/ui/FreeModeUiManager.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/common/ResolutionDetection.h"
#include "src/configs/GameConfig.h"
#include "src/remote/ContentLoaders.h"
#include "src/services/AdsManager.h"
#include "src/services/SoundsVibroManager.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"

namespace Vellumink::Coloring {

using Struct::GameSessionData;

// Tells the mode from the type of the current manager; with no current manager the answer is
// false, the same as for free mode.
bool GeneralColoringManager::IsByNumbersMode() const {
    return dynamic_cast<ColoringByNumbersManager*>(_currentManager.Get()) != nullptr;
}

void GeneralColoringManager::Awake() {
    _svgRenderer = GetComponent<Engine::PictureRenderer>();
    _colorsModifier = GetComponent<SVGLayersColorsModifier>();
    if (auto* byNumbers = coloringByNumbers.Get()) {
        byNumbers->SetManager(this);
        _currentManager = byNumbers;
    } else {
        Engine::Log::Warning("Coloring by Numbers manager missing, _currentManager is null");
    }
    auto* free = coloringFreeMode.Get();
    if (free)
        free->SetManager(this);
    if (GameSessionData::DefaultColoringMode == Struct::ColoringMode::Free && free && free->uiManager)
        free->uiManager->ShowUi();
    if (auto* c = _colorsModifier.Get(); c && _svgRenderer)
        _svgRenderer->AddModifier(*c);
    // Stays off until LoadPicture has a picture to work on, and ClearPrevData turns it off again.
    if (auto* c = _colorsModifier.Get())
        c->SetEnabled(false);
}

// Leaves GameSessionData::Item non-null, which Init relies on when it dereferences it. When no
// item was chosen, the test ids are used: the item is looked up in the catalogue, and if it is not
// there a bare one is made with just a name and a category.
void GeneralColoringManager::ResolvePicture() {
    if (!GameSessionData::Item) {
        GameSessionData::CollectionId = testCollectionId;
        GameSessionData::CollectionName = "Test";
        std::shared_ptr<Struct::Item> item;
        if (auto items = Struct::Items::Current())
            item = items->FindItem(testCollectionId, testAssetName);
        if (!item) {
            item = std::make_shared<Struct::Item>(testAssetName);
            item->categoryId = testCollectionId;
        }
        GameSessionData::Item = item;
    }
    // Copied into members, which the loading, the progress lookups and the saves then use as their
    // key.
    _collectionId = GameSessionData::CollectionId;
    _collectionName = GameSessionData::CollectionName;
    _itemName = GameSessionData::Item->itemName;
}

void GeneralColoringManager::Start() {
    if (auto* config = Configs::GameConfig::Active())
        config->currentSceneId = Configs::GameConfig::ColoringSceneId;
    if (auto* ads = Core::AdsManager::Current())
        ads->RefreshBanner();
    // Must come before StartColoring, which reads the collection id and item name set here.
    ResolvePicture();
    if (auto* ui = uiManager.Get())
        ui->SetInitValues();
    StartCoroutine(StartColoring());
    SubscribeColoringButtons();
}

// Without a camera nothing is connected, not even the zoom-out button. The button callbacks hold
// references that turn null with their object, so a late click after the camera or the UI is
// destroyed does nothing.
void GeneralColoringManager::SubscribeColoringButtons() {
    auto* camera = touchCamera.Get();
    if (!camera)
        return;
    if (auto* ui = uiManager.Get()) {
        Engine::Ref<GeneralUiManager> uiRef = ui;
        camera->SubscribeZoomButton([uiRef](bool active) {
            if (uiRef)
                uiRef->SetZoomButtonActive(active);
        });
        Engine::Ref<CustomTouchCamera> camRef = camera;
        ui->SubscribeZoomOutButton([camRef] {
            if (camRef)
                camRef->DoZoomOut(nullptr);
        });
    }
    camera->onTap.Add([this](Engine::Vec2 p, float offset) { OnTap(p, offset); }, this);
}

Engine::Task<> GeneralColoringManager::StartColoring() {
    _loaded = false;
    if (auto items = Struct::Items::Current()) {
        // Read before the session can save anything, so it tells whether the item had been
        // finished before this session. ShowGetCoinsDialogIfNeeded depends on that.
        itemWasFinishedEarlier = items->HasFinishedItem(_collectionId, _itemName, GameSessionData::Type());
    }
    bool ok = co_await LoadPicture();
    // After a failed load nothing is initialised and _loaded stays false.
    if (!ok)
        co_return;
    Init();
    if (auto* byNumbers = coloringByNumbers.Get())
        byNumbers->Init();
    if (auto* free = coloringFreeMode.Get())
        free->Init();
    _loaded = true;
}

// Returns true only when everything the session needs is there. A missing store, numbers that fail
// to load or to parse, or a picture that fails to load each end it with false, before the renderer
// is given the picture.
Engine::Task<bool> GeneralColoringManager::LoadPicture() {
    auto* store = Engine::ContentStore::Current();
    if (!store) {
        Engine::Log::Error("Load picture - no content store");
        co_return false;
    }
    Remote::RegisterContentLoaders(*store);
    // Picture and numbers share one key: collection 12 and item "fox" give "12/fox.asset" and
    // "12/fox.txt".
    std::string key = std::to_string(_collectionId) + "/" + _itemName;
    // Requested before the numbers are awaited, so the two loads can overlap; its result is
    // awaited further down.
    auto picture = store->Load<Engine::Vector::VectorPicture>(key + ".asset");
    if (auto* byNumbers = coloringByNumbers.Get()) {
        _numbersHandle = store->Load<std::string>(key + ".txt");
        co_await _numbersHandle;
        if (!_numbersHandle.Succeeded()) {
            Engine::Log::Error("Load numbers - {}: {}", key + ".txt", _numbersHandle.Error());
            co_return false;
        }
        if (!byNumbers->LoadNumbersText(*_numbersHandle.Get(), key + ".txt"))
            co_return false;
    }
    co_await picture;
    if (!picture.Succeeded()) {
        Engine::Log::Error("Load picture - {}: {}", key + ".asset", picture.Error());
        co_return false;
    }
    _svgAssetHandle = picture;
    _picture = picture.Shared();
    // The canvas centre on the world origin, where the camera's limits are centred.
    GetTransform().SetPosition({-_picture->canvas.Center().x, -_picture->canvas.Center().y, 0});
    if (auto* renderer = _svgRenderer.Get())
        renderer->SetPicture(_picture);
    // Listeners get a separate picture holding just the layers after the colourable ones: of 40
    // layers with 35 colourable, those at index 35 to 39. The copying is skipped when nobody
    // listens, and _picture itself is not changed.
    if (!onPictureLoaded.Empty()) {
        auto lines = std::make_shared<Engine::Vector::VectorPicture>();
        lines->canvas = _picture->canvas;
        int n = _picture->ColorableLayerCount();
        for (std::size_t i = static_cast<std::size_t>(n); i < _picture->layers.size(); ++i) {
            lines->layers.push_back(_picture->layers[i]);
        }
        onPictureLoaded.Invoke(lines);
    }
    if (auto* c = _colorsModifier.Get())
        c->SetEnabled(true);
    co_return true;
}

// Needs a successful LoadPicture first, since _picture is dereferenced without a check.
void GeneralColoringManager::Init() {
    float w = _picture->canvas.width, h = _picture->canvas.height;
    if (auto* c = _colorsModifier.Get())
        c->InitColors(_picture->layers);
    if (auto* ui = uiManager.Get())
        ui->ShowUi();
    const auto& item = *GameSessionData::Item;
    if (auto* surround = surroundManager.Get())
        surround->Init(w, h, item);
    if (auto* camera = touchCamera.Get()) {
        // A framing animation left from an earlier finish would otherwise keep moving the camera
        // after Init has placed it.
        camera->KillAnimations();
        camera->Init(uiManager.Get(), {w, h});
    }
    if (auto* preview = previewManager.Get())
        preview->InitCamera(w, h, item.offset);
    if (auto* finish = finishScreenManager.Get()) {
        finish->Init(this);
        finish->InitCamera(w, h, item.offset);
        finish->SetBottomButtonsSizes();
    }
}

// Undoes the shift LoadPicture gives this object. With a 1000 by 800 canvas that starts at 0, 0
// and no other transform, the world origin maps to 500, 400 in the picture.
Engine::Vec2 GeneralColoringManager::WorldToPicture(Engine::Vec2 world) const {
    Engine::Vec3 p = GetTransform().InverseTransformPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

void GeneralColoringManager::OnTap(Engine::Vec2 worldPos, float offset) {
    // The tap is passed on in world coordinates, not picture coordinates; without a current
    // manager it is dropped.
    if (auto* m = _currentManager.Get())
        m->OnTap(worldPos, offset);
}

void GeneralColoringManager::OnEnable() {
    // Registered with this object as owner, which is how OnDisable finds and removes it; otherwise
    // the shared event would go on calling a disabled manager.
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [this](bool isTablet) { UpdateAfterResolutionScreenChanged(isTablet); }, this);
}

void GeneralColoringManager::OnDisable() {
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
}

void GeneralColoringManager::UpdateAfterResolutionScreenChanged(bool) {
    if (auto* camera = touchCamera.Get()) {
        // Running animations head for sizes and positions worked out for the old screen, so they
        // end before the limits are redone.
        camera->KillAnimations();
        camera->UpdateCameraAfterResolutionScreenChanged();
    }
}

void GeneralColoringManager::OnApplicationPause(bool paused) {
    // Saves on the way into the pause, not on the return from it.
    if (paused)
        SaveCurrentData();
}

void GeneralColoringManager::SaveCurrentData() {
    if (auto* m = _currentManager.Get())
        m->SaveCurrentProgress();
}

void GeneralColoringManager::SwitchModes(bool needSaveProgress) {
    auto* byNumbers = coloringByNumbers.Get();
    auto* free = coloringFreeMode.Get();
    if (!byNumbers || !free)
        return;
    // Saved before the switch, while _currentManager is still the mode being left.
    if (needSaveProgress)
        SaveCurrentData();
    // Read once, before either SetModeState call, so both managers, the back texture and the tabs
    // follow the same reading.
    bool wasByNumbers = IsByNumbersMode();
    byNumbers->SetModeState(!wasByNumbers);
    free->SetModeState(wasByNumbers);
    if (auto* surround = surroundManager.Get())
        surround->SetActiveRasterBackTexture(!wasByNumbers);
    if (auto* ui = uiManager.Get()) {
        ui->HideSwitchModesButton();
        // Going to free mode the tabs are always shown. Going back to by-numbers they are shown
        // only while a colour is left to paint: a first available id of 0 or more shows them,
        // while -1 or missing data hides them.
        bool tabsShown =
            wasByNumbers || (byNumbers->Data && byNumbers->Data->GetFirstAvailableColorId() >= 0);
        ui->UpdateTabsView(!wasByNumbers, tabsShown);
    }
}

void GeneralColoringManager::CopyColorsByNumbersToFreeMode() {
    auto* byNumbers = coloringByNumbers.Get();
    auto* free = coloringFreeMode.Get();
    if (byNumbers && free && byNumbers->Data)
        free->CopyByNumbersData(*byNumbers->Data);
}

void GeneralColoringManager::TransferColorsAndSwitch() {
    // The copy comes first, so free mode already has the by-numbers colours when it takes over.
    CopyColorsByNumbersToFreeMode();
    SwitchModes(true);
}

void GeneralColoringManager::FinishLevel() {
    // Saved first, because the coins dialog later looks up the stored progress and needs it to
    // include the last region.
    SaveCurrentData();
    if (auto* ui = uiManager.Get()) {
        ui->SetZoomButtonActive(false);
        ui->HideUi();
    }
    auto* camera = touchCamera.Get();
    // Stops gestures from working against the framing animation started at the end.
    if (camera)
        camera->SetEnabled(false);
    onFinishLevel.Invoke();
    auto* finish = finishScreenManager.Get();
    if (finish)
        finish->StartShowFinishCanvas();
    float y = 0;
    if (finish && usingMandalaFinishScreenManager) {
        if (IsByNumbersMode()) {
            finish->StartFireworks();
            Engine::Ref<FinishScreenManager> finishRef = finish;
            // In by-numbers mode the panel and the coins dialog wait for the replay. The
            // coroutine's handle is kept so that a skip or a new picture can stop it during its
            // opening wait.
            _finishReplay = StartCoroutine(ReproduceColoringAndDoAction([this, finishRef] {
                if (finishRef)
                    finishRef->ShowBottomPanelAndMoveMiddlePanel();
                ShowGetCoinsDialogIfNeeded();
            }));
        } else {
            // There is no automatic replay in free mode: the panel appears at once and the dialog
            // follows after a fixed delay.
            finish->ShowBottomPanelAndMoveMiddlePanelImmediate();
            Engine::Tweens::DelayedCall(ColoringConsts::ShowingFinalScreenTime, [this] {
                ShowGetCoinsDialogIfNeeded();
            })->SetTarget(*this);
        }
        y = finish->GetMiddlePanelAnchoredPosY();
    } else if (finish) {
        y = finish->GetMainImageAnchoredPosY();
    }
    if (!camera || !_picture || !camera->GetCamera())
        return;
    // Frame the finished picture for the finish screen.
    float w = _picture->canvas.width, h = _picture->canvas.height;
    float aspect = camera->GetCamera()->Aspect();
    auto* ui = uiManager.Get();
    float canvasWidth = ui ? ui->finishCanvasWidth : 1080.0f;
    float m = std::min(w, h);
    // On a screen narrower than it is tall the shorter picture side is divided by the aspect: a
    // 1000 by 1000 picture at aspect 0.5 gives 2000, and with a canvas width of 1080 an
    // orthographic size of 2000 * 0.5 * 1080 / 1250 = 864. An aspect of 0 or less falls back to
    // the shorter side and avoids the division.
    float size = std::max(m, aspect > 0 ? m / aspect : m);
    float imageOffset = ui ? ui->GetImageOffset(y) : 0.0f;
    float orthoSize = size * 0.5f * canvasWidth / 1250.0f;
    // The item's own offset applies to portrait pictures alone; square and landscape ones are
    // framed without it.
    float offset = (w < h && GameSessionData::Item) ? GameSessionData::Item->offset : 0.0f;
    if (ui)
        camera->GetCamera()->rect = ui->GetViewportRect();
    camera->AnimateFraming(orthoSize, {0, orthoSize * imageOffset + offset, -10},
                           ColoringConsts::ShowingFinalScreenTime);
}

void GeneralColoringManager::ReproduceColoring() {
    if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayClick();
    auto* finish = finishScreenManager.Get();
    if (finish)
        finish->StopShining();
    // Marks a replay the player asked for. It is set before the replay starts, so that the end
    // callback is what clears it.
    isReproduceColoring = true;
    Engine::Ref<FinishScreenManager> finishRef = finish;
    if (auto* m = _currentManager.Get()) {
        m->ReproduceColoring([this, finishRef] {
            isReproduceColoring = false;
            if (finishRef && finishRef->IsShown())
                finishRef->DoShine();
            // Taken out of the member before it is called, so it runs once even if it leads to
            // another replay.
            if (auto after = std::exchange(_afterReplay, nullptr))
                after();
        });
    }
}

Engine::Task<> GeneralColoringManager::ReproduceColoringAndDoAction(std::function<void()> after) {
    // Kept in a member during the wait, so StopReproduceColoring can take it and run it early. If
    // the member is empty after the wait, someone else has dealt with it and nothing more is done
    // here.
    _pendingFinish = std::move(after);
    co_await Engine::WaitForSeconds{ColoringConsts::ShowingFinalScreenTime};
    auto next = std::exchange(_pendingFinish, nullptr);
    if (!next)
        co_return;
    if (isReproduceColoring) {
        // A replay asked for meanwhile is left to run; what follows waits for its end.
        _afterReplay = std::move(next);
        co_return;
    }
    auto* finish = finishScreenManager.Get();
    if (finish)
        finish->StopShining();
    Engine::Ref<FinishScreenManager> finishRef = finish;
    if (auto* m = _currentManager.Get()) {
        // This replay does not set isReproduceColoring. A stop still reaches it, because
        // StopReproduceColoring forwards to the current manager whenever nothing is pending.
        m->ReproduceColoring([finishRef, next] {
            if (finishRef && finishRef->IsShown())
                finishRef->DoShine();
            if (next)
                next();
        });
    }
}

// Shows the dialog when the current mode's stored progress is exactly 100 and the item was not
// finished before. Setting itemWasFinishedEarlier afterwards keeps it from appearing twice in a
// session; without a dialog callback the flag is left alone.
void GeneralColoringManager::ShowGetCoinsDialogIfNeeded() {
    auto items = Struct::Items::Current();
    if (!items)
        return;
    int progress = IsByNumbersMode() ? items->GetByNumbersModeItemProgress(_collectionId, _itemName)
                                     : items->GetFreeModeItemProgress(_collectionId, _itemName);
    if (progress != 100 || itemWasFinishedEarlier)
        return;
    if (!getCoinsDialog)
        return;
    getCoinsDialog();
    itemWasFinishedEarlier = true;
}

void GeneralColoringManager::StopReproduceColoring() {
    // Remembered before the flag is cleared, since it decides below whether a running replay has
    // to be stopped as well.
    bool replaying = isReproduceColoring;
    isReproduceColoring = false;
    // Skipped before the finish's replay began: it is not started, and what follows it runs.
    if (auto pending = std::exchange(_pendingFinish, nullptr)) {
        StopCoroutine(_finishReplay);
        _finishReplay = 0;
        pending();
        // With no replay under way, dropping the wait was all there was to stop. If the player had
        // started one during the wait, the pending step has now run and the replay itself is
        // stopped below.
        if (!replaying)
            return;
    }
    if (auto* m = _currentManager.Get())
        m->StopReproduceColoring();
}

void GeneralColoringManager::ClearPrevData() {
    if (auto* surround = surroundManager.Get())
        surround->ClearSurrounds();
    if (auto* finish = finishScreenManager.Get())
        finish->HideFinishCanvas();
    // The finish coroutine and both stored callbacks go together; one left behind could open the
    // panel or the coins dialog over the next picture.
    StopCoroutine(_finishReplay);
    _finishReplay = 0;
    _afterReplay = nullptr;
    _pendingFinish = nullptr;
    _svgAssetHandle.Release();
    _numbersHandle.Release();
    if (auto* byNumbers = coloringByNumbers.Get()) {
        byNumbers->ClearPreviousColoring();
        byNumbers->Data.reset();
    }
    if (auto* free = coloringFreeMode.Get()) {
        free->ClearPreviousColoring();
        free->Data.reset();
        free->ClearMeshes();
    }
    if (auto* renderer = _svgRenderer.Get())
        renderer->SetPicture(nullptr);
    _picture.reset();
    if (auto* c = _colorsModifier.Get())
        c->SetEnabled(false);
    _loaded = false;
}

void GeneralColoringManager::StartNewPicture() {
    StartCoroutine(RestartWithNewPictureCo());
}

Engine::Task<> GeneralColoringManager::RestartWithNewPictureCo() {
    co_await Engine::NextFrame{};
    if (auto* byNumbers = coloringByNumbers.Get()) {
        // A new picture begins in by-numbers mode, whichever mode the last one ended in.
        _currentManager = byNumbers;
        byNumbers->UpdateContainers(true);
    }
    if (auto* free = coloringFreeMode.Get()) {
        free->UpdateContainers(false);
        free->ClearPalettes();
    }
    if (auto* ui = uiManager.Get())
        ui->RestartTabs();
    ResolvePicture();
    // Runs as a coroutine of its own, so the camera refresh below does not wait for the load; Init
    // sets the camera up for the new picture once that has finished.
    StartCoroutine(StartColoring());
    if (auto* camera = touchCamera.Get())
        camera->RefreshCamera();
}

void GeneralColoringManager::CompleteGame() {
    // Does nothing in free mode, where the cast gives null.
    if (auto* byNumbers = dynamic_cast<ColoringByNumbersManager*>(_currentManager.Get())) {
        byNumbers->OnCompleteButtonClick();
    }
}

void GeneralColoringManager::OnProgressSaved(int percentage) {
    if (auto items = Struct::Items::Current()) {
        items->SetByNumbersModeProgressOnItem(_collectionId, _itemName, percentage, GameSessionData::Type());
        // Reaching 100 also records the item as finished. itemWasFinishedEarlier keeps the value
        // read at the start of the session, so this save does not suppress the coins dialog.
        if (percentage == 100)
            items->SetItemWasFinished(_collectionId, _itemName, GameSessionData::Type());
    }
    onProgressSaved.Invoke(percentage);
}

void GeneralColoringManager::OnFreeModeProgressSaved(int percentage) {
    // Free mode stores its own percentage and does not mark the item as finished, even at 100.
    if (auto items = Struct::Items::Current())
        items->SetFreeModeProgressOnItem(_collectionId, _itemName, percentage, GameSessionData::Type());
    onProgressSaved.Invoke(percentage);
}

void GeneralColoringManager::OnProgressReset() {
    if (auto items = Struct::Items::Current())
        items->RefreshColoredItem(_collectionId, _itemName);
}

void GeneralColoringManager::OnRefresh() {
    if (auto* ui = uiManager.Get())
        ui->ShowUi();
}

}  // namespace Vellumink::Coloring
