/*
 * Builds the screen's tweens. Each of the three makers first kills what is keyed to its element,
 * then returns the new tween so that the caller can add a delay or a callback, or put it into a
 * sequence.
 */
#include "src/coloring/finish/FinishTweens.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Vellumink::Coloring::FinishTweens {

using namespace Engine;

TweenPtr FadeGroup(CanvasGroup& group, float alpha, float duration) {
    Ref<CanvasGroup> ref = &group;
    Tweens::Kill(&group);
    auto t = Tweens::To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                               [ref](float a) {
                                   if (ref)
                                       ref->alpha = a;
                               },
                               alpha, duration);
    t->SetTarget(group).SetId(&group);
    return t;
}

// Writes at once and leaves a running fade alone, so kill the graphic's tweens first, as
// SetPanelShownAtOnce does.
void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

TweenPtr FadeGraphic(Graphic& graphic, float alpha, float duration) {
    Ref<Graphic> ref = &graphic;
    Tweens::Kill(&graphic);
    auto t = Tweens::To<float>([ref] { return ref ? ref->color.a : 0.0f; },
                               [ref](float a) {
                                   if (ref)
                                       ref->color.a = a;
                               },
                               alpha, duration);
    t->SetTarget(graphic).SetId(&graphic);
    return t;
}

TweenPtr MoveAnchored(RectTransform& rect, Vec2 position, float duration) {
    Ref<RectTransform> ref = &rect;
    Tweens::Kill(&rect);
    auto t = Tweens::To<Vec2>(
        [ref] {
            return ref ? ref->anchoredPosition : Vec2{0, 0};
        },
        [ref](Vec2 p) {
            if (ref)
                ref->anchoredPosition = p;
        },
        position, duration);
    // The key is the rectangle, not the object it sits on, so the sparkle can move and fade at
    // once without one tween killing the other.
    t->SetTarget(rect).SetId(&rect);
    return t;
}

}  // namespace Vellumink::Coloring::FinishTweens
