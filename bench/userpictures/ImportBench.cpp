// A user's picture imported on the device: the work off the frame (read, checks, importer,
// palette, placement) and the whole import (with the preview drawn and the page written into
// a temporary data folder), for 100, 1,000, 3,000 and 10,000 regions.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/storage/DataFolder.h"
#include "src/userpictures/PictureImport.h"
#include "src/userpictures/PreviewImage.h"
#include "src/userpictures/UserPictureStore.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Vellumink::UserPictures;

// The folder is fixed when the bench is built; 3000 gives import_mandala_3000.svg inside it.
fs::path Input(int regions) {
    return fs::path(VK_IMPORT_INPUTS) / ("import_mandala_" + std::to_string(regions) + ".svg");
}

void BM_ImportOffTheFrame(benchmark::State& state) {
    const fs::path file = Input(static_cast<int>(state.range(0)));
    // Missing inputs skip this size with a message, and the other sizes still run.
    if (!fs::exists(file)) {
        state.SkipWithError(("no input " + file.string()).c_str());
        return;
    }
    for (auto _ : state) {
        ImportedPicture r = ImportPicture(file);
        // The loop has to be left after SkipWithError. The importer's own detail becomes the
        // message shown for the benchmark.
        if (!r.Ok()) {
            state.SkipWithError(r.detail.c_str());
            return;
        }
        benchmark::DoNotOptimize(r.numbers.data.size());
    }
    state.counters["regions"] = static_cast<double>(state.range(0));
}

void BM_ImportWhole(benchmark::State& state) {
    const fs::path file = Input(static_cast<int>(state.range(0)));
    if (!fs::exists(file)) {
        state.SkipWithError(("no input " + file.string()).c_str());
        return;
    }
    // Declared before the device and the application, so it is destroyed after both and the folder
    // outlasts whatever they still use in it.
    Vk::Test::TempDir data;
    Engine::DataFolder::Set(data.Path());
    Engine::DeviceOptions o;
    // The preview needs a render device but no window, so a small offscreen surface will do.
    o.width = 64;
    o.height = 64;
    o.surface = Engine::SurfaceKind::Offscreen;
    auto device = Engine::RenderDevice::Create(o);
    if (!device) {
        state.SkipWithError("no offscreen device");
        return;
    }
    Engine::Application app;
    for (auto _ : state) {
        ImportedPicture r = ImportPicture(file);
        const auto png = RenderPreviewPng(app.GetWorld(), *r.picture);
        const auto saved = SavePicture(NewPictureName(), *r.picture, r.numbers, png);
        if (!saved) {
            state.SkipWithError(saved.error.c_str());
            // Break and not return, so that the data folder is still reset below.
            break;
        }
        // The step is part of the timed loop, so the cost of clearing the preview's objects counts
        // towards the whole import, and they don't add up from one iteration to the next.
        app.Step(1.0 / 60.0);  // the preview's objects go
    }
    // Done while the temporary folder still exists, so the setting never points at a deleted one.
    Engine::DataFolder::Reset();
}

BENCHMARK(BM_ImportOffTheFrame)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportWhole)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
