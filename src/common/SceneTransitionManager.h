#pragma once
// SceneTransitionManager: the full-screen transition cover. Shown at once (opaque white), or
// faded in before an action runs; faded away with a delay. While shown it blocks input.
// States: hidden (inactive, alpha 0, not blocking) → showing (fading in, blocking) → shown →
// hiding (isHiding, fading out). Showing stops a running hide and the reverse.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Vellumink::Common {

class SceneTransitionManager : public Engine::Component {
public:
    Engine::Ref<Engine::Image> transitionImage;  // taken from the own object at wake-up
    float imageShowingTime = 0.5f;
    float imageHidingTime = 1.0f;
    float imageHidingDelay = 0.0f;
    bool isHiding = false;

    void Awake() override;
    void Start() override;

    void ShowImageImmediate();
    // Fades the cover in over imageShowingTime, then runs the action.
    void ShowImageAndDoAction(std::function<void()> action);
    // Fades the cover out over imageHidingTime after imageHidingDelay.
    void ForceHideImage();
    // Hides only when not already hiding.
    void HideImage();

    bool IsShown() const;

private:
    void FinishHide(bool stoppedEarly);
    void SetAlpha(float alpha);
    void SetBlocking(bool blocking);

    int _hideGeneration = 0;
};

}  // namespace Vellumink::Common
