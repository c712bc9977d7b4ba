#pragma once
// Display: the platform glue of a running app. It opens the render device (a window, or
// the offscreen surface for --headless) and plugs into the Application:
//   FramePhase::Input    polls SDL's events once: quit → Application::Quit (and onQuit),
//                        window resize → Screen size, minimise/restore → SendPause,
//                        focus gained/lost → SendFocus; pointer, key and text events go to
//                        the registered PlatformEventListener (the input module's), and
//                        every raw SDL event to the native event hook, if one is set.
//   FramePhase::Render   RenderPipeline::RenderFrame (cameras, then the 2-D draw list).
//   FramePhase::Present  onBeforePresent (screenshots read the frame here), then swap.
// While nothing is due, the application's real-clock loop waits here for the next event.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/render/PlatformEvents.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class Display {
public:
    // Null (error in `error`) when no device could be opened.
    static std::unique_ptr<Display> Open(Application& app, const DeviceOptions& options,
                                         std::string* error = nullptr);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Current();

    RenderDevice& Device() { return *_device; }
    // The input module's listener; null to stop forwarding. Not owned.
    void SetEventListener(PlatformEventListener* listener) { _listener = listener; }
    PlatformEventListener* EventListener() const { return _listener; }
    // Escape closes the app (development runs without a back-key handler).
    void SetQuitOnEscape(bool quit) { _quitOnEscape = quit; }
    // For an input backend that reads the platform's own events (an InputSdl2 file): called
    // with every polled event (a `const SDL_Event*`) before the display handles it. The
    // display still handles quit, resize, pause and focus, and still calls the listener.
    using NativeEventHook = std::function<void(const void* nativeEvent)>;
    void SetNativeEventHook(NativeEventHook hook) { _nativeHook = std::move(hook); }
    void StartTextInput();
    void StopTextInput();
    // Whether the screen may dim and lock while the app runs (the system's screen saver).
    void SetScreenSaverAllowed(bool allowed);
    bool ScreenSaverAllowed() const;

    Event<> onQuit;
    Event<int, int> onResized;
    Event<> onBeforePresent;
    // A file dropped on the window, by its path.
    Event<const std::string&> onFileDropped;

    // One poll of the platform's events; the Input-phase system calls it. Any event asks
    // for the next frame too (what it started shows there).
    void PollEvents();
    // Waits at most `seconds` for a platform event (left in the queue); whether one came.
    bool WaitForEvents(double seconds);

private:
    Display(Application& app, std::unique_ptr<RenderDevice> device);
    // A window event of the platform: its kind and its two numbers.
    void HandleWindowEvent(int event, int data1, int data2);

    Application& _app;
    std::unique_ptr<RenderDevice> _device;
    PlatformEventListener* _listener = nullptr;
    NativeEventHook _nativeHook;
    bool _quitOnEscape = false;
    Application::SystemId _input = 0, _render = 0, _present = 0;
    Display* _previous = nullptr;
};

}  // namespace Engine
