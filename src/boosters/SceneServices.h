#pragma once
// SceneServices: what the booster buttons and the coloring frame ask of the app's services
// (sounds, the advertising manager's rewarded videos, analytics) and of the shared
// rewarded-video dialogs. Each call goes to the data controller's current manager (sounds,
// music, advertising, analytics), or does nothing (a rewarded request: not available) where
// there is none; a scene or a test may put its own handler in place of any of them.

#include <functional>
#include <string>

#include "src/struct/CommonStrings.h"

namespace Vellumink::Boosters {

// Which picture and texts a booster's rewarded-video dialogs show.
enum class DialogState { Hint = 0, Brush = 1, Picture = 2 };

struct SceneServices {
    using Action = std::function<void()>;

    std::function<void()> playClick;
    std::function<void()> playMagic;
    // Flips the stored music switch, applies it to the music and returns the new value.
    std::function<bool()> toggleMusic;
    std::function<bool()> isMusicOn;
    std::function<void()> playMusicIfNeeded;
    std::function<void(float seconds)> fadeOutMusic;
    std::function<void()> turnOffMusic;
    std::function<void()> tryShowInterstitial;
    // A rewarded video for a booster: exactly one of the three actions runs, or none.
    std::function<void(const std::string& place, Action onComplete, Action onClosed, Action notLoaded)>
        showRewardedBooster;
    std::function<void(const std::string& collectionName, const std::string& itemName, float progress,
                       int colorId, Struct::BoosterType type)>
        logBoosterUse;
    std::function<void(const std::string& fromWhere)> logBoosterShopOpen;
    // The shared dialogs: "no video available" (it shows a booster's top text) and "the video
    // was closed early" (it can start the video again); by default the app's shared ones.
    std::function<void(DialogState state, Action onVideoComplete, Action onVideoClosed)> showNotLoadedDialog;
    std::function<void(DialogState state, Action onVideoComplete, Action onVideoNotLoaded)> showClosedDialog;

    // The handlers in use; empty ones fall back to the defaults below.
    static SceneServices& Current();
    // Back to the defaults (tests).
    static void Reset();

    static void PlayClick();
    static void PlayMagic();
    static bool ToggleMusic();
    static bool IsMusicOn();
    static void PlayMusicIfNeeded();
    static void FadeOutMusic(float seconds);
    static void TurnOffMusic();
    static void TryShowInterstitial();
    static void ShowRewardedBooster(const std::string& place, Action onComplete, Action onClosed,
                                    Action notLoaded);
    static void LogBoosterUse(const std::string& collectionName, const std::string& itemName, float progress,
                              int colorId, Struct::BoosterType type);
    static void LogBoosterShopOpen(const std::string& fromWhere);
    // False when no such dialog is there to show.
    static bool ShowNotLoadedDialog(DialogState state, Action onVideoComplete, Action onVideoClosed);
    static bool ShowClosedDialog(DialogState state, Action onVideoComplete, Action onVideoNotLoaded);
    static bool HasClosedDialog();
};

}  // namespace Vellumink::Boosters
