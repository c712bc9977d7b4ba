// SDL2's event queue turned into the display's events.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/Display.h"

namespace Engine {

namespace {

Key KeyOf(SDL_Keycode k) {
    switch (k) {
        // Android's back button arrives as SDLK_AC_BACK and counts as Escape, so it also quits
        // when _quitOnEscape is set.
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
        // Letters and digits end up here too; KeyEventOf tells them apart through the event's
        // character instead.
        default:
            return Key::Unknown;
    }
}

void Modifiers(Uint16 mod, bool& ctrl, bool& shift, bool& alt) {
    // Each KMOD mask covers the left and the right key, so either one sets the flag.
    ctrl = (mod & KMOD_CTRL) != 0;
    shift = (mod & KMOD_SHIFT) != 0;
    alt = (mod & KMOD_ALT) != 0;
}

// Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
struct ScreenMapping {
    float scaleX = 1, scaleY = 1, height = 0;
    // With an 800x600 window drawn at 1600x1200, both scales are 2 and height is 1200, so the
    // point (100, 50) becomes (200, 1100).
    Vec2 operator()(float x, float y) const { return {x * scaleX, height - y * scaleY}; }
};

std::optional<PointerEvent> MousePointer(const SDL_Event& e, const ScreenMapping& toScreen) {
    PointerEvent p;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches, marked with this id. Passing them on
            // would report each touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;  // touches come as finger events
            p.type = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up;
            p.button = e.button.button;
            p.position = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            p.type = PointerEvent::Type::Move;
            p.position = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            p.type = PointerEvent::Type::Wheel;
            int mx = 0, my = 0;
            // The position comes from SDL's current mouse state, in window coordinates like those
            // of the other mouse events, so it goes through the same mapping.
            SDL_GetMouseState(&mx, &my);
            p.position = toScreen(static_cast<float>(mx), static_cast<float>(my));
            // The precise values keep the fractions of a step that smooth-scrolling devices send.
            p.wheel = {e.wheel.preciseX, e.wheel.preciseY};
            break;
        }
        default:
            return std::nullopt;
    }
    // SDL's mouse events carry no modifier keys, so the keyboard's present state is read instead.
    Modifiers(static_cast<Uint16>(SDL_GetModState()), p.ctrl, p.shift, p.alt);
    return p;
}

// `width` and `height` are the device's pixels, so no ScreenMapping is needed: f.y = 0.25 on a
// height of 800 gives y = 600, counted from the bottom. Any type other than down or up becomes
// Move, so callers must pass finger events only.
PointerEvent FingerPointer(const SDL_TouchFingerEvent& f, Uint32 type, int width, int height) {
    PointerEvent p;
    p.device = PointerEvent::Device::Touch;
    p.type = type == SDL_FINGERDOWN ? PointerEvent::Type::Down
             : type == SDL_FINGERUP ? PointerEvent::Type::Up
                                    : PointerEvent::Type::Move;
    p.finger = static_cast<std::int64_t>(f.fingerId);
    // Finger positions are 0..1 of the window.
    p.position = {f.x * static_cast<float>(width), (1.0f - f.y) * static_cast<float>(height)};
    return p;
}

KeyEvent KeyEventOf(const SDL_KeyboardEvent& e) {
    KeyEvent k;
    k.down = e.type == SDL_KEYDOWN;
    k.repeat = e.repeat != 0;
    k.key = KeyOf(e.keysym.sym);
    // Only printable ASCII gives a character; Return (13), Delete (127) and the arrows leave it
    // unset. The keycode ignores Shift, so Shift+A still gives 'a' here, while typed text arrives
    // through SDL_TEXTINPUT.
    if (e.keysym.sym >= 32 && e.keysym.sym < 127)
        k.character = static_cast<char32_t>(e.keysym.sym);
    Modifiers(e.keysym.mod, k.ctrl, k.shift, k.alt);
    return k;
}

}  // namespace

void Display::SetScreenSaverAllowed(bool allowed) {
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool Display::ScreenSaverAllowed() const {
    return SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

void Display::StartTextInput() {
    SDL_StartTextInput();
}
void Display::StopTextInput() {
    SDL_StopTextInput();
}

void Display::HandleWindowEvent(int event, int data1, int data2) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event's size is in window points, which differ from pixels on high-density
            // screens. The drawable size replaces it when there is a window.
            int w = data1, h = data2;
            if (auto* window = static_cast<SDL_Window*>(_device->NativeWindow()))
                SDL_GL_GetDrawableSize(window, &w, &h);
            // The device hears of the new size first, so onResized handlers run after it has dealt
            // with it.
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
}

bool Display::WaitForEvents(double seconds) {
    // Rounding up keeps a short wait from becoming no wait: 0.0004 s gives 1 ms, not 0. Negative
    // times become 0, because SDL takes -1 as waiting without end.
    const int ms = static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000.0));
    // Drivers without a window (offscreen, dummy) have no blocking wait: SDL would poll them
    // every millisecond. Nothing arrives there but quit requests; a plain sleep does.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        SDL_Delay(static_cast<Uint32>(ms));
        // Sleeping gathers no events, so they are pumped into the queue afterwards. Peeking only
        // counts them and leaves them for PollEvents.
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    }
    // With a null event pointer SDL leaves the event in the queue, where PollEvents will find it.
    return SDL_WaitEventTimeout(nullptr, ms) != 0;
}

void Display::PollEvents() {
    auto* window = static_cast<SDL_Window*>(_device->NativeWindow());
    // Without a window the device's own size stands in, which makes both scales 1.
    int windowW = _device->Width(), windowH = _device->Height();
    if (window)
        SDL_GetWindowSize(window, &windowW, &windowH);
    ScreenMapping toScreen;
    // A window of zero width would divide by zero, so the scale falls back to 1.
    toScreen.scaleX = windowW > 0 ? static_cast<float>(_device->Width()) / static_cast<float>(windowW) : 1.0f;
    toScreen.scaleY =
        windowH > 0 ? static_cast<float>(_device->Height()) / static_cast<float>(windowH) : 1.0f;
    toScreen.height = static_cast<float>(_device->Height());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Any event asks for a redraw, even one the switch ignores. The native hook likewise sees
        // each raw event, before the display acts on it.
        _app.RequestRedraw();
        if (_nativeHook)
            _nativeHook(&e);
        switch (e.type) {
            case SDL_QUIT:
                onQuit.Invoke();
                _app.Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window.event, e.window.data1, e.window.data2);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                _app.SendPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                _app.SendPause(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL:
                // The result is empty for mouse events made from touches; those reach the listener
                // as finger events.
                if (auto p = MousePointer(e, toScreen); p && _listener)
                    _listener->OnPointerEvent(*p);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                if (_listener)
                    _listener->OnPointerEvent(
                        FingerPointer(e.tfinger, e.type, _device->Width(), _device->Height()));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const KeyEvent k = KeyEventOf(e.key);
                if (_listener)
                    _listener->OnKeyEvent(k);
                // The listener gets the key first, but cannot hold back the quit. Only the press
                // counts, not the release.
                if (_quitOnEscape && k.down && k.key == Key::Escape) {
                    onQuit.Invoke();
                    _app.Quit();
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (_listener)
                    _listener->OnTextEvent({e.text.text});
                break;
            case SDL_DROPFILE:
                if (e.drop.file) {
                    // SDL hands over ownership of the file name, so it must be freed here. The
                    // copy is made first because the handlers run after the free.
                    const std::string path = e.drop.file;
                    SDL_free(e.drop.file);
                    onFileDropped.Invoke(path);
                }
                break;
            default:
                break;
        }
    }
    // Runs once per call after the queue is empty, even when no event came, so the listener can
    // rely on it to close each round of input.
    if (_listener)
        _listener->OnEventsPolled();
}

}  // namespace Engine
