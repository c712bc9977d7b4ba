/*
 * Switches the guided steps on and off and answers questions about their state. The state lives in
 * the steps themselves; the manager keeps only the long-tap flag, derived from them. Awake has to
 * run before a step is enabled, because hiding the others goes through the list it fills.
 */
#include "src/tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "src/tutorial/TutorialSteps.h"

namespace Vellumink::Tutorial {

using Engine::Vec2;

// Needs a halfWidth and halfHeight above 0 and a relativeH below 1, as it divides by them. With
// halfHeight 4 and relativeH 0.25, y = 0 gives 0.75 × 0.5 + 0.25 = 0.625. A point below the view
// is held at the panel's upper edge, 0.25; x is not clamped.
ViewportPlace PictureToViewport(Vec2 p, float halfWidth, float halfHeight, float relativeH) {
    ViewportPlace out;
    out.viewport.x = (p.x + halfWidth) / (2 * halfWidth);
    out.viewport.y =
        (1 - relativeH) * std::clamp((p.y + halfHeight) / (2 * halfHeight), 0.0f, 1.0f) + relativeH;
    // The view fills only 1 - relativeH of the screen's height, so the whole screen is taller than
    // the view's own ratio: 4 / (0.75 × 3) ≈ 1.78 for a 3 × 4 half view.
    out.ratio = halfHeight / ((1 - relativeH) * halfWidth);
    return out;
}

void TutorialManager::Awake() {
    // Cleared so that a repeated Awake doesn't list steps twice. Absent steps are left out, so
    // loops over the list need no null test.
    steps.clear();
    for (TutorialStep* step :
         {static_cast<TutorialStep*>(tapStep.Get()), static_cast<TutorialStep*>(pinchStep.Get()),
          static_cast<TutorialStep*>(longTapStep.Get())}) {
        if (step)
            steps.push_back(step);
    }
}

// Hiding comes first, even for a null step, so asking for a step the scene lacks leaves none
// showing.
void TutorialManager::EnableOnly(TutorialStep* step) {
    for (auto* s : steps)
        s->DisableImmediate();
    if (!step)
        return;
    step->EnableStep();
    // The queries below, and through them the camera's gesture filter, follow this state.
    step->setState(StepState::Active);
}

void TutorialManager::EnableTapStep() {
    Engine::Log::Info("Tutorial: tap step");
    EnableOnly(tapStep.Get());
}

void TutorialManager::EnablePinchStep() {
    Engine::Log::Info("Tutorial: pinch step");
    EnableOnly(pinchStep.Get());
}

void TutorialManager::EnableLongTapStep() {
    Engine::Log::Info("Tutorial: long-tap step");
    EnableOnly(longTapStep.Get());
    UpdateLongTapReady();
}

void TutorialManager::CompleteTapStep() {
    if (auto* s = tapStep.Get()) {
        s->DisableStep();
        s->setState(StepState::Complete);
    }
}

// SkipPinchStep ends here too, so the step can become complete without having been shown.
void TutorialManager::CompletePinchStep() {
    if (auto* s = pinchStep.Get()) {
        s->DisableStep();
        s->setState(StepState::Complete);
    }
    UpdateLongTapReady();
}

void TutorialManager::CompleteLongTapStep() {
    if (auto* s = longTapStep.Get()) {
        s->DisableStep();
        s->setState(StepState::Complete);
    }
    UpdateLongTapReady();
}

// The flag is a stored result, not a live query: it changes only when this runs, so code that
// changes the long-tap step's state has to call it afterwards.
void TutorialManager::UpdateLongTapReady() {
    _longTapReady = IsLongTapStep() || IsLongTapStepComplete();
}

namespace {

// A missing step counts as neither active nor complete.
bool Is(const TutorialStep* step, StepState state) {
    return step && step->state() == state;
}

}  // namespace

bool TutorialManager::IsTapStep() const {
    return Is(tapStep.Get(), StepState::Active);
}
bool TutorialManager::IsPinchStep() const {
    return Is(pinchStep.Get(), StepState::Active);
}
bool TutorialManager::IsLongTapStep() const {
    return Is(longTapStep.Get(), StepState::Active);
}
bool TutorialManager::IsTapStepCompleted() const {
    return Is(tapStep.Get(), StepState::Complete);
}
bool TutorialManager::IsPinchStepComplete() const {
    return Is(pinchStep.Get(), StepState::Complete);
}
bool TutorialManager::IsLongTapStepComplete() const {
    return Is(longTapStep.Get(), StepState::Complete);
}

// An empty list counts as complete, and a step the scene lacks doesn't hold the result back.
bool TutorialManager::IsComplete() const {
    return std::all_of(steps.begin(), steps.end(),
                       [](const TutorialStep* s) { return s->state() == StepState::Complete; });
}

void TutorialManager::SetTapStepPositions(Vec2 world, float halfWidth, float halfHeight, float relativeH) {
    auto place = PictureToViewport(world, halfWidth, halfHeight, relativeH);
    if (auto* s = tapStep.Get())
        s->SetInitValues(place.viewport, place.ratio);
}

void TutorialManager::SetLongTapStepPositions(Vec2 from, Vec2 to, float halfWidth, float halfHeight,
                                              float relativeH) {
    auto a = PictureToViewport(from, halfWidth, halfHeight, relativeH);
    auto b = PictureToViewport(to, halfWidth, halfHeight, relativeH);
    // The ratio depends on the view and the panel, not on the point, so either end's value would
    // do.
    if (auto* s = longTapStep.Get())
        s->SetInitValues(a.viewport, b.viewport, a.ratio);
}

void TutorialManager::SetPinchStepPositions(const Coloring::GeneralUiManager* uiManager,
                                            const Coloring::CustomTouchCamera& touchCamera,
                                            Vec2 circleCenter) {
    if (auto* s = pinchStep.Get())
        s->SetInitValues(uiManager, touchCamera, circleCenter);
}

}  // namespace Vellumink::Tutorial
