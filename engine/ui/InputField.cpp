/*
 * Edits one string, _text, and mirrors it to the text element, the placeholder and the caret.
 * Activation sets the focus flag; from then on Update applies the frame's typed input to a copy of
 * the string and commits it if it differs, while LateUpdate blinks and places the caret. Changes
 * of text or focus go through Show, so the visible elements follow _text. A deselect, Return and
 * Escape all end in DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

void InputField::SetText(const std::string& t) {
    if (t == _text)
        return;
    SetTextWithoutNotify(t);
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    _text = t;
    if (characterLimit > 0) {
        // Trims whole code points from the end, so a multi-byte character is not cut in half.
        while (CountCodePoints(_text) > characterLimit)
            PopCodePoint(_text);
    }
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    _focused = true;
    _ignoreTextThisFrame = true;  // text typed before the focusing press is not for this field
    _focusTime = Time::TimeSinceStart();
    Show();
}

void InputField::DeactivateInputField() {
    // Lets onEndEdit fire once per focus: after Return has ended the edit, a later deselect stops
    // here.
    if (!_focused)
        return;
    _focused = false;
    Show();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!_focused || !InputSystem::HasCurrent())
        return;
    InputSystem& in = InputSystem::Current();
    // Working on a copy keeps rejected input silent: with a limit of 3, typing "d" after "abc" is
    // trimmed back to "abc" and raises no event.
    std::string t = _text;
    std::string_view typed = _ignoreTextThisFrame ? std::string_view{} : std::string_view{in.InputString()};
    _ignoreTextThisFrame = false;
    for (char c : typed) {
        if (c == '\n' || c == '\r' || c == '\t')
            continue;  // one line
        t.push_back(c);
    }
    if (in.GetKeyDown(KeyCode::Backspace) && !t.empty())
        PopCodePoint(t);
    if (characterLimit > 0) {
        while (CountCodePoints(t) > characterLimit)
            PopCodePoint(t);
    }
    if (t != _text) {
        _text = t;
        _focusTime = Time::TimeSinceStart();  // the caret stays visible while typing
        Show();
        onValueChanged.Invoke(_text);
    }
    if (in.GetKeyDown(KeyCode::Return) || in.GetKeyDown(KeyCode::Escape))
        DeactivateInputField();
}

void InputField::Show() {
    if (Text* tc = textComponent.Get())
        tc->text = _text;
    if (Graphic* p = placeholder.Get())
        p->SetEnabled(_text.empty());
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    Image* c = caret.Get();
    if (!c)
        return;
    // At 1 blink per second, 0.3 s after focusing gives phase 0.3: caret on, next redraw in 0.2 s.
    // A rate of 0 holds the phase at 0, so the caret stays on.
    const double phase = std::fmod((Time::TimeSinceStart() - _focusTime) * caretBlinkRate, 1.0);
    bool on = _focused && phase < 0.5;
    // The caret blinks by itself: the next frame is due at its next change.
    if (_focused && caretBlinkRate > 0)
        RequestRedrawIn(((phase < 0.5 ? 0.5 : 1.0) - phase) / caretBlinkRate);
    c->SetEnabled(on);
    Text* tc = textComponent.Get();
    if (!on || !tc)
        return;
    // After the last character; the caret is a child of the text element.
    float width = MeasureUiText(_text, tc->ResolvedFontSize(), 0, tc->lineSpacing).x;
    float textWidth = tc->Rect().Size().x;
    // Relies on the alignment values running left, centre, right in each row of three, giving 0,
    // 0.5 or 1. Centred text 80 wide in a box of 200 puts the caret at 60 + 80 + 2 = 142.
    float align = static_cast<float>(static_cast<int>(tc->alignment) % 3) * 0.5f;
    RectTransform& cr = c->Rect();
    cr.anchorMin = cr.anchorMax = {0, 0.5f};
    cr.pivot = {0, 0.5f};
    cr.anchoredPosition = {(textWidth - width) * align + width + 2, 0};
    cr.sizeDelta = {3, tc->ResolvedFontSize() * 1.1f};
}

}  // namespace Engine
