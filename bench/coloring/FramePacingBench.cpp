// Frame pacing: the coloring scene drawn frame after frame must keep its memory flat (the
// driver's queue must not grow), and a scene with nothing changing must cost nothing.
#include <benchmark/benchmark.h>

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

}  // namespace
