#pragma once
// InputSystem: the platform-independent input core. Raw events are queued (by the SDL
// layer, a script or a test) and taken in at the start of each frame, in the Input phase:
// touches and the mouse become one pointer model, keys become held / pressed / released
// state, text is collected, and the screen size and safe area are kept. Pointer routers
// (the UI's event system) see each pointer's press first; a pointer a router takes is hidden
// from WorldPointerEvents(), so the world never acts on a touch the UI used.

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace Engine {

// Pointer ids the input system makes itself; touches from the platform use their own ids.
struct PointerIds {
    static constexpr int Mouse = 1000;
    static constexpr int PinchA = 1001;  // right-drag or wheel pinch, first finger
    static constexpr int PinchB = 1002;
};

struct InputSettings {
    // Half the distance between the two simulated fingers of a desktop pinch.
    float desktopPinchRadiusPx = 80;
    // Each wheel step scales the simulated finger distance by this factor.
    float wheelStepScale = 1.1f;
    // A wheel pinch ends this long after the last wheel step.
    float wheelPinchEndSeconds = 0.2f;
    // Right-drag: pixels of vertical motion that double the finger distance.
    float rightDragPixelsPerDoubling = 200;
};

// A finger that is down now (or went up this frame).
struct ActivePointer {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 startPosition{0, 0};
    bool claimedByUi = false;
};

class InputSystem {
public:
    // Takes part in the application's Input phase while it lives; becomes Current().
    explicit InputSystem(Application& app, Vec2 screenSize = {540, 960});
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();
    static bool HasCurrent();

    InputSettings settings;

    // Feeding.
    void Queue(InputEvent e) { _queue.push_back(std::move(e)); }
    // Called at the start of every frame, before the queue is taken in (platform polling,
    // script players).
    using Source = std::function<void(InputSystem&)>;
    std::uint64_t AddSource(Source source);
    void RemoveSource(std::uint64_t id);

    // Routing: a router is offered every press first (returning true takes the pointer) and
    // then every later step of the pointers it took. Routers are asked in the order added.
    using Router = std::function<bool(const PointerInput&)>;
    std::uint64_t AddRouter(Router router);
    void RemoveRouter(std::uint64_t id);

    // A wheel step is offered to wheel routers first (the UI scrolls the view under the
    // pointer); one nobody takes pinches about the pointer.
    using WheelRouter = std::function<bool(Vec2 screenPos, float steps)>;
    std::uint64_t AddWheelRouter(WheelRouter router);
    void RemoveWheelRouter(std::uint64_t id);

    // This frame's pointer steps, in order; WorldPointerEvents leaves out pointers a router took.
    const std::vector<PointerInput>& PointerEvents() const { return _frameEvents; }
    const std::vector<PointerInput>& WorldPointerEvents() const { return _worldEvents; }
    const std::vector<ActivePointer>& Pointers() const { return _pointers; }
    int PointerCount() const { return static_cast<int>(_pointers.size()); }
    bool IsPointerOverUi(int id) const;
    Vec2 MousePosition() const { return _mousePosition; }

    // Keys.
    bool GetKey(KeyCode k) const { return _held.test(Index(k)); }
    bool GetKeyDown(KeyCode k) const { return _pressed.test(Index(k)); }
    bool GetKeyUp(KeyCode k) const { return _released.test(Index(k)); }
    bool BackPressed() const { return GetKeyDown(KeyCode::Escape); }
    // Text typed this frame (UTF-8).
    const std::string& InputString() const { return _text; }

    // Screen.
    Vec2 ScreenSize() const { return _screenSize; }
    int ScreenWidth() const { return static_cast<int>(_screenSize.x); }
    int ScreenHeight() const { return static_cast<int>(_screenSize.y); }
    // Screen pixels, origin bottom-left; the whole screen unless a cut-out is simulated.
    Rect SafeArea() const;
    // A simulated cut-out: `top` pixels at the top and `bottom` at the bottom stay unsafe.
    void SetSimulatedSafeArea(float top, float bottom);
    void ClearSimulatedSafeArea() { _safeTop = _safeBottom = 0; }
    // Raised (width, height) when a resize event changes the screen size.
    Event<int, int> onResize;
    bool HasFocus() const { return _focused; }

    // Takes in the queue; the Input phase calls it, tests may call it directly.
    void ProcessFrame();

    // Window pixels (origin top-left) to screen pixels (origin bottom-left) and back.
    Vec2 WindowToScreen(Vec2 w) const { return {w.x, _screenSize.y - w.y}; }
    Vec2 ScreenToWindow(Vec2 s) const { return {s.x, _screenSize.y - s.y}; }

private:
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    void Take(const InputEvent& e);
    void Pointer(int id, PointerPhase phase, Vec2 screenPos);
    void Route(const PointerInput& pe);
    void TakeMouseButton(MouseButton button, bool down, Vec2 position);
    void TakeMouseMove(Vec2 position);
    void TakeMouseWheel(float wheel, Vec2 position);
    void TakeKey(KeyCode key, bool down);
    void LetEverythingGo();
    void StartDesktopPinch(Vec2 center);
    void UpdateDesktopPinch(Vec2 center, float radius);
    void EndDesktopPinch();

    Application& _app;
    Application::SystemId _system = 0;
    InputSystem* _previous = nullptr;
    std::deque<InputEvent> _queue;
    std::vector<std::pair<std::uint64_t, Source>> _sources;
    std::vector<std::pair<std::uint64_t, Router>> _routers;
    std::vector<std::pair<std::uint64_t, WheelRouter>> _wheelRouters;
    std::uint64_t _nextId = 0;
    std::map<int, std::uint64_t> _claims;  // pointer id -> router id

    std::vector<PointerInput> _frameEvents;
    std::vector<PointerInput> _worldEvents;
    std::vector<ActivePointer> _pointers;
    std::vector<int> _endedThisFrame;

    std::bitset<static_cast<std::size_t>(KeyCode::Count)> _held, _pressed, _released;
    std::string _text;
    Vec2 _screenSize;
    float _safeTop = 0, _safeBottom = 0;
    bool _focused = true;

    Vec2 _mousePosition{0, 0};
    bool _leftDown = false;
    // Desktop pinch (right-drag or wheel) as two simulated fingers about a centre.
    enum class DesktopPinch { None, RightDrag, Wheel } _pinchMode = DesktopPinch::None;
    Vec2 _pinchCenter{0, 0};
    float _pinchRadius = 0;
    float _rightDragStartY = 0;
    double _lastWheelTime = 0;
};

}  // namespace Engine
