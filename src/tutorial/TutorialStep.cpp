/*
 * Keeps a tutorial step's stored progress and fades its panel in and out. Showing activates the
 * object and raises the canvas group's alpha; hiding lowers it and deactivates the object when the
 * fade ends. The tweens are keyed by the canvas group or the background material, so a later call
 * can stop the fade that drives the same value. Derived steps add their own parts around these
 * base methods.
 */
#include "src/tutorial/TutorialStep.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Vellumink::Tutorial {

using Engine::Color;
using Engine::Preferences;

StepState TutorialStep::state() const {
    int stored = Preferences::Shared().GetInt(StoreKey(), static_cast<int>(StepState::Disabled));
    // A stored 1 reads as Active and 2 as Complete; a missing key or another number gives
    // Disabled.
    _state = stored == 1 ? StepState::Active : stored == 2 ? StepState::Complete : StepState::Disabled;
    return _state;
}

void TutorialStep::setState(StepState value) {
    _state = value;
    Preferences::Shared().SetInt(StoreKey(), static_cast<int>(value));
}

// Covers three keys: the step itself, its canvas group and its background material.
void TutorialStep::StopSequences() {
    Engine::Tweens::Kill(*this);
    if (auto* group = canvasGroup.Get())
        Engine::Tweens::Kill(group);
    if (backMaterial)
        Engine::Tweens::Kill(backMaterial.get());
}

namespace {

void FadeBack(Engine::EngineObject& owner, const std::shared_ptr<Engine::Material>& material, Color to,
              float time) {
    // Held weakly so that a running fade doesn't keep the material alive.
    std::weak_ptr<Engine::Material> weak = material;
    Engine::Tweens::To<Color>(
        [weak] { return weak.lock() ? weak.lock()->GetColor("_Color") : Color::Clear(); },
        [weak](Color c) {
            if (auto m = weak.lock())
                m->SetColor("_Color", c);
        },
        to, time)
        ->SetTarget(owner)
        .SetId(material.get());
}

}  // namespace

void TutorialStep::EnableStep() {
    // Tests the cached state, which state() and setState() refresh, not the store itself.
    if (_state == StepState::Complete)
        return;
    auto* group = canvasGroup.Get();
    if (group)
        Engine::Tweens::Kill(group);
    // The background restarts from transparent black, while the panel goes on from its current
    // alpha.
    if (hasBack && backMaterial) {
        Engine::Tweens::Kill(backMaterial.get());
        backMaterial->SetColor("_Color", Color{0, 0, 0, 0});
    }
    GetSceneObject().SetActive(true);
    if (group) {
        // Touches are blocked from the first frame, but the panel's controls work only once the
        // fade is over.
        group->blocksRaycasts = true;
        Engine::Ref<Engine::CanvasGroup> ref = group;
        Engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           },
                           1.0f, ShowTime)
            ->SetTarget(*this)
            .SetId(group)
            .OnComplete([ref] {
                if (ref)
                    ref->interactable = true;
            });
    }
    if (hasBack && backMaterial)
        FadeBack(*this, backMaterial, Color{0, 0, 0, BackAlpha}, ShowTime);
}

void TutorialStep::DisableStep() {
    auto* group = canvasGroup.Get();
    if (group) {
        Engine::Tweens::Kill(group);
        Engine::Ref<Engine::CanvasGroup> ref = group;
        Engine::Ref<Engine::SceneObject> object = &GetSceneObject();
        Engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->alpha = a;
                           },
                           0.0f, HideTime)
            ->SetTarget(*this)
            .SetId(group)
            .OnComplete([object] {
                if (object)
                    object->SetActive(false);
            });
        // Input is released at once, without waiting for the fade.
        group->interactable = false;
        group->blocksRaycasts = false;
    } else {
        GetSceneObject().SetActive(false);
    }
    if (hasBack && backMaterial)
        FadeBack(*this, backMaterial, Color{0, 0, 0, 0}, HideTime);
}

// Both calls are virtual, so a derived step stops and hides its own parts too. With a canvas
// group, the hiding itself still takes HideTime.
void TutorialStep::DisableImmediate() {
    StopSequences();
    DisableStep();
}

}  // namespace Vellumink::Tutorial
