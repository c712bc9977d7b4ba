// The display's event poll: SDL events pushed into the queue come out as engine events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace Vk::Test {
namespace {

using namespace Engine;

// Keeps a copy of each event in arrival order, so a test can inspect them once the step is over.
struct Recorder : PlatformEventListener {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<std::string> texts;
    int polls = 0;
    void OnPointerEvent(const PointerEvent& e) override { pointers.push_back(e); }
    void OnKeyEvent(const KeyEvent& e) override { keys.push_back(e); }
    void OnTextEvent(const TextEvent& e) override { texts.push_back(e.utf8); }
    void OnEventsPolled() override { ++polls; }
};

struct PauseProbe : Component {
    std::vector<bool> pauses, focus;
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
};

// Opening a window can raise events of its own. The pump brings them into SDL's queue and the
// flush then drops them, in that order because a flush only removes what is already queued. Each
// test starts with nothing but the events it pushes.
std::unique_ptr<Display> OpenDisplay(Application& app) {
    DeviceOptions o;
    o.width = 100;
    o.height = 200;
    auto d = Display::Open(app, o);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return d;
}

TEST(Display, RawEventsReachTheListenerWithScreenCoordinates) {
    Application app;
    auto display = OpenDisplay(app);
    ASSERT_TRUE(display);
    Recorder rec;
    display->SetEventListener(&rec);
    auto* window = static_cast<SDL_Window*>(display->Device().NativeWindow());

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 30;
    // Pushing only queues the event. The listener hears of it when Step polls.
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event, so snprintf bounds the copy and terminates
    // it.
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "é");
    SDL_PushEvent(&t);

    std::vector<Uint32> native;
    // The hook writes to a local by reference, so the vector has to outlive every step that may
    // call it.
    display->SetNativeEventHook(
        [&](const void* ev) { native.push_back(static_cast<const SDL_Event*>(ev)->type); });
    app.Step(1.0 / 60);
    EXPECT_EQ(native, (std::vector<Uint32>{SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN, SDL_TEXTINPUT}));
    ASSERT_EQ(rec.pointers.size(), 1u);
    EXPECT_EQ(rec.pointers[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(rec.pointers[0].button, 1);
    EXPECT_FLOAT_EQ(rec.pointers[0].position.x, 10);
    // SDL counts y from the top: 30 in a window 200 high becomes 200 - 30 = 170.
    EXPECT_FLOAT_EQ(rec.pointers[0].position.y, 170);  // bottom-left origin
    ASSERT_EQ(rec.keys.size(), 1u);
    EXPECT_EQ(rec.keys[0].key, Key::Escape);
    EXPECT_EQ(rec.texts, std::vector<std::string>{"é"});
    // Three events went through, yet the end-of-poll call came once: it marks the poll, not an
    // event.
    EXPECT_EQ(rec.polls, 1);
    EXPECT_FALSE(app.QuitRequested());  // Escape quits only when asked to
}

TEST(Display, QuitEscapeAndWindowEventsReachTheApplication) {
    Application app;
    auto display = OpenDisplay(app);
    ASSERT_TRUE(display);
    auto& probe = app.GetWorld().CreateObject("Probe").AddComponent<PauseProbe>();
    auto* window = static_cast<SDL_Window*>(display->Device().NativeWindow());
    auto windowEvent = [&](Uint8 kind, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = kind;
        e.window.data1 = a;
        e.window.data2 = b;
        SDL_PushEvent(&e);
    };
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    app.Step(1.0 / 60);
    // Minimize gives true and restore gives false. Losing focus adds no third entry, so it does
    // not count as a pause.
    EXPECT_EQ(probe.pauses, (std::vector<bool>{true, false}));
    // A single entry: neither minimizing nor restoring is reported as a focus change.
    EXPECT_EQ(probe.focus, (std::vector<bool>{false}));

    int quits = 0;
    display->onQuit.Add([&] { ++quits; });
    display->SetQuitOnEscape(true);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    app.Step(1.0 / 60);
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace Vk::Test
