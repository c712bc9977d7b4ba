#pragma once
// The search booster's buttons. SearchBoosterButton uses a booster when the scene's search
// has something to find (canUse), raises the use event (the search) and counts the use; at
// zero it raises onZeroCountClick, which the scene binds to ShowRewardedVideo or to the offer
// dialog. MandalaSearchBoosterButton, the variant on the mandala layout, opens the booster
// offer dialog at zero itself (HandleZeroClick) and logs the opening.

#include <functional>

#include "src/boosters/BoosterButton.h"

namespace Vellumink::Boosters {

class SearchBoosterButton : public BoosterButton {
public:
    // False when a search would find nothing: the tap then uses no booster.
    std::function<bool()> canUse;

    SearchBoosterButton() { boosterType = Struct::BoosterType::Hint; }
    void OnClick() override;
    virtual void ShowRewardedVideo();
};

class MandalaSearchBoosterButton : public SearchBoosterButton {
public:
    // The booster offer dialog: shows the booster's picture, its main button runs the action.
    std::function<void(Struct::BoosterType kind, std::function<void()> mainAction)> showOfferDialog;

    void Awake() override;
    void OnClick() override;
    void PlayPunchScaleAnimation() override;
    void HandleZeroClick();
};

}  // namespace Vellumink::Boosters
