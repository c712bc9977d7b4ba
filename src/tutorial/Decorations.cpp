/*
 * Adjusts small tutorial pieces once as they start up: a hint's height, a hand's delayed
 * appearance and a blocker's size.
 */
#include "src/tutorial/Decorations.h"

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "src/configs/GameConfig.h"

namespace Vellumink::Tutorial {

void HintText::Awake() {
    const auto* config = Configs::GameConfig::Active();
    if (auto* rect = GetComponent<Engine::RectTransform>(); rect && config && config->IsTablet())
        rect->anchoredPosition.y += TabletLift;
    // The component has no further work once the position is set.
    SetEnabled(false);
}

namespace {

// The reference is checked after the wait, since the hand may be destroyed in the meantime.
Engine::Task<> ShowAfter(Engine::Ref<Engine::SceneObject> hand, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (hand)
        hand->SetActive(true);
}

}  // namespace

void HandOnMenu::Start() {
    StartCoroutine(ShowAfter(hand, Delay));
}

void PaletteBlocker::Awake() {
    auto* rect = GetComponent<Engine::RectTransform>();
    auto* panel = bottomPanel.Get();
    if (!rect || !panel)
        return;
    // Laid over the panel as the panel is laid out, only taller.
    rect->anchorMin = panel->anchorMin;
    rect->anchorMax = panel->anchorMax;
    rect->pivot = panel->pivot;
    rect->anchoredPosition = panel->anchoredPosition;
    // Uses the panel's laid-out height: 200 gives 212.
    rect->sizeDelta = {panel->sizeDelta.x, panel->Size().y + ExtraHeight};
}

}  // namespace Vellumink::Tutorial
