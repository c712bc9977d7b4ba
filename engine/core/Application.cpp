#include "engine/core/Application.h"

#include <cassert>
#include <chrono>
#include <cmath>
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

void Application::Step(double dt) {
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

void Application::Run(Clock clock) {
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    while (!_quit) {
        if (clock == Clock::Fixed) {
            Step(1.0 / 60.0);
            continue;
        }
        auto now = Steady::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a breakpoint, a suspended laptop) must not jump animations.
        Step(std::min(dt, 0.1));
        auto spent = Steady::now() - now;
        const auto minFrame = std::chrono::duration<double>(1.0 / _maxFramesPerSecond);
        if (spent < minFrame)
            std::this_thread::sleep_for(minFrame - spent);
    }
    // Closing is the last pause, heard while the display still stands: what components save
    // when the app goes to the background (progress and its snapshot) is saved on quit too.
    SendPause(true);
}

}  // namespace Engine
