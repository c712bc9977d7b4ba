/*
 * Frames the finished picture with a camera, brings the screen in step by step, and handles share,
 * replay export and the next pictures. StartShowFinishCanvas runs a coroutine that resets through
 * RemovePrevData, waits, fades in the groups, fills the grid and starts the sparkle;
 * HideFinishCanvas stops it at whatever stage it is. Init supplies the coloring manager that the
 * mode choice, the grid and sharing read from. SetBottomButtonsSizes has to run before a showing,
 * because RemovePrevData lowers the panel by the height computed there. A derived layout replaces
 * single steps through the virtual methods.
 */
#include "src/coloring/finish/FinishScreenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/Localization.h"
#include "engine/services/Share.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishScreenBottomPanel.h"
#include "src/coloring/finish/FinishScreenItemManager.h"
#include "src/coloring/finish/FinishTweens.h"
#include "src/coloring/finish/ReplayExport.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManager.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/RateUsUtils.h"
#include "src/services/SoundsVibroManager.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Item.h"
#include "src/struct/Items.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Coloring {

using namespace Engine;
using Struct::GameSessionData;

void FinishScreenManager::Awake() {
    TakeShineStart();
}

// Called from Awake, and again from SetShineStart and DoShine in case the shine was assigned
// later. Once the transform is found it returns early, so a position or colour left behind by a
// sweep is not taken for the start.
void FinishScreenManager::TakeShineStart() {
    auto* s = shine.Get();
    if (!s || _shineTransform)
        return;
    _shineTransform = s->GetComponent<RectTransform>();
    if (auto* rt = _shineTransform.Get())
        _initShinePosition = rt->anchoredPosition;
    _initShineColor = s->color;
}

// Without a manager the by-numbers panel counts as the active one, the list of next pictures is
// empty and both share methods give up early.
void FinishScreenManager::Init(GeneralColoringManager* manager) {
    _manager = manager;
}

void FinishScreenManager::OnEnable() {
    // The value passed in is ignored because SetBottomButtonsSizes reads currentOffset itself. The
    // lambda holds a plain this, so OnDisable has to remove it by the same owner.
    if (auto* config = Configs::GameConfig::Active())
        config->onOffsetChange.Add([this](float) { SetBottomButtonsSizes(); }, this);
}

void FinishScreenManager::OnDisable() {
    if (auto* config = Configs::GameConfig::Active())
        config->onOffsetChange.RemoveOwner(this);
}

void FinishScreenManager::InitCamera(float width, float height, float offset) {
    auto* camera = finishCamera.Get();
    if (!camera)
        return;
    float side = std::min(width, height);
    // An orthographic size is half the height of the view, so the view is as tall as the picture's
    // shorter side: a picture of 1000 by 800 gives 400, and its effects are scaled by 80.
    camera->orthographicSize = side * 0.5f;
    // Has to come before SetOffset, which picks its axis from IsVertical. A square picture counts
    // as not vertical.
    SetIsVertical(width < height);
    SetOffset(offset);
    // The effects were made for a picture of about ten units.
    if (auto* e = effects.Get())
        e->GetTransform().SetLocalScale({side / 10, side / 10, 1});
}

void FinishScreenManager::SetOffset(float offset) {
    auto* camera = finishCamera.Get();
    if (!camera)
        return;
    // The offset shifts the camera along the picture's longer side: y for a vertical picture, x
    // otherwise.
    Vec3 p = IsVertical() ? Vec3{0, offset, -20} : Vec3{offset, 0, -20};
    camera->GetTransform().SetPosition(p);
}

Vec2 FinishScreenManager::CanvasSize() {
    // At least 1, so that a screen reporting no width does not cause a division by zero. A screen
    // of 1440 by 2560 gives a canvas of 1080 by 1920.
    float w = static_cast<float>(std::max(Screen::Width(), 1));
    float h = static_cast<float>(std::max(Screen::Height(), 1));
    return {1080, 1080 * h / w};
}

void FinishScreenManager::SetShineStart(Vec2 from, Vec2 to) {
    // Taking the start first sets _shineTransform, so with a shine assigned the later call in
    // DoShine returns early and keeps the position given here.
    TakeShineStart();
    _initShinePosition = from;
    shineEndPosition = to;
}

void FinishScreenManager::SetBottomButtonsSizes() {
    Vec2 canvasSize = CanvasSize();
    if (layout)
        layout(canvasSize);
    float canvasHeight = canvasSize.y;
    // Half the canvas less the frame offset: 1920 high with an offset of 63 gives 897.
    // RemovePrevData uses the same value to move the panel out of view.
    _panelHeight = canvasHeight * 0.5f - frameOffset;
    if (auto* panel = bottomPanel.Get())
        panel->sizeDelta = {0, _panelHeight};
    float offset = 0;
    if (auto* config = Configs::GameConfig::Active())
        offset = config->currentOffset;
    // Both panels are sized, not just the active one, so either is ready when the mode changes.
    for (auto* p : {byNumbersPanel.Get(), freeModePanel.Get()}) {
        if (p)
            p->SetBottomButtonsSizes(canvasHeight, offset);
    }
}

void FinishScreenManager::StartShowFinishCanvas() {
    // Ends a showing still in progress, so that two coroutines never fade the same groups or fill
    // the grid twice.
    StopCoroutine(_showing);
    _showing = StartCoroutine(ShowFinishCanvas());
}

void FinishScreenManager::StartFireworks() {
    StartCoroutine(DoFireworks());
}

Task<> FinishScreenManager::ShowFinishCanvas() {
    // Comes first because it ends old tweens and sets every alpha to 0; the fades below start from
    // there. The call is virtual, so a derived layout resets its own parts here too.
    RemovePrevData();
    if (auto* c = finishCanvas.Get())
        c->GetSceneObject().SetActive(true);
    _shown = true;
    if (auto* camera = finishCamera.Get())
        camera->SetEnabled(true);
    // The framed picture replaces the scene's view at once, so nothing of the reframing (a
    // cropped picture, the band the palette leaves) shows.
    if (auto* g = pictureGroup.Get())
        FinishTweens::FadeGroup(*g, 1, GroupsFadeTime);
    // RemovePrevData made the image transparent. It becomes opaque at once, and what is seen
    // fading is the alpha of its group.
    if (auto* image = imageTransform ? imageTransform->GetComponent<RawImage>() : nullptr)
        image->color = Color::White();
    co_await WaitForSeconds{ColoringConsts::ShowingFinalScreenTime};
    for (auto& ref : groups) {
        auto* g = ref.Get();
        if (!g)
            continue;
        // The callback runs after the fade, when the group may be gone, so it holds a Ref and
        // tests it. Presses are let in only then, not while the group is still half transparent.
        Ref<CanvasGroup> group = g;
        FinishTweens::FadeGroup(*g, 1, GroupsFadeTime)->OnComplete([group] {
            if (group) {
                group->interactable = true;
                group->blocksRaycasts = true;
            }
        });
    }
    ShowNextPictures();
    if (!IsPanelLayout()) {
        if (auto* panel = bottomPanel.Get())
            FinishTweens::MoveAnchored(*panel, {0, 0}, BottomPanelSlideTime)
                ->SetDelay(ColoringConsts::ShowingFinalScreenTime * 1.3f);
    }
    DoShine();
    if (!IsPanelLayout()) {
        for (auto& s : stars) {
            if (s)
                s->Play();
        }
    }
    // Listeners are told when the fades and the panel slide have been started, not when they have
    // ended.
    onFinishScreenShowed.Invoke();
}

FinishScreenBottomPanel* FinishScreenManager::ActivePanel() const {
    bool byNumbers = !_manager || _manager->IsByNumbersMode();
    return byNumbers ? byNumbersPanel.Get() : freeModePanel.Get();
}

void FinishScreenManager::ShowNextPictures() {
    // Without a cell template nothing is touched, not even which of the two panels is active.
    if (!finishScreenItemTemplate)
        return;
    std::vector<Struct::ItemToSave> next;
    if (auto* game = Core::GameManager::Instance(); game && _manager)
        next = game->GetNextItems(_manager->CollectionId(), _manager->ItemName());
    auto* active = ActivePanel();
    for (auto* p : {byNumbersPanel.Get(), freeModePanel.Get()}) {
        if (p)
            p->GetSceneObject().SetActive(p == active);
    }
    // With nothing to offer, the next-pictures part is switched off in both panels. Otherwise only
    // the active panel gets it, and the other stays inactive.
    if (next.empty()) {
        for (auto* p : {byNumbersPanel.Get(), freeModePanel.Get()}) {
            if (p)
                p->DisableNextPics();
        }
        return;
    }
    if (active) {
        active->EnableNextPics();
        SetNextPics(*active, next);
    }
}

void FinishScreenManager::SetNextPics(FinishScreenBottomPanel& panel,
                                      const std::vector<Struct::ItemToSave>& picIds) {
    auto* grid = panel.nextPicturesParent.Get();
    if (!grid || !finishScreenItemTemplate)
        return;
    auto& world = GetSceneObject().GetWorld();
    for (const auto& pic : picIds) {
        auto& cell = world.Instantiate(finishScreenItemTemplate, &grid->GetSceneObject(), "NextPicture");
        auto* item = cell.GetComponent<FinishScreenItemManager>();
        if (!item)
            continue;
        // The press comes long after picIds is gone, so the callback keeps its own id and name.
        // The Ref turns a press into nothing once this screen no longer exists.
        Ref<FinishScreenManager> self = this;
        std::int32_t id = pic.collectionId;
        std::string name = pic.itemName;
        item->SetItem(id, name, [self, id, name] {
            if (self)
                self->StartNewPic(id, name);
        });
    }
    // Runs once after the loop, when all the cells are in the grid.
    panel.ArrangeNextPics();
}

void FinishScreenManager::StartNewPic(std::int32_t collectionId, const std::string& itemName) {
    auto* manager = _manager.Get();
    if (!manager)
        return;
    // A replay still running ends before anything else changes.
    manager->isReproduceColoring = false;
    if (auto* current = manager->CurrentManager())
        current->StopReproduceColoring();
    Ref<GeneralColoringManager> ref = manager;
    // May run later, under the transition's cover, so it owns a copy of the name and checks the
    // manager again. The session data is filled in before StartNewPicture, which takes no
    // arguments.
    auto start = [ref, collectionId, itemName] {
        if (!ref)
            return;
        ref->ClearPrevData();
        GameSessionData::CollectionId = collectionId;
        auto items = Struct::Items::Current();
        GameSessionData::CollectionName =
            items ? items->GetCollectionName(collectionId) : std::to_string(collectionId);
        auto item = items ? items->FindItem(collectionId, itemName) : nullptr;
        // An item the catalogue does not know, or a missing catalogue, still starts: a new item is
        // built from the name and the collection id.
        if (!item) {
            item = std::make_shared<Struct::Item>(itemName);
            item->categoryId = collectionId;
        }
        GameSessionData::Item = item;
        ref->StartNewPicture();
        if (auto* analytics = Core::AnalyticsManager::Current()) {
            analytics->LogItemStart(GameSessionData::CollectionName, itemName, item->type(),
                                    "PreviewInFinish");
        }
    };
    auto& transition = Utils::CommonUtils::SceneTransition();
    // With a cover, the switch happens in its callback and the cover is taken away afterwards.
    // With none, the picture starts at once.
    if (transition.cover) {
        auto hide = transition.hideCover;
        transition.cover([start, hide] {
            start();
            if (hide)
                hide();
        });
    } else {
        start();
    }
}

void FinishScreenManager::SetGroupsInteractable(bool state) {
    for (auto& ref : groups) {
        if (auto* g = ref.Get()) {
            g->interactable = state;
            g->blocksRaycasts = state;
        }
    }
}

void FinishScreenManager::RemovePrevData() {
    if (_shineSequence)
        _shineSequence->Kill();
    _shineSequence.reset();
    SetGroupsInteractable(false);
    if (auto* image = imageTransform ? imageTransform->GetComponent<RawImage>() : nullptr)
        image->color = {1, 1, 1, 0};
    for (auto* p : {byNumbersPanel.Get(), freeModePanel.Get()}) {
        if (p)
            p->ClearNextPics();
    }
    for (auto& ref : groups) {
        if (auto* g = ref.Get()) {
            // The kill comes before the write, or a fade still running would set its own alpha
            // over the 0 on its next step.
            Tweens::Kill(g);
            g->alpha = 0;
        }
    }
    if (auto* g = pictureGroup.Get()) {
        Tweens::Kill(g);
        g->alpha = 0;
    }
    if (auto* panel = bottomPanel.Get(); panel && !IsPanelLayout()) {
        Tweens::Kill(panel);
        // Lowered by its full height, for example to y = -897, so that ShowFinishCanvas can slide
        // it up to 0. The panel layout leaves it in place.
        panel->anchoredPosition = {0, -_panelHeight};
    }
}

Task<> FinishScreenManager::DoFireworks() {
    // The base layout has no fireworks. The single wait is what makes this function a coroutine,
    // as its return type needs.
    co_await NextFrame{};
}

float FinishScreenManager::GetMainImageAnchoredPosY() const {
    return imageTransform ? imageTransform->anchoredPosition.y : 0;
}

bool FinishScreenManager::HideFinishCanvas() {
    bool was = _shown;
    _shown = false;
    // Stopping the coroutine keeps a showing that is still waiting from bringing in the groups and
    // stars after the screen is hidden. A second call in a row returns false.
    StopCoroutine(_showing);
    _showing = 0;
    if (auto* c = finishCanvas.Get())
        c->GetSceneObject().SetActive(false);
    if (auto* camera = finishCamera.Get())
        camera->SetEnabled(false);
    for (auto& s : stars) {
        if (s)
            s->Stop();
    }
    StopShining();
    return was;
}

float FinishScreenManager::RandomRange(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(_random);
}

void FinishScreenManager::DoShine() {
    auto* s = shine.Get();
    if (!s)
        return;
    TakeShineStart();
    auto* rt = _shineTransform.Get();
    if (!rt)
        return;
    if (_shineSequence)
        _shineSequence->Kill();
    // The last sweep ended elsewhere and nearly transparent, and StopShining fades to 0, so each
    // round puts back both position and colour.
    rt->anchoredPosition = _initShinePosition;
    s->color = _initShineColor;
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(RandomRange(1.5f, 2.5f));
    sequence->Append(FinishTweens::MoveAnchored(*rt, shineEndPosition, ShineMoveTime));
    sequence->Join(FinishTweens::FadeGraphic(*s, ShineEndAlpha, ShineMoveTime));
    sequence->AppendInterval(RandomRange(5.0f, 9.0f));
    Ref<FinishScreenManager> self = this;
    sequence->OnComplete([self] {
        if (self)
            self->DoShine();
    });
    sequence->SetTarget(*this);
    _shineSequence = sequence;
}

void FinishScreenManager::StopShining() {
    if (_shineSequence)
        _shineSequence->Kill();
    _shineSequence.reset();
    // This fade is a tween of its own, outside the sequence, so IsShining is already false while
    // the sparkle fades out.
    if (auto* s = shine.Get())
        FinishTweens::FadeGraphic(*s, 0, ShineFadeOutTime);
}

namespace {

// The localized name replaces the built-in one only when an application runs and has that key.
// With no active config the link stays empty and the text ends after the colon.
std::string ShareText() {
    std::string appName = "Vellumink";
    if (Application::HasCurrent() && Localization::Current().Has("AppNameAndroid"))
        appName = Localization::Current().Get("AppNameAndroid");
    std::string link;
    if (auto* config = Configs::GameConfig::Active())
        link = config->appData.SharingLink();
    return appName + ": " + link;
}

}  // namespace

std::filesystem::path FinishScreenManager::ShareReplay() {
    if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayClick();
    auto* manager = _manager.Get();
    auto* byNumbers = manager ? manager->coloringByNumbers.Get() : nullptr;
    auto* preview = manager ? manager->GetPreviewManager() : nullptr;
    // byNumbers is only set when manager is, so the last test can use manager without checking it
    // again.
    if (!byNumbers || !preview || !byNumbers->frontMeshesManager || !byNumbers->Data ||
        !manager->IsByNumbersMode()) {
        Log::Warning("Share replay - only a by-numbers picture can be replayed");
        return {};
    }
    // The export moves the overlays: a running replay ends first.
    if (manager->isReproduceColoring)
        manager->StopReproduceColoring();
    auto animation =
        ExportReplay(*preview, *byNumbers->frontMeshesManager, byNumbers->Data->PreservationData());
    if (!animation) {
        Log::Error("{}", animation.error);
        return {};
    }
    auto path = DataFolder::Root() / "replay.webp";
    // The file is written first, and a failed write shares nothing. Without a running application
    // the file is still made and its path returned.
    if (auto written = Files::WriteText(path, animation.value.bytes); !written) {
        Log::Error("Share replay - {}: {}", path.string(), written.error);
        return {};
    }
    Log::Info("Share replay - {} frames, {} ms, {} bytes", animation.value.frames, animation.value.durationMs,
              animation.value.bytes.size());
    if (Application::HasCurrent())
        Engine::Share::Current().ShareImage(animation.value.bytes, ShareText(), "webp");
    return path;
}

void FinishScreenManager::Share() {
    if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayClick();
    std::string text = ShareText();
    Log::Info("MainText {}", text);
    auto* preview = _manager ? _manager->GetPreviewManager() : nullptr;
    if (!preview) {
        Log::Error("Share - no preview manager");
        return;
    }
    auto png = preview->MakeShareImage();
    // A failed image returns here, before the analytics call, so it is not counted as a share.
    if (!png) {
        Log::Error("Share - {}", png.error);
        return;
    }
    if (Application::HasCurrent())
        Engine::Share::Current().ShareImage(png.value, text);
    if (auto* analytics = Core::AnalyticsManager::Current(); analytics && _manager)
        analytics->LogShared(_manager->CollectionName(), _manager->ItemName());
}

void FinishScreenManager::TryShowReviewDialog() {
    if (Application::HasCurrent())
        Core::ReviewRequester::RequestIfDue(reviewFlow);
}

float FinishScreenManager::GetScale() const {
    auto* scaler = finishCanvas ? finishCanvas->GetComponent<CanvasScaler>() : nullptr;
    auto* image = imageTransform.Get();
    // Applies only when the canvas scales by width, compared with a small margin because the match
    // value is a float. An image 720 wide gives 2; a width of 0 is kept out of the division and
    // gives 1.
    if (scaler && image && scaler->matchWidthOrHeight < 0.0001f && image->sizeDelta.x > 0)
        return 1440.0f / image->sizeDelta.x;
    return 1;
}

}  // namespace Vellumink::Coloring
