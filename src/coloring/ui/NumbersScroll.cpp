/*
 * Builds and drives the strip of colour buttons together with one progress indicator per colour.
 * Both vectors are indexed by colour id, and a null entry stands for a colour that got no button.
 * Taps and programmatic clicks go through the button's event to OnButtonClicked, which updates the
 * selection, tells the owner and then switches the indicator. Choosing the next colour is left to
 * PaletteLogic, which works on a plain list of slot states. Init replaces the stored references
 * without destroying old objects, so remove the old buttons and indicators before building again.
 */
#include "src/coloring/ui/NumbersScroll.h"

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/ui/ByNumbersPaletteButton.h"
#include "src/coloring/ui/PaletteLogic.h"
#include "src/coloring/ui/ProgressManager.h"

namespace Vellumink::Coloring {

namespace {
const Engine::Color32 DarkNumberColor{88, 93, 121, 255};
}

void NumbersScroll::Awake() {
    if (!scrollRect)
        scrollRect = GetComponent<Engine::ScrollRect>();
}

Engine::RectTransform* NumbersScroll::Content() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

void NumbersScroll::RebuildLayout() {
    if (auto* content = Content())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Returns null both for an id out of range and for a colour without a button, so callers need a
// single check.
ByNumbersPaletteButton* NumbersScroll::Button(int id) const {
    if (id < 0 || id >= static_cast<int>(paletteButtons.size()))
        return nullptr;
    return paletteButtons[static_cast<std::size_t>(id)].Get();
}

void NumbersScroll::Init(const ByNumbersData& data, const ColorsInfo& info,
                         std::function<void(int)> onPaletteButtonClick) {
    _onPaletteButtonClick = std::move(onPaletteButtonClick);
    RebuildLayout();
    auto colors = data.GetUniqueColors();
    // Sized for every colour, not just those that get a button, so that an id can be used directly
    // as an index.
    paletteButtons.assign(colors.size(), {});
    colorProgresses.assign(colors.size(), {});
    auto* content = Content();
    int count = 0;
    for (int id = 0; id < static_cast<int>(colors.size()); ++id) {
        // A colour with no current layers gets neither button nor indicator, and its slots stay
        // null. With three colours where id 1 has none, the strip shows ids 0 and 2, named "Color
        // 1" and "Color 3".
        if (data.GetCurrentLayersById(id).empty())
            continue;
        auto color = colors[static_cast<std::size_t>(id)];
        if (auto* parent = progressesParent.Get()) {
            auto& indicator = ColorProgressManager::Create(*parent, "Progress " + std::to_string(id + 1));
            indicator.SetColor(color);
            indicator.GetSceneObject().SetActive(false);
            colorProgresses[static_cast<std::size_t>(id)] = &indicator;
        }
        auto& button = ByNumbersPaletteButton::Create(content ? content->GetSceneObject() : GetSceneObject(),
                                                      "Color " + std::to_string(id + 1));
        button.Init(id, color);
        // Colours beyond the end of info.colors keep the button's own text colour.
        if (static_cast<std::size_t>(id) < info.colors.size() &&
            info.colors[static_cast<std::size_t>(id)].isBlack) {
            if (button.text)
                button.text->color = DarkNumberColor.ToColor();
        }
        button.SetRingProgress(data.Progress().GetColorProgress(id));
        paletteButtons[static_cast<std::size_t>(id)] = &button;
        button.onPaletteButtonClick.Add([this](int clicked) { OnButtonClicked(clicked); }, this);
        ++count;
    }
    if (!refreshPosition)
        return;
    // Uses the number of buttons actually built, not the number of colours. No value means the
    // strip stays where it is.
    auto offset = PaletteLogic::StripOffset(count, canvasWidth);
    if (!offset || !content)
        return;
    RebuildLayout();
    Engine::Ref<Engine::RectTransform> ref = content;
    int x = *offset;
    // The position is set at the end of the frame, after the rebuild above, and only if the
    // content still exists.
    StartCoroutine(Engine::Sequence([ref, x]() -> Engine::Task<> {
        co_await Engine::EndOfFrame{};
        if (ref)
            ref->anchoredPosition = {static_cast<float>(x), 0};
    }));
}

void NumbersScroll::OnButtonClicked(int id) {
    // Despite the name, this also selects the clicked button, since every button is compared with
    // the id. It runs before the callback, so the owner is told once the strip already shows the
    // new choice.
    UnselectButtonsExcept(id);
    if (_onPaletteButtonClick)
        _onPaletteButtonClick(id);
    for (auto& p : colorProgresses) {
        if (p && p->isSelected) {
            p->Deselect();
            p->isSelected = false;
        }
    }
    if (progressesParent)
        ShowOnlyProgress(id);
}

// The indicators share one place: the chosen colour's shows, every other one goes at once,
// also one still running up to 100 %.
void NumbersScroll::ShowOnlyProgress(int id) {
    // With id 2, indicator 2 is selected and the others are hidden if active. An id whose
    // indicator is null still hides the rest.
    for (std::size_t i = 0; i < colorProgresses.size(); ++i) {
        auto* p = colorProgresses[i].Get();
        if (!p)
            continue;
        if (static_cast<int>(i) == id)
            p->SetSelected();
        else if (p->GetSceneObject().ActiveSelf())
            p->HideNow();
    }
}

void NumbersScroll::SelectPaletteButton(int selectedId) {
    if (auto* b = Button(selectedId))
        b->SetSelected();
    // An id out of range, such as -1, leaves the indicators untouched. Unlike a click, this
    // neither calls the owner nor unselects other buttons.
    if (selectedId >= 0 && selectedId < static_cast<int>(colorProgresses.size()))
        ShowOnlyProgress(selectedId);
}

void NumbersScroll::SetPaletteProgress(int buttonId, float amount) {
    auto* b = Button(buttonId);
    if (!b)
        return;
    b->SetRingProgress(amount);
    if (auto* p = colorProgresses[static_cast<std::size_t>(buttonId)].Get())
        p->SetProgress(amount);
}

void NumbersScroll::AnimatePaletteProgress(int buttonId, float amount) {
    auto* b = Button(buttonId);
    if (!b)
        return;
    // The ring takes the new amount directly; only the indicator is asked to animate towards it.
    b->SetRingProgress(amount);
    if (auto* p = colorProgresses[static_cast<std::size_t>(buttonId)].Get())
        p->AnimateProgress(amount);
}

void NumbersScroll::UnselectButtons() {
    for (auto& b : paletteButtons) {
        // Only selected buttons are touched, so SetSelectState is not called on those already
        // unselected.
        if (b && b->isSelected)
            b->SetSelectState(false);
    }
}

void NumbersScroll::UnselectButtonsExcept(int selectedId) {
    for (auto& b : paletteButtons) {
        if (b)
            b->SetSelectStateById(selectedId);
    }
}

bool NumbersScroll::FinishAndClickOnNextColor(int buttonId) {
    // Goes first, so the button has been set inactive before the search below asks each button
    // whether it is active.
    FinishColor(buttonId);
    return ClickOnNextColor(buttonId);
}

void NumbersScroll::FinishColor(int buttonId) {
    auto* b = Button(buttonId);
    if (!b)
        return;
    b->SetInactive();
    auto* rt = b->buttonTransform.Get();
    if (!rt)
        return;
    if (auto* layout = rt->GetComponent<Engine::LayoutElement>()) {
        // The layout reads the preferred size: shrink it with the rectangle.
        Engine::Ref<Engine::LayoutElement> le = layout;
        Engine::Ref<Engine::RectTransform> ref = rt;
        Engine::Ref<NumbersScroll> self = this;
        // Shrinks the button from its preferred width to zero and rebuilds the layout at each
        // step, so the neighbours close the gap gradually. Width and height get the same value,
        // which keeps the rectangle square as it shrinks. The three Refs are checked separately
        // because the strip, the button or its layout element may go before the tween ends.
        auto t = Engine::Tweens::To<float>([le] { return le ? le->preferredWidth : 0.0f; },
                                           [le, ref, self](float v) {
                                               if (le)
                                                   le->preferredWidth = v;
                                               if (ref)
                                                   ref->sizeDelta = {v, v};
                                               if (self)
                                                   self->RebuildLayout();
                                           },
                                           0.0f, ColoringConsts::DisablingPaletteButtonTime);
        t->SetEase(Engine::Ease::OutSine).SetTarget(*rt).SetId(rt);
    }
}

bool NumbersScroll::WasLastActive(int id) const {
    std::vector<PaletteLogic::Slot> slots;
    for (auto& b : paletteButtons) {
        // Empty slots are kept in the list so that positions still match colour ids. Buttons 0 and
        // 2 active with no button 1 gives Active, Empty, Active.
        slots.push_back(!b ? PaletteLogic::Slot::Empty
                           : (b->IsActive() ? PaletteLogic::Slot::Active : PaletteLogic::Slot::Inactive));
    }
    return PaletteLogic::WasLastActive(slots, id);
}

bool NumbersScroll::ClickOnNextColor(int buttonId) {
    std::vector<PaletteLogic::Slot> slots;
    for (auto& b : paletteButtons) {
        slots.push_back(!b ? PaletteLogic::Slot::Empty
                           : (b->IsActive() ? PaletteLogic::Slot::Active : PaletteLogic::Slot::Inactive));
    }
    int next = PaletteLogic::NextColor(slots, buttonId);
    // A negative result means there is no colour to move to; the caller learns this from false and
    // nothing is clicked.
    if (next < 0)
        return false;
    // Raises the same event as a tap, so the selection, the owner's callback and the indicators
    // all follow through OnButtonClicked.
    Button(next)->onPaletteButtonClick.Invoke(next);
    return true;
}

void NumbersScroll::ClickOnColor(int buttonId) {
    if (auto* b = Button(buttonId)) {
        b->onPaletteButtonClick.Invoke(buttonId);
    } else if (_onPaletteButtonClick) {
        // A colour without a button (complete when the strip was built) still selects.
        _onPaletteButtonClick(buttonId);
    }
}

void NumbersScroll::RemoveAllButtons() {
    for (auto& b : paletteButtons) {
        if (b)
            GetSceneObject().GetWorld().Destroy(b->GetSceneObject());
    }
    // Drops the references along with the objects, so Button returns null for every id until Init
    // runs again.
    paletteButtons.clear();
    RebuildLayout();
}

// Removes only the indicators; the buttons have their own call, and both are needed before a fresh
// Init.
void NumbersScroll::RemoveAllProgresses() {
    for (auto& p : colorProgresses) {
        if (p)
            GetSceneObject().GetWorld().Destroy(p->GetSceneObject());
    }
    colorProgresses.clear();
}

}  // namespace Vellumink::Coloring
