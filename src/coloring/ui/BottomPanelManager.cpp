/*
 * Moves a bar and its tools between shown and hidden, either with tweens or at once. Every entry
 * point first kills what is still running on both parts, so a new state never competes with an old
 * animation. The bar's travel distance is its own width, kept in _panelWidth. Objects are
 * activated before they animate in and deactivated only after they have animated out.
 */
#include "src/coloring/ui/BottomPanelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vellumink::Coloring {

using Engine::CanvasGroup;
using Engine::RectTransform;

namespace {

// The tween reads and writes through a Ref checked at each step, so it does not hold a bare
// reference to the rectangle. SetTarget ties it to the rectangle, which is what lets
// KillAnimations find it.
Engine::TweenPtr SlideX(RectTransform& rt, float x, float duration) {
    Engine::Ref<RectTransform> r = &rt;
    auto t = Engine::Tweens::To<float>([r] { return r ? r->anchoredPosition.x : 0.0f; },
                                       [r](float v) {
                                           if (r)
                                               r->anchoredPosition.x = v;
                                       },
                                       x, duration);
    t->SetTarget(rt);
    return t;
}

Engine::TweenPtr Fade(CanvasGroup& group, float alpha, float duration) {
    Engine::Ref<CanvasGroup> g = &group;
    auto t = Engine::Tweens::To<float>([g] { return g ? g->alpha : 0.0f; },
                                       [g](float v) {
                                           if (g)
                                               g->alpha = v;
                                       },
                                       alpha, duration);
    t->SetTarget(group);
    return t;
}

}  // namespace

void BottomPanelManager::Start() {
    _panelWidth = PanelWidth();
}

float BottomPanelManager::PanelWidth() const {
    auto* bar = botPanel.Get();
    return bar ? bar->Size().x : 0.0f;
}

void BottomPanelManager::KillAnimations() {
    if (auto* bar = botPanel.Get())
        Engine::Tweens::Kill(*bar);
    if (auto* tools = toolsPanel.Get())
        Engine::Tweens::Kill(*tools);
}

void BottomPanelManager::Show() {
    KillAnimations();
    // The width may still be 0 if Start has not run or the bar had no size then, so it is measured
    // again here. With a width of 1080 the bar starts at x = 1080 and slides to 0; Hide takes it
    // on to -1080.
    if (_panelWidth <= 0)
        _panelWidth = PanelWidth();
    if (auto* bar = botPanel.Get()) {
        bar->anchoredPosition.x = _panelWidth;
        bar->GetSceneObject().SetActive(true);
        SlideX(*bar, 0, SlideTime);
    }
    if (auto* tools = toolsPanel.Get()) {
        tools->alpha = 0;
        tools->interactable = false;
        tools->GetSceneObject().SetActive(true);
        Engine::Ref<CanvasGroup> g = tools;
        // The delay equals the slide time: the fade runs from 0.5 s to 1.0 s, and the tools accept
        // input only once it completes.
        Fade(*tools, 1, FadeTime)->SetDelay(SlideTime).OnComplete([g] {
            if (g)
                g->interactable = true;
        });
    }
}

void BottomPanelManager::Hide() {
    KillAnimations();
    if (_panelWidth <= 0)
        _panelWidth = PanelWidth();
    if (auto* bar = botPanel.Get()) {
        Engine::Ref<RectTransform> r = bar;
        SlideX(*bar, -_panelWidth, SlideTime)->OnComplete([r] {
            if (r)
                r->GetSceneObject().SetActive(false);
        });
    }
    if (auto* tools = toolsPanel.Get()) {
        // Input stops at once, while the object stays active until the fade completes.
        tools->interactable = false;
        Engine::Ref<CanvasGroup> g = tools;
        Fade(*tools, 0, FadeTime)->OnComplete([g] {
            if (g)
                g->GetSceneObject().SetActive(false);
        });
    }
}

void BottomPanelManager::RefreshPanel(bool state) {
    KillAnimations();
    if (auto* bar = botPanel.Get()) {
        // The position is reset even when hiding, because an earlier Hide may have left the bar at
        // -_panelWidth.
        bar->anchoredPosition.x = 0;
        bar->GetSceneObject().SetActive(state);
    }
    if (auto* tools = toolsPanel.Get()) {
        tools->alpha = state ? 1.0f : 0.0f;
        tools->interactable = state;
        tools->GetSceneObject().SetActive(state);
    }
}

}  // namespace Vellumink::Coloring
