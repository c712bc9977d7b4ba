/*
 * Holds the shared cover and splash screen and lends the cover to code that knows nothing of this
 * class. Awake finds the two managers and installs three hooks in CommonUtils::SceneTransition();
 * callers such as the back key's return to the menu go through those hooks. ShowFirstScene takes
 * cover and splash away and then runs the actions collected until then. Missing parts are
 * tolerated: without a cover, an action that would wait for it runs at once.
 */
#include "src/common/CommonUiManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Common {

void CommonUiManager::Awake() {
    if (!sceneTransition)
        sceneTransition.Reset(GetSceneObject().GetComponentInChildren<SceneTransitionManager>());
    if (!splashScreen)
        splashScreen.Reset(GetSceneObject().GetComponentInChildren<SplashScreenManager>());
    InstallTransition();
}

void CommonUiManager::InstallTransition() {
    // The hooks live in shared state and can be called late, so they hold a Ref and test it
    // instead of using a bare this.
    Engine::Ref<CommonUiManager> self(this);
    auto& t = Utils::CommonUtils::SceneTransition();
    t.hideSharedDialogs = [self] {
        if (self)
            self->HideDialogs();
    };
    // With the manager gone the callback still runs, because it may carry the scene load itself.
    t.cover = [self](std::function<void()> onCovered) {
        if (self)
            self->AnimateTransitionAndDoAction(std::move(onCovered));
        else if (onCovered)
            onCovered();
    };
    t.hideCover = [self] {
        if (self)
            self->HideTransitionImage();
    };
}

// Empties all three hooks; callers test each hook before use and then work without a cover.
void CommonUiManager::OnDestroy() {
    Utils::CommonUtils::SceneTransition() = {};
}

void CommonUiManager::ShowTransitionImage() {
    if (sceneTransition)
        sceneTransition->ShowImageImmediate();
}

void CommonUiManager::HideTransitionImage() {
    if (sceneTransition)
        sceneTransition->ForceHideImage();
}

void CommonUiManager::AnimateTransitionAndDoAction(std::function<void()> action) {
    if (sceneTransition) {
        sceneTransition->ShowImageAndDoAction(std::move(action));
    } else if (action) {
        action();
    }
}

void CommonUiManager::ShowFirstScene() {
    // A hide already running is left alone, since ForceHideImage would start the fade over with
    // its full delay and time.
    if (sceneTransition && !sceneTransition->isHiding)
        sceneTransition->ForceHideImage();
    if (splashScreen)
        splashScreen->HideSplashScreen();
    // The list is taken out before it runs, so an action that registers another one does not
    // disturb this loop; the new one waits for the next call.
    auto actions = std::move(onFirstSceneLoaded);
    onFirstSceneLoaded.clear();
    for (auto& action : actions) {
        if (action)
            action();
    }
}

void CommonUiManager::SetShowFirstSceneAction(std::function<void()> action) {
    onFirstSceneLoaded.push_back(std::move(action));
}

void CommonUiManager::SetSplashScreenCompletedAction(std::function<void()> action) {
    if (splashScreen)
        splashScreen->onAnimationCompleted.push_back(std::move(action));
}

void CommonUiManager::DestroySplashScreen() {
    if (splashScreen)
        GetSceneObject().GetWorld().Destroy(splashScreen->GetSceneObject());
}

void CommonUiManager::HideDialogs() {
    if (rewardedVideoNotLoadedDialog)
        rewardedVideoNotLoadedDialog->HideImmediate();
    if (downloadDialog)
        downloadDialog->HideImmediate();
}

}  // namespace Vellumink::Common
