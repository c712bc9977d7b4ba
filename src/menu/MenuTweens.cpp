/*
 * Fades alpha or blends a colour by giving the tween engine a getter, a setter, an end value and a
 * duration. SetTarget files the new tween under its target, and that is what the next Kill on the
 * same target finds. A fade and a colour change on one graphic therefore replace each other
 * instead of running side by side.
 */
#include "src/menu/MenuTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Vellumink::Menu::MenuTweens {

using namespace Engine;

void FadeAlpha(Graphic& graphic, float alpha, float duration) {
    Tweens::Kill(graphic);
    Ref<Graphic> g(&graphic);
    // A zero or negative duration sets the value at once, after the kill, so no older tween can
    // overwrite it.
    if (duration <= 0) {
        graphic.color.a = alpha;
        return;
    }
    Tweens::To([g] { return g ? g->color.a : 0.0f; },
               [g](float a) {
                   if (g)
                       g->color.a = a;
               },
               alpha, duration)
        ->SetTarget(graphic);
}

void FadeAlpha(CanvasGroup& group, float alpha, float duration) {
    Tweens::Kill(group);
    Ref<CanvasGroup> g(&group);
    if (duration <= 0) {
        group.alpha = alpha;
        return;
    }
    Tweens::To([g] { return g ? g->alpha : 0.0f; },
               [g](float a) {
                   if (g)
                       g->alpha = a;
               },
               alpha, duration)
        ->SetTarget(group);
}

void ColorTo(Graphic& graphic, Color color, float duration) {
    Tweens::Kill(graphic);
    Ref<Graphic> g(&graphic);
    // The whole colour is driven, alpha included, so the end colour must carry the wanted alpha.
    Tweens::To<Color>([g] { return g ? g->color : Color::White(); },
                      [g](Color c) {
                          if (g)
                              g->color = c;
                      },
                      color, duration)
        ->SetTarget(graphic);
}

}  // namespace Vellumink::Menu::MenuTweens
