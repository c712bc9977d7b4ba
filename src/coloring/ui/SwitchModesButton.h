#pragma once
// SwitchModesButton: the mode-switch booster. On a picture whose free mode is locked, a tap
// offers to unlock it for one booster (the start-free-mode dialog), and its confirmation pays,
// carries the by-numbers colours over and switches. Once unlocked the switch is free, and the
// button shows neither count nor badge (the scene then shows the mode tabs instead). At zero
// it opens the booster offer dialog, whose main button starts a rewarded video.

#include <functional>

#include "src/boosters/BoosterButton.h"

namespace Vellumink::Coloring {

class GeneralColoringManager;

class SwitchModesButton : public Boosters::BoosterButton {
public:
    Engine::Ref<GeneralColoringManager> coloringManager;
    // The start-free-mode dialog: shown to confirm the unlock, whose confirm button the scene
    // binds to SwitchModes. A scene without it confirms at once.
    std::function<void()> showStartFreeModeDialog;
    std::function<void()> hideStartFreeModeDialog;
    // The save-progress dialog: how free mode is entered on an unlocked picture.
    std::function<void()> showSaveProgressDialog;
    // The booster offer dialog: shows the booster's picture; its main button runs the action.
    std::function<void(Struct::BoosterType kind, std::function<void()> mainAction)> showOfferDialog;

    SwitchModesButton() { boosterType = Struct::BoosterType::Brush; }

    void Awake() override;
    void OnClick() override;
    void UpdateBoosterView() override;
    void PlayPunchScaleAnimation() override;

    void ShowRewardedVideo();
    // The start-free-mode dialog's confirmation.
    void SwitchModes();
    // Pays for the switch: true when free mode is (now) unlocked for the picture.
    bool DecrementBoostersCount();
    void HandleZeroClick();

private:
    void ShowStartFreeModeDialog();
};

}  // namespace Vellumink::Coloring
