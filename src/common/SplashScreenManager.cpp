/*
 * Takes the splash from opaque to destroyed along one of two routes, both ending in Completed.
 * Start cuts straight to the end when the coloring scene is already loaded; otherwise
 * HideSplashScreen has to be called and runs the delayed sequence. Both routes set isHidden first,
 * so a later request to hide returns without starting a second sequence.
 */
#include "src/common/SplashScreenManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/common/SceneNames.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Common {

void SplashScreenManager::Awake() {
    if (!splashCanvasGroup)
        splashCanvasGroup.Reset(GetComponent<Engine::CanvasGroup>());
    // Opaque from the first frame (a fade to 1 in no time).
    if (splashCanvasGroup)
        splashCanvasGroup->alpha = 1.0f;
}

void SplashScreenManager::Start() {
    if (!IsSceneLoaded(ColoringSceneName))
        return;
    isHidden = true;
    if (splashCanvasGroup)
        splashCanvasGroup->alpha = 0.0f;
    Completed();
}

void SplashScreenManager::HideSplashScreen() {
    if (isHidden)
        return;
    isHidden = true;
    StartCoroutine(HideSequence());
}

Engine::Task<> SplashScreenManager::HideSequence() {
    co_await Engine::WaitForSeconds{delayToZoomTime};
    if (splashImageAnimator)
        splashImageAnimator->SetTrigger("Zoom");
    if (!splashCanvasGroup) {
        Completed();
        co_return;
    }
    // The tween callbacks hold these references and test them before use, so they do not rely on a
    // raw this while the fade runs.
    Engine::Ref<Engine::CanvasGroup> group = splashCanvasGroup;
    Engine::Ref<SplashScreenManager> self(this);
    Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                       [group](float a) {
                           if (group)
                               group->alpha = a;
                       },
                       0.0f, imageHidingTime)
        ->SetDelay(imageHidingDelay)
        .SetTarget(*group)
        .OnComplete([self] {
            if (self)
                self->Completed();
        });
}

void SplashScreenManager::Completed() {
    Struct::GameSessionData::MenuWasLoaded = true;
    // A copy is walked, so an action may change onAnimationCompleted without disturbing the loop.
    auto actions = onAnimationCompleted;
    for (auto& action : actions) {
        if (action)
            action();
    }
    GetSceneObject().GetWorld().Destroy(GetSceneObject());
}

}  // namespace Vellumink::Common
