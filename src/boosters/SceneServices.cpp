/*
 * Answers requests in a fixed order: a handler set in Current() wins, then the app's current
 * manager or shared dialog is used, and where neither exists the call falls back to a stored
 * setting, a callback, a false result or nothing. Handlers and managers are looked up at each
 * call, so one that is set or removed while a scene runs counts from the next call on. The dialogs
 * are shared between boosters, so their text and callbacks are set anew before each showing.
 */
#include "src/boosters/SceneServices.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "src/common/CommonUiManager.h"
#include "src/core/GameManagerCore.h"
#include "src/dialogs/RewardedVideoDialogs.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/MusicManager.h"
#include "src/services/SoundsVibroManager.h"

namespace Vellumink::Boosters {

namespace {

// The app's shared rewarded-video dialogs, held by the shared UI of the data controller.
template <class D>
D* SharedDialog(Engine::Ref<Common::DialogSeam> Common::CommonUiManager::*field) {
    auto* core = Core::GameManagerCore::Instance();
    auto* ui = core ? core->uiManager.Get() : nullptr;
    // The member pointer selects the dialog's field. The result is null when there is no core, no
    // UI manager, an empty field or a dialog of another type, so callers need a single check.
    return ui ? dynamic_cast<D*>(((*ui).*field).Get()) : nullptr;
}

Dialogs::RewardedVideoNotLoaded* NotLoadedDialog() {
    return SharedDialog<Dialogs::RewardedVideoNotLoaded>(
        &Common::CommonUiManager::rewardedVideoNotLoadedDialog);
}

Dialogs::RewardedVideoClosedDialog* ClosedDialog() {
    return SharedDialog<Dialogs::RewardedVideoClosedDialog>(&Common::CommonUiManager::rewardedVideoDialog);
}

}  // namespace

SceneServices& SceneServices::Current() {
    static SceneServices services;
    return services;
}

void SceneServices::Reset() {
    // Assigning a fresh value empties every handler in place, so references obtained from
    // Current() still refer to the same object.
    Current() = {};
}

void SceneServices::PlayClick() {
    if (auto& f = Current().playClick)
        f();
    else if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayClick();
}

void SceneServices::PlayMagic() {
    if (auto& f = Current().playMagic)
        f();
    else if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayMagic();
}

bool SceneServices::IsMusicOn() {
    if (auto& f = Current().isMusicOn)
        return f();
    // A manager without a config cannot tell the state, so it is passed over in favour of the
    // stored key.
    if (auto* music = Core::MusicManager::Current(); music && music->config)
        return music->config->musicOn;
    // A missing key reads as 1, so music counts as on until something else is stored.
    return Engine::Preferences::Shared().GetInt(Struct::CommonStrings::MusicKey, 1) == 1;
}

bool SceneServices::ToggleMusic() {
    if (auto& f = Current().toggleMusic)
        return f();
    if (auto* music = Core::MusicManager::Current(); music && music->config) {
        bool on = music->config->ToggleMusic();
        // The config has already flipped its switch; the manager receives the resulting value
        // rather than flipping by itself, so both end up with the same state.
        music->ToggleMusic(on);
        return on;
    }
    // With no usable manager only the stored key changes. On a fresh store IsMusicOn gives true,
    // so the first toggle stores 0 and returns false.
    bool on = !IsMusicOn();
    Engine::Preferences::Shared().SetInt(Struct::CommonStrings::MusicKey, on ? 1 : 0);
    return on;
}

void SceneServices::PlayMusicIfNeeded() {
    if (auto& f = Current().playMusicIfNeeded)
        f();
    else if (auto* music = Core::MusicManager::Current())
        music->PlayMusicClipIfNeeded();
}

void SceneServices::FadeOutMusic(float seconds) {
    if (auto& f = Current().fadeOutMusic)
        f(seconds);
    else if (auto* music = Core::MusicManager::Current())
        music->StartFadeOutMusic(seconds);
}

// The defaults set the state instead of flipping it, so a repeated call leaves the music off.
void SceneServices::TurnOffMusic() {
    if (auto& f = Current().turnOffMusic) {
        f();
        return;
    }
    if (auto* music = Core::MusicManager::Current()) {
        music->ToggleMusic(false);
        return;
    }
    Engine::Preferences::Shared().SetInt(Struct::CommonStrings::MusicKey, 0);
}

void SceneServices::TryShowInterstitial() {
    if (auto& f = Current().tryShowInterstitial)
        f();
    else if (auto* ads = Core::AdsManager::Current())
        ads->TryShowInterstitial();
}

void SceneServices::ShowRewardedBooster(const std::string& place, Action onComplete, Action onClosed,
                                        Action notLoaded) {
    if (auto& f = Current().showRewardedBooster) {
        // The actions are moved away here, so the return below must stay: falling through would
        // hand empty callbacks to the manager.
        f(place, std::move(onComplete), std::move(onClosed), std::move(notLoaded));
        return;
    }
    if (auto* ads = Core::AdsManager::Current()) {
        ads->ShowRewarded(Core::RewardedAdType::GetBooster, std::move(onComplete), std::move(onClosed),
                          std::move(notLoaded), place);
        return;
    }
    // No advertising manager is treated like no available video. The callback runs before this
    // call returns, so the caller must be ready for it at once.
    if (notLoaded)
        notLoaded();
}

void SceneServices::LogBoosterUse(const std::string& collectionName, const std::string& itemName,
                                  float progress, int colorId, Struct::BoosterType type) {
    if (auto& f = Current().logBoosterUse)
        f(collectionName, itemName, progress, colorId, type);
    else if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogBoosterUse(collectionName, itemName, progress, colorId, type);
}

void SceneServices::LogBoosterShopOpen(const std::string& fromWhere) {
    if (auto& f = Current().logBoosterShopOpen)
        f(fromWhere);
    else if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogBoosterShopOpen(fromWhere);
}

bool SceneServices::ShowNotLoadedDialog(DialogState state, Action onVideoComplete, Action onVideoClosed) {
    if (auto& f = Current().showNotLoadedDialog) {
        f(state, std::move(onVideoComplete), std::move(onVideoClosed));
        return true;
    }
    auto* dialog = NotLoadedDialog();
    if (!dialog) {
        Engine::Log::Warning("Rewarded video not available; no dialog to say so");
        return false;
    }
    // Hint has no branch of its own: a state other than Brush and Picture gets the hints text.
    if (state == DialogState::Brush)
        dialog->SetBrushesText();
    else if (state == DialogState::Picture)
        dialog->SetPicText();
    else
        dialog->SetHintsText();
    // Both callbacks are replaced before the dialog opens, since it may still hold those of an
    // earlier booster.
    dialog->onVideoComplete = std::move(onVideoComplete);
    dialog->onVideoClosed = std::move(onVideoClosed);
    dialog->ShowDialog();
    return true;
}

bool SceneServices::ShowClosedDialog(DialogState state, Action onVideoComplete, Action onVideoNotLoaded) {
    if (auto& f = Current().showClosedDialog) {
        f(state, std::move(onVideoComplete), std::move(onVideoNotLoaded));
        return true;
    }
    auto* dialog = ClosedDialog();
    if (!dialog)
        return false;
    // The cast carries over only the number, so the dialog's own enum must keep Hint, Brush and
    // Picture at 0, 1 and 2, as in DialogState.
    dialog->SetDialogState(static_cast<Dialogs::RewardedVideoClosedDialog::DialogState>(state));
    dialog->onVideoComplete = std::move(onVideoComplete);
    dialog->onVideoNotLoaded = std::move(onVideoNotLoaded);
    dialog->ShowDialog();
    return true;
}

// This tests the same two sources that ShowClosedDialog uses, so RunRewardedFlow can learn the
// outcome without opening anything. Keep the two in step.
bool SceneServices::HasClosedDialog() {
    return static_cast<bool>(Current().showClosedDialog) || ClosedDialog() != nullptr;
}

}  // namespace Vellumink::Boosters
