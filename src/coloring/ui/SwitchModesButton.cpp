/*
 * Routes a tap by whether free mode is unlocked for the picture and whether a booster is left. On
 * a locked picture the path runs from OnClick through the start dialog to SwitchModes, which pays
 * in DecrementBoostersCount and only then has the manager carry the colours over. At zero
 * boosters, onZeroCountClick leads to the offer and the rewarded video, whose reward adds a
 * booster and rejoins the path at the start dialog. Without a start or offer dialog, its action
 * runs directly.
 */
#include "src/coloring/ui/SwitchModesButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Coloring {

using Boosters::SceneServices;
using Struct::GameSessionData;

void SwitchModesButton::Awake() {
    BoosterButton::Awake();
    onZeroCountClick.Add([this] { HandleZeroClick(); }, this);
}

void SwitchModesButton::UpdateBoosterView() {
    if (Utils::CommonUtils::IsFreeModeUnlocked()) {
        ShowCountView(true);
        // Hidden after ShowCountView, so that call cannot bring the counter panel back.
        if (auto* counter = counterPanel.Get())
            counter->GetSceneObject().SetActive(false);
        return;
    }
    BoosterButton::UpdateBoosterView();
}

void SwitchModesButton::ShowStartFreeModeDialog() {
    if (showStartFreeModeDialog)
        showStartFreeModeDialog();
    else
        SwitchModes();
}

void SwitchModesButton::OnClick() {
    SceneServices::PlayClick();
    if (Utils::CommonUtils::IsFreeModeUnlocked()) {
        auto* manager = coloringManager.Get();
        // On an unlocked picture the tap costs nothing: by-numbers mode asks through the
        // save-progress dialog, while free mode goes straight back to by-numbers.
        if (manager && manager->IsByNumbersMode()) {
            if (showSaveProgressDialog)
                showSaveProgressDialog();
            if (hideStartFreeModeDialog)
                hideStartFreeModeDialog();
        } else if (manager) {
            manager->SwitchModes(true);
        }
        return;
    }
    if (BoosterCounter() >= 1) {
        ShowStartFreeModeDialog();
        return;
    }
    SceneServices::LogBoosterShopOpen(BoosterName());
    onZeroCountClick.Invoke();
}

bool SwitchModesButton::DecrementBoostersCount() {
    // Already unlocked counts as paid, so confirming a second time takes no further booster.
    if (Utils::CommonUtils::IsFreeModeUnlocked())
        return true;
    if (BoosterCounter() <= 0)
        return false;
    // The unlock is recorded and saved before the booster is taken.
    if (auto root = Struct::Items::Current(); root && GameSessionData::Item) {
        root->SetItemFreeModeUnlocked(GameSessionData::CollectionId, GameSessionData::Item->itemName,
                                      GameSessionData::Type());
        root->SaveColoredData();
    }
    DecrementCounter();
    UpdateBoosterView();
    std::string itemName = GameSessionData::Item ? GameSessionData::Item->itemName : std::string();
    SceneServices::LogBoosterUse(GameSessionData::CollectionName, itemName, 0, 0, Struct::BoosterType::Brush);
    return true;
}

void SwitchModesButton::SwitchModes() {
    // With no booster left on a locked picture this stops everything: no colours are carried over
    // and the dialog stays open.
    if (!DecrementBoostersCount())
        return;
    if (auto* manager = coloringManager.Get())
        manager->TransferColorsAndSwitch();
    if (hideStartFreeModeDialog)
        hideStartFreeModeDialog();
}

void SwitchModesButton::ShowRewardedVideo() {
    Engine::Ref<SwitchModesButton> self = this;
    RunRewardedFlow(
        Boosters::DialogState::Brush,
        [self] {
            if (!self)
                return;
            // The booster must be added before the dialog step, which may call SwitchModes
            // directly: from zero the count goes to 1, and the switch brings it back to 0.
            self->AddBoosters(1);
            self->UpdateBoosterView();
            self->ShowStartFreeModeDialog();
        },
        false);
}

void SwitchModesButton::HandleZeroClick() {
    SceneServices::PlayClick();
    Engine::Ref<SwitchModesButton> self = this;
    auto watch = [self] {
        if (self)
            self->ShowRewardedVideo();
    };
    // The offer dialog receives the video as its main action, so nothing plays until that action
    // is run.
    if (showOfferDialog)
        showOfferDialog(Struct::BoosterType::Brush, watch);
    else
        watch();
}

void SwitchModesButton::PlayPunchScaleAnimation() {
    // Refreshed first, so the animation plays on the current count.
    UpdateBoosterView();
    BoosterButton::PlayPunchScaleAnimation();
}

}  // namespace Vellumink::Coloring
