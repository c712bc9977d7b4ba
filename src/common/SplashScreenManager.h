#pragma once
// SplashScreenManager: the splash shown from launch until the first scene is ready. It wakes
// fully opaque; hiding it (once) waits delayToZoomTime, fires the "Zoom" trigger of its
// animator, fades the canvas group out over imageHidingTime after imageHidingDelay, and when
// the fade completes sets GameSessionData::MenuWasLoaded, runs onAnimationCompleted and
// destroys its object. Started while the coloring scene is loaded, it hides at once.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
}

namespace Vellumink::Common {

// What an animator of the splash image offers: named triggers.
class SplashAnimator : public Engine::Component {
public:
    virtual void SetTrigger(const std::string& name) = 0;
};

class SplashScreenManager : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> splashCanvasGroup;
    Engine::Ref<SplashAnimator> splashImageAnimator;
    float imageHidingTime = 0.4f;
    float imageHidingDelay = 0.25f;
    float delayToZoomTime = 0.3f;
    std::vector<std::function<void()>> onAnimationCompleted;
    bool isHidden = false;

    void Awake() override;
    void Start() override;

    void HideSplashScreen();

private:
    Engine::Task<> HideSequence();
    void Completed();
};

}  // namespace Vellumink::Common
