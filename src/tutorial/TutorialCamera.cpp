/*
 * Filters touch gestures by the state of the tutorial's steps and passes the allowed ones to the
 * base camera. Each handler asks the manager afresh; with no manager every gesture goes through
 * unchanged.
 */
#include "src/tutorial/TutorialCamera.h"

#include "src/tutorial/TutorialManager.h"

namespace Vellumink::Tutorial {

using Engine::Vec2;

void TutorialCamera::InputControllerOnInputClick(Vec2 position, bool isDoubleClick, bool isLongTap) {
    if (auto* t = tutorialManager.Get(); t && t->IsLongTapStep())
        return;
    CustomTouchCamera::InputControllerOnInputClick(position, isDoubleClick, isLongTap);
}

void TutorialCamera::InputControllerOnDragStart(Vec2 start, bool isLongTap) {
    if (auto* t = tutorialManager.Get()) {
        if (t->IsPinchStep())
            return;
        if (t->IsLongTapStep() && !isLongTap)
            return;
        // A long-tap drag that comes too early is not dropped; it goes on as a plain drag.
        if (isLongTap && !t->LongTapReady())
            isLongTap = false;
    }
    CustomTouchCamera::InputControllerOnDragStart(start, isLongTap);
}

void TutorialCamera::InputControllerOnDragUpdate(Vec2 start, Vec2 current, Vec2 correction) {
    // A drag may start before the tap step is done, but its updates are held back until then.
    if (auto* t = tutorialManager.Get(); t && !t->IsTapStepCompleted())
        return;
    CustomTouchCamera::InputControllerOnDragUpdate(start, current, correction);
}

void TutorialCamera::InputControllerOnPinchStart(Vec2 centre, float distance) {
    if (auto* t = tutorialManager.Get()) {
        if (t->IsTapStep() || t->IsLongTapStep())
            return;
        // The gesture that completes the step also reaches the base camera below. A pinch before
        // its turn marks the step complete, so the palette won't bring it up later.
        if (t->IsPinchStep())
            t->CompletePinchStep();
        else if (!t->IsPinchStepComplete())
            t->SkipPinchStep();
    }
    CustomTouchCamera::InputControllerOnPinchStart(centre, distance);
}

void TutorialCamera::InputLongTapProgress(float progress, Vec2 position) {
    if (auto* t = tutorialManager.Get(); t && !t->LongTapReady())
        return;
    CustomTouchCamera::InputLongTapProgress(progress, position);
}

void TutorialCamera::MoveToInitPos(std::function<void()> onComplete) {
    MoveToInitPosition([this, onComplete] {
        // The numbers are brought up to date before the caller's callback runs.
        UpdateNumbersZoom();
        if (onComplete)
            onComplete();
    });
}

}  // namespace Vellumink::Tutorial
