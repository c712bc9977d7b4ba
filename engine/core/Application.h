#pragma once
// Application: the main loop. One frame, in order:
//   poll input (systems: Input) → network polling (systems: Network) → time →
//   wake and start new components → Update → coroutines → tweens (systems: Tweens) →
//   LateUpdate → render every camera (systems: Render) → end-of-frame coroutines →
//   destroy what was destroyed this frame → load the scenes asked for this frame.
// Engine modules (input, net, tween, render) plug in as systems of a phase. The loop runs
// on the real clock in the app (Run) and on the virtual clock under tests (Step, RunFor).

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/World.h"

namespace Engine {

enum class FramePhase { Input, Network, Tweens, Render, Present };

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    World& GetWorld() { return *_world; }

    // An engine module that lives as long as the application (the tween manager, the
    // render device, …): made on first use from `T(Application&)`, destroyed after every
    // scene object, newest first.
    template <class T>
    T& Use() {
        for (auto& m : _modules) {
            if (m.type == std::type_index(typeid(T)))
                return *static_cast<T*>(m.instance.get());
        }
        auto instance = std::make_shared<T>(*this);
        T& ref = *instance;
        _modules.push_back({std::type_index(typeid(T)), std::move(instance)});
        return ref;
    }
    template <class T>
    T* Find() {
        for (auto& m : _modules) {
            if (m.type == std::type_index(typeid(T)))
                return static_cast<T*>(m.instance.get());
        }
        return nullptr;
    }

    using SystemId = std::uint64_t;
    SystemId AddSystem(FramePhase phase, std::function<void()> step);
    void RemoveSystem(SystemId id);

    // One frame of dt seconds.
    void Step(double dt);
    // Steps frames of dt until `seconds` have passed (the frame count is rounded, not floored).
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // Steps until the predicate holds or maxSeconds pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, double maxSeconds, double dt = 1.0 / 60.0);

    enum class Clock { Real, Fixed };
    // Runs frames until Quit: on the real clock (dt measured, at most MaxFramesPerSecond),
    // or a fixed 1/60 s per frame as fast as possible; then sends the pause (true) once.
    // On the real clock nothing runs while nothing is due (see RequestRedraw): the loop waits
    // for a platform event or the next timed wait, and the frame after the wait gets the
    // whole waited time as its delta.
    void Run(Clock clock);
    // The real clock's frame cap; it may change while running. 0 or less: 60.
    void SetMaxFramesPerSecond(double fps) { _maxFramesPerSecond = fps > 0 ? fps : 60.0; }
    double MaxFramesPerSecond() const { return _maxFramesPerSecond; }

    // Another frame is wanted: whatever changes what the screen shows, or animates by itself
    // frame after frame, asks for one (every frame that runs is drawn). Input, running tweens,
    // sequences waiting for a frame or a condition, and web requests in flight ask by
    // themselves. A request made during a frame is for the next one.
    void RequestRedraw() { _redrawRequested = true; }
    // A frame is wanted once `seconds` have passed on the application's clock (a timer that
    // counts in Update asks for its end each frame it runs).
    void RequestRedrawIn(double seconds);
    // Seconds until the next frame is due: 0 when one was asked for, the time to the earliest
    // timed wait or timer, infinity when nothing is due.
    double SecondsUntilNextFrame() const;
    // How the real-clock loop waits: for a platform event at most `seconds`; returns whether
    // one came. The display sets it; without one the loop sleeps.
    using IdleWait = std::function<bool(double seconds)>;
    void SetIdleWait(IdleWait wait) { _idleWait = std::move(wait); }
    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

    void SendPause(bool paused) { _world->SendPause(paused); }
    void SendFocus(bool focused) { _world->SendFocus(focused); }

private:
    void RunSystems(FramePhase phase);
    // Waits while nothing is due; returns the seconds waited.
    double WaitWhileIdle();

    struct Module {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    std::vector<Module> _modules;
    std::unique_ptr<World> _world;
    struct System {
        SystemId id;
        FramePhase phase;
        std::function<void()> step;
    };
    std::vector<System> _systems;
    SystemId _nextSystem = 0;
    bool _quit = false;
    double _maxFramesPerSecond = 60.0;
    bool _redrawRequested = true;
    double _redrawAt = std::numeric_limits<double>::infinity();  // application time
    IdleWait _idleWait;
    Application* _previous = nullptr;
};

// The current application's RequestRedraw / RequestRedrawIn; nothing without one.
void RequestRedraw();
void RequestRedrawIn(double seconds);

}  // namespace Engine
