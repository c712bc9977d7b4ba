#pragma once
// Raw input as the platform (or a script, or a test) hands it to the input system.
// Positions are window pixels with the origin at the top-left, as the window system gives
// them; the input system turns them into screen pixels with the origin at the bottom-left.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

enum class KeyCode : std::uint16_t {
    Unknown = 0,
    Escape,
    Backspace,
    Delete,
    Return,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

struct InputEvent {
    enum class Type : std::uint8_t {
        Touch,        // a finger: id, phase, position
        MouseButton,  // button, down, position
        MouseMove,    // position
        MouseWheel,   // wheel (steps, positive away from the user), position
        Key,          // key, down
        Text,         // text (UTF-8)
        Resize,       // size (window pixels)
        Focus,        // down = focused
    };
    Type type = Type::Touch;
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    MouseButton button = MouseButton::Left;
    KeyCode key = KeyCode::Unknown;
    bool down = false;
    Vec2 position{0, 0};
    float wheel = 0;
    Vec2 size{0, 0};
    std::string text;

    static InputEvent TouchAt(int id, PointerPhase phase, Vec2 windowPos) {
        InputEvent e;
        e.type = Type::Touch;
        e.id = id;
        e.phase = phase;
        e.position = windowPos;
        return e;
    }
    static InputEvent Mouse(MouseButton b, bool down, Vec2 windowPos) {
        InputEvent e;
        e.type = Type::MouseButton;
        e.button = b;
        e.down = down;
        e.position = windowPos;
        return e;
    }
    static InputEvent MouseMoveTo(Vec2 windowPos) {
        InputEvent e;
        e.type = Type::MouseMove;
        e.position = windowPos;
        return e;
    }
    static InputEvent Wheel(float steps, Vec2 windowPos) {
        InputEvent e;
        e.type = Type::MouseWheel;
        e.wheel = steps;
        e.position = windowPos;
        return e;
    }
    static InputEvent KeyChange(KeyCode k, bool down) {
        InputEvent e;
        e.type = Type::Key;
        e.key = k;
        e.down = down;
        return e;
    }
    static InputEvent TextInput(std::string utf8) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(utf8);
        return e;
    }
    static InputEvent ResizeTo(Vec2 size) {
        InputEvent e;
        e.type = Type::Resize;
        e.size = size;
        return e;
    }
};

// One step of one pointer, in screen pixels (origin bottom-left), as the gesture
// recogniser and the UI see it.
struct PointerInput {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0, 0};
};

// KeyCode names as scripts and logs spell them ("escape", "s", "return").
KeyCode KeyFromName(const std::string& name);

}  // namespace Engine
