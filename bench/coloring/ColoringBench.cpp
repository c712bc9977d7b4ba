// The coloring scene with many regions. Run from the build folder with VELLUMINK_ASSETS
// pointing at its assets and SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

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
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::Coloring;

namespace {

// n round regions (24-gons) on a grid in a 10 × 10 canvas, 30 colours.
Engine::Vector::VectorPicture GridPicture(int n) {
    Engine::Vector::VectorPicture p;
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    float cell = 10.0f / static_cast<float>(side);
    p.canvas = {0, 0, 10, 10};
    for (int i = 0; i < n; ++i) {
        float cx = (static_cast<float>(i % side) + 0.5f) * cell,
              cy = (static_cast<float>(i / side) + 0.5f) * cell;
        Engine::Vector::Shape s;
        s.vertices.push_back({cx, cy});
        for (int k = 0; k < 24; ++k) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 24;
            s.vertices.push_back({cx + 0.45f * cell * std::cos(a), cy + 0.45f * cell * std::sin(a)});
        }
        for (std::uint32_t k = 0; k < 24; ++k) {
            s.indices.insert(s.indices.end(), {0, 1 + (k + 1) % 24, 1 + k});
        }
        s.bounds = {cx - 0.45f * cell, cy - 0.45f * cell, 0.9f * cell, 0.9f * cell};
        s.depth = static_cast<float>(i);
        auto c = static_cast<std::uint8_t>(40 + (i % 30) * 7);
        s.fill = Engine::Color32{c, static_cast<std::uint8_t>(255 - c),
                                 static_cast<std::uint8_t>((c * 3) % 255), 255};
        Engine::Vector::Layer l;
        l.shapes.push_back(std::move(s));
        p.layers.push_back(std::move(l));
    }
    return p;
}

struct Scene {
    // Progress and snapshots written on closing go to a folder of the run's own.
    Vk::Test::TempDir data;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;

    bool Open(const std::filesystem::path& content, const std::string& picture) {
        Engine::DataFolder::Set(data.Path());
        Vellumink::Struct::GameSessionData::ResetForTesting();
        SelectPicture(picture);
        app = std::make_unique<Engine::Application>();
        std::string error;
        display = Test::OpenOffscreenDisplay(*app, 540, 960, &error);
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = content;
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterColoringScene(app->GetWorld());
        return display != nullptr;
    }
    // Scene load → picture and numbers read → model, overlays, labels, strip → first frame.
    bool LoadToFirstFrame() {
        app->GetWorld().LoadSceneNow(ColoringSceneName);
        controller = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
        while (!controller->IsLoaded()) {
            app->Step(1.0 / 60.0);
            if (Engine::Time::FrameCount() > 20)
                return false;
        }
        app->Step(1.0 / 60.0);
        return true;
    }
    ~Scene() {
        // The display takes its systems out of the application: it goes first.
        display.reset();
        store.reset();
        app.reset();
        Engine::DataFolder::Reset();
    }
};

Vk::Test::TempDir& Content() {
    static Vk::Test::TempDir dir;
    return dir;
}

std::string GridContent(int n) {
    std::string name = "grid_" + std::to_string(n);
    if (!std::filesystem::exists(Content().Path() / "9" / (name + ".asset"))) {
        Test::WriteContent(Content().Path(), 9, name, GridPicture(n));
    }
    return "9/" + name;
}

void BM_OpenToFirstFrame(benchmark::State& state) {
    std::string picture = GridContent(static_cast<int>(state.range(0)));
    std::unique_ptr<Scene> previous;
    for (auto _ : state) {
        state.PauseTiming();
        previous.reset();
        auto s = std::make_unique<Scene>();
        s->Open(Content().Path(), picture);
        state.ResumeTiming();
        if (!s->LoadToFirstFrame())
            state.SkipWithError("the picture did not load");
        previous = std::move(s);
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenShippedMandala(benchmark::State& state) {
    static bool written = Test::WriteShippedPicture(Content().Path(), 0, "mandala_grand");
    if (!written)
        state.SkipWithError("mandala_grand could not be imported");
    std::unique_ptr<Scene> previous;
    for (auto _ : state) {
        state.PauseTiming();
        previous.reset();
        auto s = std::make_unique<Scene>();
        s->Open(Content().Path(), "0/mandala_grand");
        state.ResumeTiming();
        if (!s->LoadToFirstFrame())
            state.SkipWithError("the picture did not load");
        previous = std::move(s);
    }
}
BENCHMARK(BM_OpenShippedMandala)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame while the user colours: a fill every frame (dissolve, label, progress), drawn.
void BM_FrameWhileColouring(benchmark::State& state) {
    std::string picture = GridContent(static_cast<int>(state.range(0)));
    Scene s;
    s.Open(Content().Path(), picture);
    if (!s.LoadToFirstFrame())
        state.SkipWithError("the picture did not load");
    auto* byNumbers = s.app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    int drawCalls = 0;
    for (auto _ : state) {
        auto& layers = byNumbers->Data->GetCurrentLayers();
        if (!layers.empty()) {
            const auto& sh =
                s.controller->Picture()->layers[static_cast<std::size_t>(layers.front())].shapes.front();
            auto w = s.controller->GetTransform().TransformPoint({sh.vertices[0].x, sh.vertices[0].y, 0});
            s.controller->OnTap({w.x, w.y}, 0.11f);
        }
        s.app->Step(1.0 / 60.0);
        drawCalls = Engine::RenderDevice::Current()->FrameStats().drawCalls;
    }
    state.counters["drawCalls"] = drawCalls;
}
BENCHMARK(BM_FrameWhileColouring)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The overlays alone: one object, one material and one batch item per region.
void BM_OverlaysInit(benchmark::State& state) {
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
    std::string picture = GridContent(static_cast<int>(state.range(0)));
    Vellumink::Struct::GameSessionData::ResetForTesting();
    SelectPicture(picture);
    Engine::Application app;
    Engine::ContentStoreSettings settings;
    settings.shippedFolder = Content().Path();
    Engine::ContentStore store(settings);
    RegisterColoringScene(app.GetWorld());
    app.GetWorld().LoadSceneNow(ColoringSceneName);
    auto* controller = app.GetWorld().FindObjectOfType<GeneralColoringManager>();
    while (!controller->IsLoaded() && Engine::Time::FrameCount() < 20)
        app.Step(1.0 / 60.0);
    if (!controller->IsLoaded())
        state.SkipWithError("the picture did not load");
    auto* byNumbers = app.GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    for (auto _ : state) {
        auto& layers = byNumbers->Data->GetCurrentLayers();
        if (!layers.empty()) {
            const auto& sh =
                controller->Picture()->layers[static_cast<std::size_t>(layers.front())].shapes.front();
            auto w = controller->GetTransform().TransformPoint({sh.vertices[0].x, sh.vertices[0].y, 0});
            controller->OnTap({w.x, w.y}, 0.11f);
        }
        app.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameLogicOnly)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

// The replay shared as an animated WebP: every region coloured in order, the frames drawn by
// the preview camera and encoded; reports the file's size and frames.
void BM_ReplayExport(benchmark::State& state) {
    std::string picture = GridContent(static_cast<int>(state.range(0)));
    Scene s;
    s.Open(Content().Path(), picture);
    if (!s.LoadToFirstFrame())
        state.SkipWithError("the picture did not load");
    auto* byNumbers = s.app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    int n = static_cast<int>(s.controller->Picture()->ColorableLayerCount());
    ByNumbersPreservationData data(2, n);
    for (int i = 0; i < n; ++i)
        data.MarkAsColored(i, {0, 0}, i);
    ReplayAnimation last;
    for (auto _ : state) {
        auto r = ExportReplay(*s.controller->GetPreviewManager(), *byNumbers->frontMeshesManager, data);
        if (!r) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        last = std::move(r.value);
    }
    state.counters["bytes"] = static_cast<double>(last.bytes.size());
    state.counters["frames"] = last.frames;
    state.counters["ms_long"] = last.durationMs;
}
BENCHMARK(BM_ReplayExport)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
