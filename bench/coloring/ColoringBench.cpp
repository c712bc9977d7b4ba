// The coloring scene with many regions. Run from the build folder with VELLUMINK_ASSETS
// pointing at its assets and SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "bench/coloring/ColoringBenchScene.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/ReplayExport.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::Coloring;
using namespace Vellumink::Coloring::Bench;

namespace {

// Only LoadToFirstFrame is timed. Closing the previous scene and opening the new one, with its
// application and display, happen while the clock is paused.
void BM_OpenToFirstFrame(benchmark::State& state) {
    std::string picture = GridContent(static_cast<int>(state.range(0)));
    std::unique_ptr<Scene> previous;
    for (auto _ : state) {
        state.PauseTiming();
        // The old scene must be gone before the new one opens: its destructor resets the data
        // folder, which would otherwise undo the one Open has just set.
        previous.reset();
        auto s = std::make_unique<Scene>();
        s->Open(picture);
        state.ResumeTiming();
        if (!s->LoadToFirstFrame())
            state.SkipWithError("the picture did not load");
        // Keeping the scene alive past the end of the body moves its teardown into the next paused
        // stretch; the last one is closed after the loop.
        previous = std::move(s);
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenShippedMandala(benchmark::State& state) {
    // Static, because the library may call this function more than once; the import then runs a
    // single time and its result is remembered.
    static bool written = Test::WriteShippedPicture(ContentFolder(), 0, "mandala_grand");
    // No return is needed here: once a benchmark is skipped before its loop, the loop runs no
    // iterations.
    if (!written)
        state.SkipWithError("mandala_grand could not be imported");
    std::unique_ptr<Scene> previous;
    for (auto _ : state) {
        state.PauseTiming();
        previous.reset();
        auto s = std::make_unique<Scene>();
        s->Open("0/mandala_grand");
        state.ResumeTiming();
        if (!s->LoadToFirstFrame())
            state.SkipWithError("the picture did not load");
        previous = std::move(s);
    }
}
BENCHMARK(BM_OpenShippedMandala)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame while the user colours: a fill every frame (dissolve, label, progress), drawn.
void BM_FrameWhileColouring(benchmark::State& state) {
    // The display stays on by default, so each Step below also draws. The first opening happens
    // before the loop and is not timed.
    ColouringRun run{GridContent(static_cast<int>(state.range(0)))};
    if (!run.Reopen()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    int drawCalls = 0;
    for (auto _ : state) {
        // A finished picture is opened again inside Tap with the clock paused, so the loop can run
        // for more iterations than the picture has regions.
        if (!run.Tap(state)) {
            state.SkipWithError("the picture did not load again");
            break;
        }
        run.scene->app->Step(1.0 / 60.0);
        // Overwritten each time, so the counter reports the last frame's draw calls and not a sum.
        drawCalls = Engine::RenderDevice::Current()->FrameStats().drawCalls;
    }
    state.counters["drawCalls"] = drawCalls;
}
BENCHMARK(BM_FrameWhileColouring)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The overlays alone: one object, one material and one batch item per region.
void BM_OverlaysInit(benchmark::State& state) {
    // The picture is shared by all iterations, but each one builds a fresh application and object,
    // so their creation and teardown are part of the figure along with Init.
    auto picture = GridPicture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Engine::Application app;
        auto& o = app.GetWorld().CreateObject("Overlays");
        auto& meshes = o.AddComponent<ByNumbersFrontMeshesManager>();
        meshes.meshMaterial = std::make_shared<Engine::Material>();
        meshes.Init(picture, std::nullopt);
        benchmark::DoNotOptimize(meshes.FrontMeshes.data());
    }
}
BENCHMARK(BM_OverlaysInit)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// One frame of the scene's own work (no drawing): a fill, its dissolve and progress, and the
// overlay values copied into the batch.
void BM_FrameLogicOnly(benchmark::State& state) {
    // The false turns the display off, which is why no draw call counter is read here, unlike in
    // BM_FrameWhileColouring.
    ColouringRun run{GridContent(static_cast<int>(state.range(0))), false};
    if (!run.Reopen()) {
        state.SkipWithError("the picture did not load");
        return;
    }
    for (auto _ : state) {
        if (!run.Tap(state)) {
            state.SkipWithError("the picture did not load again");
            break;
        }
        run.scene->app->Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameLogicOnly)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The replay shared as an animated WebP: every region coloured in order, the frames drawn by
// the preview camera and encoded; reports the file's size and frames.
void BM_ReplayExport(benchmark::State& state) {
    // Loading and marking the regions are done once before the loop, so an iteration is one whole
    // export of the same finished picture.
    std::string picture = GridContent(static_cast<int>(state.range(0)));
    Scene s;
    s.Open(picture);
    if (!s.LoadToFirstFrame())
        state.SkipWithError("the picture did not load");
    auto* byNumbers = s.app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    // The count comes from the loaded picture and not from the benchmark's argument, so the marks
    // cover the layers that can really be coloured.
    int n = static_cast<int>(s.controller->Picture()->ColorableLayerCount());
    ByNumbersPreservationData data(2, n);
    // Marks the layers in index order, with the index also passed as the last argument, so the
    // input is the same on every run.
    for (int i = 0; i < n; ++i)
        data.MarkAsColored(i, {0, 0}, i);
    ReplayAnimation last;
    for (auto _ : state) {
        auto r = ExportReplay(*s.controller->GetPreviewManager(), *byNumbers->frontMeshesManager, data);
        // A failed export carries its reason in error, which becomes the benchmark's message; the
        // loop ends before the value is used.
        if (!r) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        // Moved, not copied, so the encoded bytes are not duplicated within the timing. The
        // counters below describe the last export.
        last = std::move(r.value);
    }
    state.counters["bytes"] = static_cast<double>(last.bytes.size());
    state.counters["frames"] = last.frames;
    state.counters["ms_long"] = last.durationMs;
}
BENCHMARK(BM_ReplayExport)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
