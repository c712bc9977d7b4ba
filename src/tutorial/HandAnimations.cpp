/*
 * Drives the looping hand motions that show gestures. The tap is a pair of endless back-and-forth
 * tweens, while the long tap and the pinch are coroutines that step through a cycle and repeat it.
 * The long tap hands its middle part to the mover and waits until SetTrigger reports the finish.
 */
#include "src/tutorial/HandAnimations.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vellumink::Tutorial {

using Engine::Vec2;

namespace {

// A null or destroyed rect is allowed: the getter then gives scale 1 and the setter does nothing,
// so callers can pass hand.Get() unchecked.
Engine::TweenPtr ScaleRect(Engine::EngineObject& owner, Engine::RectTransform* rect, float to, float time) {
    Engine::Ref<Engine::RectTransform> ref = rect;
    auto t = Engine::Tweens::To<Vec2>(
        [ref] {
            return ref ? ref->localScale : Vec2{1, 1};
        },
        [ref](Vec2 s) {
            if (ref)
                ref->localScale = s;
        },
        Vec2{to, to}, time);
    t->SetEase(Engine::Ease::InOutSine).SetTarget(owner);
    return t;
}

Engine::TweenPtr FadeImage(Engine::EngineObject& owner, Engine::Image* image, float to, float time) {
    Engine::Ref<Engine::Image> ref = image;
    auto t = Engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                                [ref](float a) {
                                    if (ref)
                                        ref->color.a = a;
                                },
                                to, time);
    t->SetTarget(owner);
    return t;
}

}  // namespace

void TapHandAnimation::OnEnable() {
    Engine::Tweens::Kill(*this);
    if (auto* h = hand.Get()) {
        // The tween starts from the current scale, so it is reset first. A hand left at 0.9 would
        // otherwise swing only between 0.9 and 0.86.
        h->localScale = {1, 1};
        ScaleRect(*this, h, PressedScale, PressTime)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
    if (auto* t = touch.Get()) {
        t->color.a = 0;
        FadeImage(*this, t, 0.8f, PressTime)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void TapHandAnimation::OnDisable() {
    Engine::Tweens::Kill(*this);
}

void LongTapHandAnimation::OnEnable() {
    StopAllCoroutines();
    StartCoroutine(Loop());
}

void LongTapHandAnimation::OnDisable() {
    Engine::Tweens::Kill(*this);
    StopAllCoroutines();
    // Puts the mover back, so a stroke cut off halfway does not stay there while disabled.
    if (auto* m = mover.Get())
        m->ResetPosition();
}

void LongTapHandAnimation::SetTrigger(const std::string& name) {
    if (name == LongTapMover::FinishTrigger)
        _finished = true;
}

Engine::Task<> LongTapHandAnimation::Loop() {
    while (true) {
        if (auto* m = mover.Get())
            m->ResetPosition();
        if (auto* t = touch.Get())
            t->color.a = 0;
        if (auto* h = hand.Get())
            h->localScale = {1, 1};
        co_await Engine::WaitForSeconds{PauseTime};
        ScaleRect(*this, hand.Get(), PressedScale, PressTime);
        // The mark fills over 0.9 s while the hand is down after 0.3 s; the remaining 0.6 s read
        // as holding.
        FadeImage(*this, touch.Get(), 0.9f, PressTime + HoldTime);
        co_await Engine::WaitForSeconds{PressTime + HoldTime};
        // Cleared before PlayMove, so a trigger from an earlier round cannot end the wait at once
        // and one raised during the call is not lost.
        _finished = false;
        if (auto* m = mover.Get())
            m->PlayMove();
        // A missing mover also ends the wait; otherwise the loop would hang here.
        co_await Engine::WaitUntil{[this] { return _finished || !mover; }};
        ScaleRect(*this, hand.Get(), 1.0f, PressTime);
        FadeImage(*this, touch.Get(), 0.0f, PressTime);
        co_await Engine::WaitForSeconds{PressTime};
    }
}

void PinchHandAnimation::OnEnable() {
    // Stops a loop from an earlier enable, so that two never move the same marks.
    StopAllCoroutines();
    StartCoroutine(Loop());
}

Engine::Task<> PinchHandAnimation::Loop() {
    while (true) {
        // The marks mirror each other about the centre: at t = 0.5 the default values put fingerB
        // at (0.525, 0.525) and fingerA at (-0.525, -0.525).
        auto place = [this](float t) {
            Vec2 d = spreadFrom + (spreadTo - spreadFrom) * t;
            if (auto* a = fingerA.Get())
                a->GetTransform().SetLocalPosition({-d.x, -d.y, 0});
            if (auto* b = fingerB.Get())
                b->GetTransform().SetLocalPosition({d.x, d.y, 0});
        };
        place(0);
        co_await Engine::WaitForSeconds{PauseTime};
        // place uses this directly, so the tween checks self before calling it.
        Engine::Ref<PinchHandAnimation> self = this;
        auto spread = Engine::Tweens::FromTo<float>(
            [self, place](float t) {
                if (self)
                    place(t);
            },
            0.0f, 1.0f, SpreadTime);
        spread->SetEase(Engine::Ease::InOutSine).SetTarget(*this);
        co_await Engine::WaitForCompletion(spread);
        co_await Engine::WaitForSeconds{PauseTime};
    }
}

}  // namespace Vellumink::Tutorial
