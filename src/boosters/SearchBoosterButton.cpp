/*
 * Extends the tap with a check that the search can find something, and replaces the base's
 * automatic video at zero with an event. The mandala variant subscribes to that event itself and
 * passes the video start either to the offer dialog or straight on.
 */
#include "src/boosters/SearchBoosterButton.h"

#include "src/configs/GameConfig.h"

namespace Vellumink::Boosters {

void SearchBoosterButton::OnClick() {
    if (BoosterCounter() > 0) {
        // With nothing left to find the search only sounds its click, and costs nothing.
        bool finds = !canUse || canUse();
        // canUse was asked before this event because the search it starts may change the answer:
        // the last find would otherwise look like no find and cost nothing.
        onBoosterButtonClickAction.Invoke();
        if (!finds)
            return;
        DecrementCounter();
        Configs::GameConfig::IncrementBoostersUsedAmount();
        return;
    }
    onZeroCountClick.Invoke();
}

void SearchBoosterButton::ShowRewardedVideo() {
    Engine::Ref<SearchBoosterButton> self = this;
    RunRewardedFlow(
        DialogState::Hint,
        [self] {
            if (!self)
                return;
            self->ShowCountView(true);
            self->AddBoosters(1);
        },
        true);
}

void MandalaSearchBoosterButton::Awake() {
    SearchBoosterButton::Awake();
    onZeroCountClick.Add([this] { HandleZeroClick(); }, this);
}

void MandalaSearchBoosterButton::OnClick() {
    if (BoosterCounter() <= 0)
        SceneServices::LogBoosterShopOpen(BoosterName());
    SearchBoosterButton::OnClick();
}

void MandalaSearchBoosterButton::PlayPunchScaleAnimation() {
    // The base animation refreshes the count only at its end; this extra refresh makes the new
    // number the one that swells.
    UpdateBoosterView();
    SearchBoosterButton::PlayPunchScaleAnimation();
}

void MandalaSearchBoosterButton::HandleZeroClick() {
    SceneServices::PlayClick();
    Engine::Ref<MandalaSearchBoosterButton> self = this;
    auto watch = [self] {
        if (self)
            self->ShowRewardedVideo();
    };
    if (showOfferDialog)
        showOfferDialog(Struct::BoosterType::Hint, watch);
    else
        watch();
}

}  // namespace Vellumink::Boosters
