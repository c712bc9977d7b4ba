// One frame step with 1,250 running tweens and 1,000 waiting sequences (aim: < 0.2 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

// An empty component that serves as the target of the tweens and the owner of the coroutines.
struct Host : Component {};

void FrameWithTweensAndSequences(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Application app;
    auto& host = app.GetWorld().CreateObject("host").AddComponent<Host>();
    // Sized once and never resized, because every tween keeps a pointer to its element.
    std::vector<float> values(1250);
    for (std::size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        // Endless back-and-forth loops keep all tweens active for the whole run.
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 5.0f)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetTarget(host);
    }
    for (int i = 0; i < 1000; ++i) {
        // One wait covers 60,000 steps of 1/60 s. The lambda captures nothing, so the coroutine
        // does not depend on the closure object's lifetime.
        host.StartCoroutine(Sequence([]() -> Task<> {
            for (;;)
                co_await WaitForSeconds{1000};
        }));
    }
    // An untimed step first, so that start-up work is not measured.
    app.Step(1.0 / 60.0);
    for (auto _ : state) {
        app.Step(1.0 / 60.0);
    }
    state.counters["tweens"] = TweenManager::Current().ActiveCount();
    state.counters["sequences"] = app.GetWorld().Coroutines().Count();
}
BENCHMARK(FrameWithTweensAndSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
