#include "engine/core/Application.h"

#include <cassert>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace Engine {

namespace {
Application* gApp = nullptr;
}

Application::Application() : _world(std::make_unique<World>()), _previous(gApp) {
    gApp = this;
}

Application::~Application() {
    // Objects first (their OnDestroy may still use a module), then modules, newest first.
    _world.reset();
    _systems.clear();
    while (!_modules.empty())
        _modules.pop_back();
    gApp = _previous;
}

Application& Application::Current() {
    assert(gApp && "No Application exists");
    return *gApp;
}

bool Application::HasCurrent() {
    return gApp != nullptr;
}

Application::SystemId Application::AddSystem(FramePhase phase, std::function<void()> step) {
    _systems.push_back({++_nextSystem, phase, std::move(step)});
    return _nextSystem;
}

void Application::RemoveSystem(SystemId id) {
    std::erase_if(_systems, [&](const System& s) { return s.id == id; });
}

void Application::RunSystems(FramePhase phase) {
    // A copy: a system may add or remove systems.
    auto systems = _systems;
    for (auto& s : systems) {
        if (s.phase == phase)
            s.step();
    }
}

void RequestRedraw() {
    if (gApp)
        gApp->RequestRedraw();
}

void RequestRedrawIn(double seconds) {
    if (gApp)
        gApp->RequestRedrawIn(seconds);
}

void Application::RequestRedrawIn(double seconds) {
    _redrawAt = std::min(_redrawAt, _world->GetTime().time + std::max(seconds, 0.0));
}

double Application::SecondsUntilNextFrame() const {
    if (_redrawRequested || _quit)
        return 0;
    const double now = _world->GetTime().time;
    double due = std::min(_redrawAt, now + _world->Coroutines().SecondsUntilNextResume()) - now;
    return std::max(due, 0.0);
}

void Application::Step(double dt) {
    // What this frame asks for is for the next one.
    _redrawRequested = false;
    _redrawAt = std::numeric_limits<double>::infinity();
    // Input and network results first, so this frame's components see them.
    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::Network);
    // Time
    _world->GetTime().Advance(dt);
    // Wake and start components created since the last frame
    _world->StartPending();
    // Update
    _world->Update();
    // Sequences: next frame, seconds, until
    _world->Coroutines().Step();
    // Tweens
    RunSystems(FramePhase::Tweens);
    // LateUpdate
    _world->LateUpdate();
    // Render every camera, then show the frame
    RunSystems(FramePhase::Render);
    RunSystems(FramePhase::Present);
    // End-of-frame sequences
    _world->Coroutines().StepEndOfFrame();
    // Structural changes wait for here
    _world->FlushDestroyed();
    _world->ApplySceneLoads();
}

void Application::RunFor(double seconds, double dt) {
    auto frames = static_cast<long long>(std::llround(seconds / dt));
    for (long long i = 0; i < frames && !_quit; ++i)
        Step(dt);
}

bool Application::RunUntil(const std::function<bool()>& predicate, double maxSeconds, double dt) {
    auto frames = static_cast<long long>(std::llround(maxSeconds / dt));
    for (long long i = 0; i < frames && !_quit; ++i) {
        if (predicate())
            return true;
        Step(dt);
    }
    return predicate();
}

double Application::WaitWhileIdle() {
    using Steady = std::chrono::steady_clock;
    const double due = SecondsUntilNextFrame();
    if (due <= 0)
        return 0;
    const auto start = Steady::now();
    const auto until =
        std::isinf(due)
            ? Steady::time_point::max()
            : start + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(due));
    // Waits in slices: a wait without a platform event source must not sleep past a quit.
    constexpr double Slice = 0.5;
    for (auto now = start; now < until && !_quit; now = Steady::now()) {
        double left = std::chrono::duration<double>(until - now).count();
        double wait = std::min(left, Slice);
        if (_idleWait) {
            if (_idleWait(wait))
                break;
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    return std::chrono::duration<double>(Steady::now() - start).count();
}

void Application::Run(Clock clock) {
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    double waited = 0;
    while (!_quit) {
        if (clock == Clock::Fixed) {
            Step(1.0 / 60.0);
            continue;
        }
        auto now = Steady::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a breakpoint, a suspended laptop) must not jump animations; time spent
        // waiting while nothing ran is the app's own and passes whole.
        Step(waited > 0 ? dt : std::min(dt, 0.1));
        auto spent = Steady::now() - now;
        const auto minFrame = std::chrono::duration<double>(1.0 / _maxFramesPerSecond);
        if (spent < minFrame)
            std::this_thread::sleep_for(minFrame - spent);
        waited = WaitWhileIdle();
    }
    // Closing is the last pause, heard while the display still stands: what components save
    // when the app goes to the background (progress and its snapshot) is saved on quit too.
    SendPause(true);
}

}  // namespace Engine
