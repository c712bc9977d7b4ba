/*
 * Turns pointer events into clicks, on/off states and slider values, and reports changes through
 * events. A toggle changes state in Toggle::Set, which calls back into its ToggleGroup so that the
 * others go off; the group holds raw pointers, which toggles add and remove themselves. Slider
 * input becomes a fraction of the track, then a clamped value in Slider::Set, then anchors in
 * UpdateVisuals, and listeners hear of it last.
 */
#include "engine/ui/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(_toggles.begin(), _toggles.end(), &t) == _toggles.end())
        _toggles.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase(_toggles, &t);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    for (Toggle* t : _toggles)
        if (t != &toggle && t->IsOn())
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : _toggles)
        if (t->IsOn())
            out.push_back(t);
    return out;
}

// Toggle::Set refuses to switch off the last toggle while allowSwitchOff is false, so the flag is
// raised for the loop and then put back. Listeners called from the loop see it as true.
void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : _toggles)
        t->SetIsOn(false);
    allowSwitchOff = allow;
}

void Toggle::Awake() {
    Selectable::Awake();
    if (group)
        group->Register(*this);
    ShowGraphic();
}

// The group keeps a plain pointer to this toggle, which would dangle if it were not removed here.
void Toggle::OnDestroy() {
    if (group)
        group->Unregister(*this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group)
        group->Unregister(*this);
    group.Reset(g);
    if (g) {
        g->Register(*this);
        // A toggle that joins while on wins: the members already on are switched off.
        if (_isOn)
            g->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on)
        return;
    // In a group that must keep one on, the one that is on cannot be switched off directly.
    if (!on && group && !group->allowSwitchOff && notify && group->ActiveToggles().size() == 1)
        return;
    // The state must change before the group is told. With A on and B being switched on, both then
    // count as active, so A's own Set sees two and lets itself go off; with B still off it would
    // see one and refuse. A's listeners therefore run before B's.
    _isOn = on;
    if (on && group)
        group->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify)
        onValueChanged.Invoke(on);
}

// Overwrites the graphic's alpha with 1 or 0, so a partial alpha set elsewhere is lost at the next
// change.
void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get())
        g->color.a = _isOn ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

// Also works for a reversed range: with minValue 10, maxValue 0 and value 3 it gives (3 - 10) / (0
// - 10) = 0.7. An empty range gives 0 instead of dividing by zero.
float Slider::NormalizedValue() const {
    if (maxValue == minValue)
        return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    // An unchanged value still redraws, because the range or direction may have changed since, but
    // raises no event.
    if (v == _value) {
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(v);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    if (RectTransform* f = fillRect.Get()) {
        f->anchorMin[axis] = reverse ? 1 - t : 0;
        f->anchorMax[axis] = reverse ? 1 : t;
    }
    if (RectTransform* h = handleRect.Get()) {
        float at = reverse ? 1 - t : t;
        h->anchorMin[axis] = h->anchorMax[axis] = at;
    }
}

void Slider::FromPointer(Vec2 screen) {
    // The fill's parent (the fill area) is the track; without one, the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* f = fillRect.Get())
        track = f->ParentRect();
    if (!track)
        track = GetComponent<RectTransform>();
    if (!track)
        return;
    Rect r = track->ScreenRect();
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    float len = r.Size()[axis];
    if (len <= 0)
        return;
    // On a track starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when the
    // direction is reversed. Positions beyond the ends stick to them.
    float t = std::clamp((screen[axis] - r.Min()[axis]) / len, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable())
        FromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable())
        FromPointer(e.position);
}

}  // namespace Engine
