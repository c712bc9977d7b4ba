#pragma once
// CommonUiManager: the shared user interface of every scene — the splash screen, the
// transition cover and the dialogs any scene can show. It is the cover LoadColoring uses:
// while it lives, CommonUtils::SceneTransition() points at it.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/common/SceneTransitionManager.h"
#include "src/common/ShellSeams.h"
#include "src/common/SplashScreenManager.h"

namespace Vellumink::Common {

class CommonUiManager : public Engine::Component {
public:
    Engine::Ref<SceneTransitionManager> sceneTransition;
    Engine::Ref<SplashScreenManager> splashScreen;
    // Shared dialogs, built by the dialogs folder into the shell's canvas.
    Engine::Ref<DialogSeam> rewardedVideoNotLoadedDialog;
    Engine::Ref<DialogSeam> rewardedVideoDialog;
    Engine::Ref<DialogSeam> coinsDialog;
    Engine::Ref<DialogSeam> downloadDialog;
    Engine::Ref<DialogSeam> updateAvailableDialog;
    std::vector<std::function<void()>> onFirstSceneLoaded;

    void Awake() override;
    void OnDestroy() override;

    void ShowTransitionImage();
    void HideTransitionImage();
    void AnimateTransitionAndDoAction(std::function<void()> action);
    // Hides the cover and the splash, then runs the first-scene actions once.
    void ShowFirstScene();
    void SetShowFirstSceneAction(std::function<void()> action);
    void SetSplashScreenCompletedAction(std::function<void()> action);
    void DestroySplashScreen();
    void HideDialogs();

private:
    void InstallTransition();
};

}  // namespace Vellumink::Common
