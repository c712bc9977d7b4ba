/*
 * Offers a rewarded video again after it was closed early, and tells the user when none could be
 * loaded. In the first dialog the main button leads to AdsManager, whose callbacks report
 * completion, show this dialog again or report a missing video, so the offer can repeat until one
 * of the other two outcomes.
 */
#include "src/dialogs/RewardedVideoDialogs.h"

#include "engine/services/Localization.h"
#include "src/services/AdsManager.h"

namespace Vellumink::Dialogs {

void RewardedVideoClosedDialog::SetDialogState(DialogState state) {
    const std::pair<DialogState, Engine::Ref<Engine::SceneObject>*> states[] = {
        {DialogState::Hint, &hintsState},
        {DialogState::Brush, &brushesState},
        {DialogState::Picture, &picturesState}};
    for (auto& [s, object] : states) {
        if (*object)
            (*object)->SetActive(s == state);
    }
}

void RewardedVideoClosedDialog::ShowDialog() {
    // ShowDialog runs again after each early close; without clearing, one click would ask for as
    // many videos as there were showings.
    onRightButtonClick.Clear();
    Engine::Ref<RewardedVideoClosedDialog> self(this);
    onRightButtonClick.Add([self] {
        if (!self)
            return;
        self->CloseDialogInstantly();
        auto* ads = Core::AdsManager::Current();
        if (!ads)
            return;
        ads->ShowRewarded(
            ads->rewardedAdTypeNowShowed,
            [self] {
                if (self && self->onVideoComplete)
                    self->onVideoComplete();
            },
            [self] {
                if (self)
                    self->ShowDialog();
            },
            [self] {
                if (self && self->onVideoNotLoaded)
                    self->onVideoNotLoaded();
            },
            "RewardedVideoClosedDialog");
    });
    DialogManager::ShowDialog();
}

// ShowDialog leaves this text alone, so the last one set stays until another setter runs.
void RewardedVideoNotLoaded::SetTop(const char* key) {
    if (topText)
        topText->text = Engine::Localization::Current().Get(key);
}

void RewardedVideoNotLoaded::SetHintsText() {
    SetTop(BoostersTopKey);
}

void RewardedVideoNotLoaded::SetPicText() {
    SetTop(PictureKey);
}

void RewardedVideoNotLoaded::SetBrushesText() {
    SetTop(BrushKey);
}

void RewardedVideoNotLoaded::ShowDialog() {
    // Handlers added before this call are lost; add them after it.
    onRightButtonClick.Clear();
    DialogManager::ShowDialog();
}

}  // namespace Vellumink::Dialogs
