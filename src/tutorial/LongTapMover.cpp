/*
 * Slides a UI rectangle between two points with a tween keyed by the component itself, so
 * starting, stopping and querying the slide all refer to the same tween. Awake has to find the
 * rectangle first; without one PlayMove does nothing.
 */
#include "src/tutorial/LongTapMover.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vellumink::Tutorial {

void LongTapMover::Awake() {
    _rectTransform = GetComponent<Engine::RectTransform>();
}

bool LongTapMover::IsMoving() const {
    return Engine::Tweens::IsTweening(this);
}

void LongTapMover::PlayMove() {
    auto* rect = _rectTransform.Get();
    if (!rect)
        return;
    // A repeated PlayMove replaces the running slide, so two tweens never write the position at
    // once.
    Engine::Tweens::Kill(this);
    // The callbacks run later, so they test these Refs before each use.
    Engine::Ref<Engine::RectTransform> ref = rect;
    Engine::Ref<LongTapMover> self = this;
    Engine::Tweens::To<Engine::Vec2>(
        [ref] {
            return ref ? ref->anchoredPosition : Engine::Vec2{0, 0};
        },
        [ref](Engine::Vec2 p) {
            if (ref)
                ref->anchoredPosition = p;
        },
        {movePointTo.x, movePointTo.y}, MoveTime)
        ->SetEase(Engine::Ease::InOutSine)
        .SetTarget(*this)
        .SetId(this)
        .OnComplete([self] {
            if (self && self->longTapAnimator)
                self->longTapAnimator->SetTrigger(FinishTrigger);
        });
}

void LongTapMover::ResetPosition() {
    Engine::Tweens::Kill(this);
    if (auto* rect = _rectTransform.Get())
        rect->anchoredPosition = {movePointFrom.x, movePointFrom.y};
}

}  // namespace Vellumink::Tutorial
