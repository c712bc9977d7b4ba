// Free mode's model and file. An undo and a redo should cost what a fill and an undo cost however long the
// history is; a record of 10,000 taps should save in under 5 ms and restore in under 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "src/coloring/freemode/FreeModeData.h"
#include "src/coloring/freemode/FreeModeProgressFile.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::Coloring;
using Engine::Color32;

namespace {

constexpr int Layers = 300;

std::vector<Engine::Vector::Layer> PictureLayers() {
    std::vector<Engine::Vector::Layer> layers(Layers);
    for (int i = 0; i < Layers; ++i) {
        Engine::Vector::Shape s;
        s.vertices = {{0, 0}, {1, 0}, {0, 1}};
        s.indices = {0, 1, 2};
        s.depth = static_cast<float>(i);
        layers[static_cast<std::size_t>(i)].shapes.push_back(std::move(s));
    }
    return layers;
}

Color32 Shade(int i) {
    return {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11),
            static_cast<std::uint8_t>(i), 255};
}

// A model with `taps` fills spread over the layers, every one a new colour for its layer.
FreeModeData Painted(const std::vector<Engine::Vector::Layer>& layers, int taps) {
    FreeModeData data(layers, 1, std::nullopt);
    for (int t = 0; t < taps; ++t) {
        data.CurrentColor = Shade(t);
        (void)data.DoColorLayerId((t * 7) % Layers, {0.25f * static_cast<float>(t % 40), 0.5f});
    }
    return data;
}

// A fill and its undo (so the history keeps its length), on a history of state.range(0) taps.
void BM_FillAndUndo(benchmark::State& state) {
    auto layers = PictureLayers();
    auto data = Painted(layers, static_cast<int>(state.range(0)));
    int t = 0, layer = 0;
    Color32 prev;
    Engine::Vec2 at{0, 0};
    for (auto _ : state) {
        data.CurrentColor = Shade(++t);
        benchmark::DoNotOptimize(data.DoColorLayerId(t % Layers, {0.5f, 0.5f}));
        benchmark::DoNotOptimize(data.DoUndo(layer, prev, at));
    }
}
BENCHMARK(BM_FillAndUndo)->Arg(10)->Arg(1000)->Arg(10000);

// One undo and one redo of the last tap, on a history of state.range(0) taps.
void BM_UndoRedo(benchmark::State& state) {
    auto layers = PictureLayers();
    auto data = Painted(layers, static_cast<int>(state.range(0)));
    int layer = 0;
    Color32 prev;
    Engine::Vec2 at{0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.DoUndo(layer, prev, at));
        benchmark::DoNotOptimize(data.DoRedo(layer, prev, at));
    }
}
BENCHMARK(BM_UndoRedo)->Arg(10)->Arg(1000)->Arg(10000);

struct FileFixture {
    Vk::Test::TempDir dir;
    FileFixture() { Engine::DataFolder::Set(dir.Path()); }
};

void BM_SaveTenThousandTaps(benchmark::State& state) {
    FileFixture folder;
    auto layers = PictureLayers();
    auto data = Painted(layers, 10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(FreeModeProgressFile::Save(0, "bench", data.PreservationData()));
}
BENCHMARK(BM_SaveTenThousandTaps)->Unit(benchmark::kMillisecond);

void BM_RestoreTenThousandTaps(benchmark::State& state) {
    FileFixture folder;
    auto layers = PictureLayers();
    auto data = Painted(layers, 10000);
    if (!FreeModeProgressFile::Save(0, "bench", data.PreservationData())) {
        state.SkipWithError("the record could not be written");
        return;
    }
    for (auto _ : state) {
        auto loaded = FreeModeProgressFile::Load(0, "bench");
        benchmark::DoNotOptimize(FreeModeData(layers, 1, std::move(loaded)));
    }
}
BENCHMARK(BM_RestoreTenThousandTaps)->Unit(benchmark::kMillisecond);

}  // namespace
