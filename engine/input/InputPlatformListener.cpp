/*
 * Translates the display's pointer, key and text events into InputEvents and queues them on the
 * input system. Pointer positions are converted first, then touches and mouse events take separate
 * paths. No state is kept between events.
 */
#include "engine/input/InputPlatformListener.h"

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// Named keys are matched first, then the character decides. The arithmetic relies on A to Z and
// Num0 to Num9 being consecutive in KeyCode: 'c' is A + 2, which is C. Only lower-case letters
// match, and anything else becomes Unknown.
KeyCode FromPlatform(const KeyEvent& k) {
    switch (k.key) {
        case Key::Escape:
            return KeyCode::Escape;
        case Key::Backspace:
            return KeyCode::Backspace;
        case Key::Tab:
            return KeyCode::Tab;
        case Key::Return:
            return KeyCode::Return;
        case Key::Delete:
            return KeyCode::Delete;
        case Key::Left:
            return KeyCode::Left;
        case Key::Right:
            return KeyCode::Right;
        case Key::Up:
            return KeyCode::Up;
        case Key::Down:
            return KeyCode::Down;
        case Key::Home:
            return KeyCode::Home;
        case Key::End:
            return KeyCode::End;
        default:
            break;
    }
    char32_t c = k.character;
    if (c >= U'a' && c <= U'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(c - U'a'));
    if (c >= U'0' && c <= U'9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Num0) + static_cast<int>(c - U'0'));
    if (c == U' ')
        return KeyCode::Space;
    return KeyCode::Unknown;
}

}  // namespace

void InputPlatformListener::OnPointerEvent(const PointerEvent& e) {
    // The display gives screen pixels from the bottom-left; the queue takes window pixels.
    Vec2 window = _input.ScreenToWindow(e.position);
    if (e.device == PointerEvent::Device::Touch) {
        // Reduces the finger id to 0 to 996 so that it fits an int; the unsigned cast keeps the
        // remainder from being negative. Finger 1000 becomes 3.
        int id = static_cast<int>(static_cast<unsigned long long>(e.finger) % 997ULL);
        PointerPhase ph = e.type == PointerEvent::Type::Down ? PointerPhase::Down
                          : e.type == PointerEvent::Type::Up ? PointerPhase::Up
                                                             : PointerPhase::Move;
        // The phase above falls back to Move for any other type, so a wheel event would be queued
        // as a finger move without this check.
        if (e.type != PointerEvent::Type::Wheel)
            _input.Queue(InputEvent::TouchAt(id, ph, window));
        return;
    }
    switch (e.type) {
        case PointerEvent::Type::Down:
        case PointerEvent::Type::Up: {
            // Any button number other than 2 or 3 counts as the left one.
            MouseButton b = e.button == 3   ? MouseButton::Right
                            : e.button == 2 ? MouseButton::Middle
                                            : MouseButton::Left;
            _input.Queue(InputEvent::Mouse(b, e.type == PointerEvent::Type::Down, window));
            break;
        }
        case PointerEvent::Type::Move:
            _input.Queue(InputEvent::MouseMoveTo(window));
            break;
        case PointerEvent::Type::Wheel:
            // Only the vertical wheel step is passed on.
            _input.Queue(InputEvent::Wheel(e.wheel.y, window));
            break;
    }
}

void InputPlatformListener::OnKeyEvent(const KeyEvent& e) {
    // Auto-repeat is dropped, so a held key queues one press. Text arrives separately through
    // OnTextEvent and is not filtered here.
    if (e.repeat)
        return;
    _input.Queue(InputEvent::KeyChange(FromPlatform(e), e.down));
}

void InputPlatformListener::OnTextEvent(const TextEvent& e) {
    _input.Queue(InputEvent::TextInput(e.utf8));
}

}  // namespace Engine
