// Frame pacing: the coloring scene drawn frame after frame must keep its memory flat (the
// driver's queue must not grow), and a scene with nothing changing must cost nothing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "bench/coloring/ColoringBenchScene.h"
#include "engine/core/Core.h"

using namespace Vellumink::Coloring::Bench;

namespace {

// The picture of n regions: the shared mandala when there, else a grid made in code.
std::string PictureOf(int n) {
    std::string mandala = MandalaContent(n);
    return mandala.empty() ? GridContent(n) : mandala;
}

// Frames (10,000), each drawn: resident memory after the first 100 and after the last, and
// the peak.
void BM_MemoryOverFrames(benchmark::State& state) {
    Scene s;
    if (!s.Open(PictureOf(static_cast<int>(state.range(0)))) || !s.LoadToFirstFrame()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    double early = 0, late = 0;
    for (auto _ : state) {
        for (int frame = 1; frame <= state.range(1); ++frame) {
            s.app->Step(1.0 / 60.0);
            if (frame == 100)
                early = ResidentMegabytes();
        }
        late = ResidentMegabytes();
    }
    state.counters["rss_at_100_MB"] = early;
    state.counters["rss_at_end_MB"] = late;
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_MemoryOverFrames)->Args({1000, 10000})->Unit(benchmark::kSecond)->Iterations(1);

// Seconds of CPU the whole process used (every thread: the GL driver's too).
double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Host : Engine::Component {};

// The app's own real-clock loop with the shared 10,000-region mandala open and nothing
// happening: after the scene has settled (10 s: the first opening's gift panel comes and
// goes), the CPU the process uses in 5 s, as a share of one core, and the frames that ran.
void BM_IdleWithPictureOpen(benchmark::State& state) {
    std::string picture = MandalaContent(static_cast<int>(state.range(0)));
    if (picture.empty()) {
        state.SkipWithError("the shared benchmark mandala (../shared/bench/gen_mandala.py) is not there");
        return;
    }
    Scene s;
    if (!s.Open(picture) || !s.LoadToFirstFrame()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    double cpu = 0, wall = 0, frames = 0;
    for (auto _ : state) {
        auto& host = s.app->GetWorld().CreateObject("IdleProbe").AddComponent<Host>();
        host.StartCoroutine(Engine::Sequence([&]() -> Engine::Task<> {
            co_await Engine::WaitForSeconds{10};
            // The waking frame is drawn, and the driver's threads have rasterised it, before
            // the count starts.
            co_await Engine::EndOfFrame{};
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const double cpu0 = ProcessCpuSeconds(), wall0 = WallSeconds();
            const auto frame0 = Engine::Time::FrameCount();
            co_await Engine::WaitForSeconds{5};
            cpu = ProcessCpuSeconds() - cpu0;
            wall = WallSeconds() - wall0;
            frames = static_cast<double>(Engine::Time::FrameCount() - frame0);
            s.app->Quit();
        }));
        s.app->Run(Engine::Application::Clock::Real);
    }
    state.counters["idle_cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["frames_in_5s"] = frames;
}
BENCHMARK(BM_IdleWithPictureOpen)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
