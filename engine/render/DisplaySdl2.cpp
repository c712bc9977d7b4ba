// SDL2's event queue turned into the display's events.
#include <SDL2/SDL.h>

#include "engine/render/Display.h"

namespace Engine {

namespace {

// Folds SDL keycodes into the engine's smaller key set. Android's back key becomes Escape, so it
// also triggers the quit-on-escape option, and keypad Enter becomes Return. A key that ends up as
// Unknown can still carry a character, which PollEvents fills in separately.
Key KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_DELETE:
            return Key::Delete;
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
        default:
            return Key::Unknown;
    }
}

// Each KMOD mask covers the left and the right key, so either one sets the flag.
void Modifiers(Uint16 mod, bool& ctrl, bool& shift, bool& alt) {
    ctrl = (mod & KMOD_CTRL) != 0;
    shift = (mod & KMOD_SHIFT) != 0;
    alt = (mod & KMOD_ALT) != 0;
}

}  // namespace

// While text input is on, SDL sends SDL_TEXTINPUT events, which PollEvents passes to OnTextEvent.
void Display::StartTextInput() {
    SDL_StartTextInput();
}
void Display::StopTextInput() {
    SDL_StopTextInput();
}

// Drains SDL's queue in one call, turning each event it handles into a call on the application,
// the device, the display's own events or the listener. Window and quit events are handled even
// when no listener is set.
void Display::PollEvents() {
    auto* window = static_cast<SDL_Window*>(_device->NativeWindow());
    // Without a native window these stay at the device size, so toScreen scales by 1 and only
    // flips y.
    int windowW = _device->Width(), windowH = _device->Height();
    if (window)
        SDL_GetWindowSize(window, &windowW, &windowH);
    // Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
    auto toScreen = [&](float x, float y) {
        // With an 800x600 window on a 1600x1200 device the scale is 2, so the window point (100,
        // 50) becomes (200, 1200 - 100) = (200, 1100).
        float sx = windowW > 0 ? static_cast<float>(_device->Width()) / static_cast<float>(windowW) : 1.0f;
        float sy = windowH > 0 ? static_cast<float>(_device->Height()) / static_cast<float>(windowH) : 1.0f;
        return Vec2{x * sx, static_cast<float>(_device->Height()) - y * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The pointer refers to the loop's own event, which the next poll overwrites, so a hook
        // must copy whatever it wants to keep.
        if (_nativeHook)
            _nativeHook(&e);
        switch (e.type) {
            case SDL_QUIT:
                onQuit.Invoke();
                _app.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = e.window.data1, h = e.window.data2;
                        // The event's data is in window units, which differ from pixels on
                        // high-density displays. The drawable size replaces it when there is a
                        // window to ask.
                        if (window)
                            SDL_GL_GetDrawableSize(window, &w, &h);
                        // The device learns the new size before onResized is raised, so handlers
                        // run after the device has been told.
                        _device->OnResized(w, h);
                        onResized.Invoke(w, h);
                        break;
                    }
                    case SDL_WINDOWEVENT_MINIMIZED:
                        _app.SendPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        _app.SendPause(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _app.SendFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _app.SendFocus(false);
                        break;
                    default:
                        break;
                }
                break;
            // Mobile systems report moving to the background and back through these events, and
            // they lead to the same pause calls as minimise and restore.
            case SDL_APP_WILLENTERBACKGROUND:
                _app.SendPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                _app.SendPause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // SDL also synthesises mouse events from touches. Dropping them keeps one touch
                // from being reported twice, as a mouse and as a finger.
                if (e.button.which == SDL_TOUCH_MOUSEID || !_listener)
                    break;  // touches come as finger events
                PointerEvent p;
                p.type = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up;
                // SDL's own numbering is passed on unchanged: 1 is left, 2 is middle, 3 is right.
                p.button = e.button.button;
                p.position = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                // SDL's mouse events carry no modifier state, so the current keyboard state is
                // asked for. Key events bring their own.
                Modifiers(static_cast<Uint16>(SDL_GetModState()), p.ctrl, p.shift, p.alt);
                _listener->OnPointerEvent(p);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID || !_listener)
                    break;
                PointerEvent p;
                p.type = PointerEvent::Type::Move;
                p.position = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                Modifiers(static_cast<Uint16>(SDL_GetModState()), p.ctrl, p.shift, p.alt);
                _listener->OnPointerEvent(p);
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID || !_listener)
                    break;
                PointerEvent p;
                p.type = PointerEvent::Type::Wheel;
                int mx = 0, my = 0;
                // The position is read from the current mouse state, in window coordinates, and so
                // needs the same conversion as a click.
                SDL_GetMouseState(&mx, &my);
                p.position = toScreen(static_cast<float>(mx), static_cast<float>(my));
                // The precise values keep the fractions of a step that smooth wheels and trackpads
                // produce.
                p.wheel = {e.wheel.preciseX, e.wheel.preciseY};
                Modifiers(static_cast<Uint16>(SDL_GetModState()), p.ctrl, p.shift, p.alt);
                _listener->OnPointerEvent(p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                if (!_listener)
                    break;
                PointerEvent p;
                // Finger coordinates are scaled straight to device pixels without toScreen, and y
                // is flipped: y = 0.25 on a device 1200 pixels high gives 0.75 * 1200 = 900.
                p.device = PointerEvent::Device::Touch;
                p.type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                         : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                  : PointerEvent::Type::Move;
                // The id stays the same from down to up, which lets a listener follow several
                // fingers at once.
                p.finger = static_cast<std::int64_t>(e.tfinger.fingerId);
                // Finger positions are 0..1 of the window.
                p.position = {e.tfinger.x * static_cast<float>(_device->Width()),
                              (1.0f - e.tfinger.y) * static_cast<float>(_device->Height())};
                _listener->OnPointerEvent(p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyEvent k;
                k.down = e.type == SDL_KEYDOWN;
                k.repeat = e.key.repeat != 0;
                k.key = KeyOf(e.key.keysym.sym);
                // For printable ASCII the keycode equals the character of the unshifted key, so
                // Shift+A gives 'a' with the shift flag set. The upper bound leaves out 127, which
                // is Delete.
                if (e.key.keysym.sym >= 32 && e.key.keysym.sym < 127) {
                    k.character = static_cast<char32_t>(e.key.keysym.sym);
                }
                Modifiers(e.key.keysym.mod, k.ctrl, k.shift, k.alt);
                if (_listener)
                    _listener->OnKeyEvent(k);
                // This check comes after the listener has received the key, and it works without a
                // listener too.
                if (_quitOnEscape && k.down && k.key == Key::Escape) {
                    onQuit.Invoke();
                    _app.Quit();
                }
                break;
            }
            case SDL_TEXTINPUT:
                // SDL delivers typed text as UTF-8, with layout and shift already applied, unlike
                // the raw character of a key event.
                if (_listener)
                    _listener->OnTextEvent({e.text.text});
                break;
            default:
                break;
        }
    }
    // Marks the end of the batch; it is called even when the queue was empty.
    if (_listener)
        _listener->OnEventsPolled();
}

}  // namespace Engine
