/*
 * Turns taps on the two mode tabs into requests to the manager, and animates the tabs and bottom
 * panels for a given mode. A tap does not restyle the tabs itself; UpdateTabsView does that, and
 * RestartTabs sets the by-numbers look at once, without tweens. Each tween has its tab as target,
 * so killing by tab stops whatever that tab is running. Both tabs are locked when a switch starts,
 * and the completion callbacks unlock them, so a new exit from the animation must unlock them too.
 */
#include "src/coloring/ui/TabsManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/boosters/SceneServices.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/ui/BottomPanelManager.h"

namespace Vellumink::Coloring {

using Boosters::SceneServices;
using Engine::Color;
using Engine::Vec2;

namespace {

void SetInteractable(ModeTab& tab, bool state) {
    if (auto* b = tab.button.Get())
        b->interactable = state;
}

Engine::TweenPtr ColorTo(ModeTab& tab, Color color, float duration) {
    Engine::Ref<Engine::Image> image = tab.image;
    auto t = Engine::Tweens::To<Color>([image] { return image ? image->color : Color::White(); },
                                       [image](Color c) {
                                           if (image)
                                               image->color = c;
                                       },
                                       color, duration);
    // Ties the tween to the tab, which is how AnimateSwitch and RestartTabs find it to kill it.
    t->SetTarget(tab);
    return t;
}

Engine::TweenPtr SizeTo(ModeTab& tab, Vec2 size, float duration, Engine::Ref<Engine::RectTransform> row) {
    Engine::Ref<Engine::RectTransform> rt = tab.rectTransform;
    auto t = Engine::Tweens::To<Vec2>(
        [rt] {
            return rt ? rt->sizeDelta : Vec2{0, 0};
        },
        [rt, row](Vec2 v) {
            if (rt)
                rt->sizeDelta = v;
            // The row is laid out again on every step, so the neighbouring tab follows the
            // changing size instead of jumping at the end.
            if (row)
                Engine::LayoutRebuilder::Rebuild(*row);
        },
        size, duration);
    t->SetTarget(tab);
    return t;
}

}  // namespace

// References already set are kept and only the empty ones are looked up. The size is recorded
// before any animation shrinks the tab, since regrowing and RestartTabs both return to it.
void ModeTab::Awake() {
    if (!button)
        button = GetComponent<Engine::Button>();
    if (!image)
        image = GetComponent<Engine::Image>();
    if (!rectTransform)
        rectTransform = GetComponent<Engine::RectTransform>();
    if (auto* rt = rectTransform.Get())
        initSizeDelta = rt->sizeDelta;
}

void TabsManager::Awake() {
    if (!_tabsContainer)
        _tabsContainer = GetComponent<Engine::RectTransform>();
    // The button has to be set by this point; a tab without one is skipped and gets no click
    // handler.
    if (auto* tab = numbersTab.Get(); tab && tab->button)
        tab->button->onClick.Add([this] { OnByNumbersTabClick(); }, this);
    if (auto* tab = freeModeTab.Get(); tab && tab->button)
        tab->button->onClick.Add([this] { OnFreeModeTabClick(); }, this);
}

void TabsManager::OnByNumbersTabClick() {
    Engine::Log::Warning("OnByNumbersTabClick");
    auto* m = manager.Get();
    // A tap on the mode already in use ends here, before the click sound.
    if (!m || m->IsByNumbersMode())
        return;
    SceneServices::PlayClick();
    m->SwitchModes(true);
}

void TabsManager::OnFreeModeTabClick() {
    Engine::Log::Warning("OnFreeModeTabClick");
    auto* m = manager.Get();
    if (!m || !m->IsByNumbersMode())
        return;
    // Saved before the dialog opens or the mode changes, so the by-numbers state is stored
    // whichever way is taken.
    m->SaveCurrentData();
    SceneServices::PlayClick();
    if (showSaveProgressDialog)
        showSaveProgressDialog();
    else
        m->SwitchModes(false);
}

void TabsManager::UpdateTabsView(bool isNumbersMode) {
    Engine::Log::Warning("UpdateTabsView");
    auto* numbers = numbersTab.Get();
    auto* free = freeModeTab.Get();
    // Both tabs are needed; if either is absent the bottom panels are left as they are too.
    if (!numbers || !free)
        return;
    // Locked until their own animations end: the current tab after 0.5 s, the other after 0.5 +
    // 0.2 = 0.7 s.
    SetInteractable(*numbers, false);
    SetInteractable(*free, false);
    numbers->sortingOrder = _activeSortingOrder;
    free->sortingOrder = _inactiveSortingOrder;
    if (isNumbersMode)
        AnimateSwitch(*numbers, *free);
    else
        AnimateSwitch(*free, *numbers);
    auto* show = (isNumbersMode ? byNumbersBottomPlane : freeModeBottomPanel).Get();
    auto* hide = (isNumbersMode ? freeModeBottomPanel : byNumbersBottomPlane).Get();
    if (show)
        show->Show();
    if (hide)
        hide->Hide();
}

void TabsManager::AnimateSwitch(ModeTab& current, ModeTab& other) {
    // Tweens left from an earlier switch would compete with the new ones for the same size and
    // colour.
    Engine::Tweens::Kill(current);
    Engine::Tweens::Kill(other);
    Engine::Ref<ModeTab> b = &other;
    Color inactive = _inactiveColor.ToColor();
    Engine::Ref<Engine::RectTransform> row = _tabsContainer;
    // Runs in two stages: 0.5 s down to nothing, then 0.2 s back to the recorded size while the
    // colour fades to inactive. The second stage starts from the first one's completion, so the
    // tab is at zero size when it changes place.
    SizeTo(other, {0, 0}, ShrinkTime, row)->OnComplete([b, inactive, row] {
        if (!b)
            return;
        // Moving it at zero size keeps the jump to the end of the row out of sight.
        b->GetTransform().SetAsLastSibling();
        ColorTo(*b, inactive, RegrowTime);
        SizeTo(*b, b->initSizeDelta, RegrowTime, row)->OnComplete([b] {
            if (b)
                SetInteractable(*b, true);
        });
    });
    Engine::Ref<ModeTab> a = &current;
    // Runs alongside the other tab's shrinking; the current tab keeps its size and only turns
    // white.
    ColorTo(current, Color::White(), ActivateTime)->OnComplete([a] {
        if (a)
            SetInteractable(*a, true);
    });
}

// Puts by-numbers mode in front directly. Each tab's tweens are killed before its values are
// written, as a running one would overwrite them, and size, colour and taps are all restored
// because a killed switch can stop with any of them half changed.
void TabsManager::RestartTabs() {
    if (auto* p = byNumbersBottomPlane.Get())
        p->RefreshPanel(true);
    if (auto* p = freeModeBottomPanel.Get())
        p->RefreshPanel(false);
    if (auto* free = freeModeTab.Get()) {
        Engine::Tweens::Kill(*free);
        // Placing this tab last is enough to put the numbers tab ahead of it in the row.
        free->GetTransform().SetAsLastSibling();
        if (free->image)
            free->image->color = _inactiveColor.ToColor();
        if (free->rectTransform)
            free->rectTransform->sizeDelta = free->initSizeDelta;
        SetInteractable(*free, true);
        free->sortingOrder = _inactiveSortingOrder;
    }
    if (auto* numbers = numbersTab.Get()) {
        Engine::Tweens::Kill(*numbers);
        if (numbers->image)
            numbers->image->color = Color::White();
        if (numbers->rectTransform)
            numbers->rectTransform->sizeDelta = numbers->initSizeDelta;
        SetInteractable(*numbers, true);
        numbers->sortingOrder = _activeSortingOrder;
    }
}

}  // namespace Vellumink::Coloring
