#pragma once
// The display's events into the input system: the listener the app registers with
// Display::SetEventListener. Mouse and touch keep their kinds (the input system makes the
// left button one finger, right-drag and the wheel a pinch); keys map to KeyCode.

#include "engine/render/PlatformEvents.h"

namespace Engine {

class InputSystem;

class InputPlatformListener : public PlatformEventListener {
public:
    explicit InputPlatformListener(InputSystem& input) : _input(input) {}
    void OnPointerEvent(const PointerEvent& event) override;
    void OnKeyEvent(const KeyEvent& event) override;
    void OnTextEvent(const TextEvent& event) override;

private:
    InputSystem& _input;
};

}  // namespace Engine
