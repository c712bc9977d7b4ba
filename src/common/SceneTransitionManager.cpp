/*
 * Drives the cover image with one tween at a time: every show or forced hide first kills the tween
 * running on the image. A show makes the image active and blocking before it fades in, and runs
 * its action on completion. A hide ends in FinishHide, reached from completion or from a kill. The
 * isHiding flag and the generation counter decide whether such a callback still has a say.
 */
#include "src/common/SceneTransitionManager.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "src/common/SceneNames.h"

namespace Vellumink::Common {

using Engine::Tweens::Kill;

void SceneTransitionManager::Awake() {
    if (!transitionImage)
        transitionImage.Reset(GetComponent<Engine::Image>());
    // Without an image this component removes itself; the methods still test the image, as calls
    // may arrive anyway.
    if (!transitionImage)
        GetSceneObject().GetWorld().Destroy(*this);
}

void SceneTransitionManager::Start() {
    // Launched straight into the coloring scene: nothing to cover.
    if (IsSceneLoaded(ColoringSceneName) && !isHiding)
        ForceHideImage();
}

bool SceneTransitionManager::IsShown() const {
    return transitionImage && transitionImage->GetSceneObject().ActiveSelf();
}

void SceneTransitionManager::SetAlpha(float alpha) {
    if (transitionImage)
        transitionImage->color.a = alpha;
}

void SceneTransitionManager::SetBlocking(bool blocking) {
    if (transitionImage)
        transitionImage->raycastTarget = blocking;
}

void SceneTransitionManager::ShowImageImmediate() {
    if (!transitionImage)
        return;
    // Killing comes first because a stopped hide can call FinishHide, which makes the image
    // transparent and inactive; the lines below then undo that. A callback arriving later finds
    // isHiding false and does nothing.
    Kill(*transitionImage);
    isHiding = false;
    transitionImage->color = Engine::Color::White();
    SetBlocking(true);
    transitionImage->GetSceneObject().SetActive(true);
}

void SceneTransitionManager::ShowImageAndDoAction(std::function<void()> action) {
    // Nothing to fade, but the caller's action must still run.
    if (!transitionImage) {
        if (action)
            action();
        return;
    }
    Engine::Image& image = *transitionImage;
    Kill(image);
    isHiding = false;
    // The fade starts from transparent even if the cover was already partly visible.
    SetAlpha(0.0f);
    SetBlocking(true);
    image.GetSceneObject().SetActive(true);
    // The tween can outlive the image, so its getter and setter hold a Ref and test it on each
    // call.
    Engine::Ref<Engine::Image> ref(&image);
    Engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                       [ref](float a) {
                           if (ref)
                               ref->color.a = a;
                       },
                       1.0f, imageShowingTime)
        ->SetTarget(image)
        .OnComplete([action = std::move(action)] {
            if (action)
                action();
        });
}

void SceneTransitionManager::ForceHideImage() {
    if (!transitionImage)
        return;
    Engine::Image& image = *transitionImage;
    // A hide that replaces a running hide must not finish the cover off early.
    int generation = ++_hideGeneration;
    isHiding = true;
    // The counter has already gone up here: if the old hide carries 1 and the new one 2, the old
    // kill callback sees the mismatch and leaves the cover to the new fade.
    Kill(image);
    Engine::Ref<Engine::Image> ref(&image);
    Engine::Ref<SceneTransitionManager> self(this);
    // Shared by both callbacks, so a kill notice that follows a normal completion does not finish
    // the hide again.
    auto completed = std::make_shared<bool>(false);
    Engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                       [ref](float a) {
                           if (ref)
                               ref->color.a = a;
                       },
                       0.0f, imageHidingTime)
        ->SetDelay(imageHidingDelay)
        .SetTarget(image)
        .OnComplete([self, completed, generation] {
            *completed = true;
            if (self && self->_hideGeneration == generation)
                self->FinishHide(false);
        })
        .OnKill([self, completed, generation] {
            if (!*completed && self && self->_hideGeneration == generation)
                self->FinishHide(true);
        });
}

void SceneTransitionManager::FinishHide(bool stoppedEarly) {
    // A show that stopped this hide has already taken over the cover.
    if (!isHiding)
        return;
    SetBlocking(false);
    // A fade cut short leaves the alpha somewhere in between, so it is set to its end value.
    if (stoppedEarly)
        SetAlpha(0.0f);
    if (transitionImage)
        transitionImage->GetSceneObject().SetActive(false);
    isHiding = false;
}

// Leaves a running fade its timing, whereas ForceHideImage would begin a new one from the current
// alpha.
void SceneTransitionManager::HideImage() {
    if (!isHiding)
        ForceHideImage();
}

}  // namespace Vellumink::Common
