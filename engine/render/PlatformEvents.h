#pragma once
// The raw input events the display hands on, once per frame at FramePhase::Input, to the
// one listener the input module registers (Display::SetEventListener). Positions are
// screen pixels, origin bottom-left, y up (as Camera and DrawList2D use them).

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

struct PointerEvent {
    enum class Type : std::uint8_t { Down, Up, Move, Wheel };
    enum class Device : std::uint8_t { Mouse, Touch };
    Type type = Type::Move;
    Device device = Device::Mouse;
    // Mouse: the button (1 left, 2 middle, 3 right; 0 for moves and wheel). Touch: 0.
    int button = 0;
    // Touch: the finger's id, stable from Down to Up. Mouse: 0.
    std::int64_t finger = 0;
    Vec2 position{0};
    Vec2 wheel{0};  // Wheel: steps, y positive away from the user
    bool ctrl = false, shift = false, alt = false;
};

// Keys the app cares about by name; others carry their printable character code.
enum class Key : std::int32_t {
    Unknown = 0,
    Escape = 27,  // the back key
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Delete = 127,
    Left = 0x1000,
    Right,
    Up,
    Down,
    Home,
    End,
};

struct KeyEvent {
    bool down = true;
    bool repeat = false;
    Key key = Key::Unknown;
    // The key's character for printable keys (lower case), else 0.
    char32_t character = 0;
    bool ctrl = false, shift = false, alt = false;
};

struct TextEvent {
    std::string utf8;  // committed text input
};

// Implemented by the input module; every call comes from the display's Input-phase poll.
class PlatformEventListener {
public:
    virtual ~PlatformEventListener() = default;
    virtual void OnPointerEvent(const PointerEvent& /*event*/) {}
    virtual void OnKeyEvent(const KeyEvent& /*event*/) {}
    virtual void OnTextEvent(const TextEvent& /*event*/) {}
    // Called once per frame after the frame's events (also when there were none).
    virtual void OnEventsPolled() {}
};

}  // namespace Engine
