/*
 * Translates SDL events into InputEvent values and queues them on an InputSystem, which interprets
 * them later in its own frame step. QueueSdl2Event switches on the event type, using FromSdl for
 * keys and FingerToWindow for touch positions. Positions leave here as window pixels from the
 * top-left; the input system flips them. Its return value tells the caller whether the event was
 * input, including duplicates that are recognised and dropped.
 */
#include "engine/input/InputSdl2.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// Letters and digits are mapped by offset, so Key must keep A to Z and Num0 to Num9 contiguous and
// in order: SDLK_c is two past SDLK_a and becomes A + 2.
Key FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        // The Android back button arrives as Escape, which is what InputSystem::BackPressed()
        // tests.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        default:
            return Key::Unknown;
    }
}

// SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 540 by 960 screen
// becomes (270, 240).
Vec2 FingerToWindow(const InputSystem& input, float nx, float ny) {
    Vec2 s = input.ScreenSize();
    return {nx * s.x, ny * s.y};
}

}  // namespace

bool QueueSdl2Event(InputSystem& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can synthesise mouse events from touches. Queuing them as well would press a
            // second pointer for the same finger.
            if (e.button.which == SDL_TOUCH_MOUSEID)
                return true;  // already seen as a finger
            MouseButton b = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::Right
                            : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                                                   : MouseButton::Left;
            input.Queue(InputEvent::Mouse(b, e.type == SDL_MOUSEBUTTONDOWN,
                                          {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return true;
            input.Queue(
                InputEvent::MouseMoveTo({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return true;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The pointer's position is needed because an unclaimed wheel step starts a pinch
            // about that point.
            SDL_GetMouseState(&x, &y);
            float steps = static_cast<float>(e.wheel.y);
            // With flipped scrolling SDL reports the opposite sign; negating restores the usual
            // direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                steps = -steps;
            input.Queue(InputEvent::Wheel(steps, {static_cast<float>(x), static_cast<float>(y)}));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // The reverse case of the mouse check above: touches synthesised from the mouse are
            // dropped.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return true;  // already seen as the mouse
            PointerPhase ph = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                              : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                       : PointerPhase::Move;
            // Finger ids are 64-bit; fold them into the pointer id range below the mouse's.
            int id = static_cast<int>(static_cast<unsigned long long>(e.tfinger.fingerId) % 997ULL);
            // The fold yields 0 to 996 and depends on the finger id alone, so down, move and up of
            // one finger agree: SDL id 1000 becomes 3 each time.
            input.Queue(InputEvent::TouchAt(id, ph, FingerToWindow(input, e.tfinger.x, e.tfinger.y)));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is not a new press, but it is still reported as handled.
            if (e.key.repeat)
                return true;
            input.Queue(InputEvent::KeyChange(FromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN));
            return true;
        case SDL_TEXTINPUT:
            input.Queue(InputEvent::TextInput(e.text.text));
            return true;
        case SDL_WINDOWEVENT:
            // SDL may send both events for one resize. The second carries the size already stored,
            // so the input system does not raise onResize again.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                input.Queue(InputEvent::ResizeTo(
                    {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)}));
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                // Focus events reuse the down field: true for gained, false for lost.
                InputEvent f;
                f.type = InputEvent::Type::Focus;
                f.down = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                input.Queue(f);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace Engine
