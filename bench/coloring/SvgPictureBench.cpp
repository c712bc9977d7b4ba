// The coloring scene on SVG mandalas of 100, 1,000, 3,000 and 10,000 regions at 1000 × 1000,
// the figures a browser showing the same file is compared on: open → first frame, a zoom
// 1 → 8 → 1 (time per frame and main-thread CPU), a tap → its frame drawn, draw calls and
// peak memory. Every frame is waited for (the GL work done), so a figure is the frame's whole
// cost, not the time to queue it.
//
// The pictures: VK_BENCH_SVG_DIR/mandala-N.svg when set, else generated into a temporary
// folder by the shared peer benchmark's generator (VK_SHARED/peerbench/gen_mandala.py, the
// same bytes the browser is measured on), else by bench/pictures/bench_mandala.py.
//
// VK_BENCH_NO_LAYER_CACHE=1 turns the camera's layer cache off, for a comparison.
//
// Peak memory: run one size per process (--benchmark_filter='.*/10000') and read
// peak_rss_mb; the process's high-water mark is reset as each benchmark starts.
//
// Run from the build folder with VELLUMINK_ASSETS pointing at its assets and
// SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/storage/DataFolder.h"
#include "engine/vector/SvgImporter.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

extern char** environ;

using namespace Vellumink::Coloring;

namespace {

constexpr int Side = 1000;
constexpr double Dt = 1.0 / 60.0;

Vk::Test::TempDir& Folder() {
    static Vk::Test::TempDir dir;
    return dir;
}

bool Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path SvgFile(int n, std::string* error) {
    std::string name = "mandala-" + std::to_string(n) + ".svg";
    if (const char* dir = std::getenv("VK_BENCH_SVG_DIR"))
        return std::filesystem::path(dir) / name;
    auto out = Folder() / name;
    if (std::filesystem::exists(out))
        return out;
    auto peer = Vk::Test::SharedPath("peerbench/gen_mandala.py");
    auto own = Vk::Test::SourcePath("bench/pictures/bench_mandala.py");
    auto script = std::filesystem::exists(peer) ? peer : own;
    if (!Run({"python3", script.string(), std::to_string(n), out.string()}))
        *error = "could not generate " + name + " with " + script.string();
    return out;
}

// "9/mandala-N", imported once per run into the content folder.
std::string Content(int n, std::string* error) {
    static std::map<int, std::string> done;
    if (auto it = done.find(n); it != done.end())
        return it->second;
    std::string name = "mandala-" + std::to_string(n);
    auto svg = SvgFile(n, error);
    if (!error->empty())
        return {};
    auto imported = Engine::Vector::ImportSvgFile(svg);
    if (!imported.Ok()) {
        *error = imported.error;
        return {};
    }
    if (!Test::WriteContent(Folder() / "content", 9, name, *imported.picture, error))
        return {};
    return done[n] = "9/" + name;
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The process's resident high-water mark (VmHWM), in MB; ResetPeakMemory starts it again
// from what is resident now.
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Scene {
    Vk::Test::TempDir data;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;

    bool Open(const std::string& picture) {
        Engine::DataFolder::Set(data.Path());
        // A returning user: the one-time long-press dialog was seen before.
        ColoringUtils::MarkAsShownLongtapFeatureDialog();
        Vellumink::Struct::GameSessionData::ResetForTesting();
        SelectPicture(picture);
        app = std::make_unique<Engine::Application>();
        display = Test::OpenOffscreenDisplay(*app, Side, Side, nullptr);
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = Folder() / "content";
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterColoringScene(app->GetWorld());
        return display != nullptr;
    }
    // One frame, drawn to the end.
    void Frame() {
        app->Step(Dt);
        Engine::RenderDevice::Current()->WaitForGpu();
    }
    bool LoadToFirstFrame() {
        app->GetWorld().LoadSceneNow(ColoringSceneName);
        controller = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
        while (!controller->IsLoaded()) {
            Frame();
            if (Engine::Time::FrameCount() > 20)
                return false;
        }
        // VK_BENCH_NO_LAYER_CACHE=1: the picture's layers drawn every frame, to compare.
        if (std::getenv("VK_BENCH_NO_LAYER_CACHE"))
            controller->GetCustomTouchCamera()->GetCamera()->cachedLayers = 0;
        Frame();
        return true;
    }
    ~Scene() {
        display.reset();
        store.reset();
        app.reset();
        Engine::DataFolder::Reset();
    }
};

// Opens the picture of state.range(0) regions, or skips the benchmark with why it cannot.
std::unique_ptr<Scene> OpenScene(benchmark::State& state, bool toFirstFrame = true) {
    std::string error;
    std::string picture = Content(static_cast<int>(state.range(0)), &error);
    auto s = std::make_unique<Scene>();
    if (error.empty() && !s->Open(picture))
        error = "no offscreen display";
    if (error.empty() && toFirstFrame && !s->LoadToFirstFrame())
        error = "the picture did not load";
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    return s;
}

// A point inside a region, in world units: the middle of its first triangle.
Engine::Vec3 InsidePoint(Scene& s, int layer) {
    const auto& sh = s.controller->Picture()->layers[static_cast<std::size_t>(layer)].shapes.front();
    Engine::Vec2 m =
        (sh.vertices[sh.indices[0]] + sh.vertices[sh.indices[1]] + sh.vertices[sh.indices[2]]) / 3.0f;
    return s.controller->GetTransform().TransformPoint({m.x, m.y, 0});
}

void SizeArgs(benchmark::internal::Benchmark* b) {
    for (int n : {100, 1000, 3000, 10000})
        b->Arg(n);
}

// Scene load, picture and numbers read, overlays, labels, UI → the first frame drawn.
void BM_SvgOpenToFirstFrame(benchmark::State& state) {
    std::unique_ptr<Scene> previous;
    for (auto _ : state) {
        state.PauseTiming();
        previous.reset();
        auto s = OpenScene(state, false);
        if (!s)
            break;
        state.ResumeTiming();
        if (!s->LoadToFirstFrame()) {
            state.SkipWithError("the picture did not load");
            break;
        }
        previous = std::move(s);
    }
}
BENCHMARK(BM_SvgOpenToFirstFrame)
    ->Apply(SizeArgs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A pinch from the whole picture to 8× and back over 2 s (geometric), its centre circling
// the middle of the screen; one iteration is the whole gesture, its time the median frame.
void BM_SvgZoomFrame(benchmark::State& state) {
    auto s = OpenScene(state);
    if (!s)
        return;
    auto* camera = s->controller->GetCustomTouchCamera();
    const int frames = 120;
    double mainCpu = 0, maxZoom = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        std::vector<double> wall, cpu;
        float startSize = camera->OrthographicSize();
        const float d0 = 100;
        camera->InputControllerOnPinchStart({Side / 2.0f, Side / 2.0f}, d0);
        for (int f = 1; f <= frames; ++f) {
            double t = static_cast<double>(f) / frames;
            double zoom = std::pow(8.0, 1 - std::abs(2 * t - 1));
            double a = 2 * std::numbers::pi * t;
            Engine::Vec2 centre{static_cast<float>(Side / 2.0 + 100 * std::cos(a)),
                                static_cast<float>(Side / 2.0 + 100 * std::sin(a))};
            double w0 = WallSeconds(), c0 = ThreadSeconds();
            camera->InputControllerOnPinchUpdate(centre, static_cast<float>(d0 * zoom), d0);
            s->app->Step(Dt);
            double c1 = ThreadSeconds();
            Engine::RenderDevice::Current()->WaitForGpu();
            wall.push_back(WallSeconds() - w0);
            cpu.push_back(c1 - c0);
            maxZoom = std::max(maxZoom, static_cast<double>(startSize / camera->OrthographicSize()));
            drawCalls = std::max(drawCalls, Engine::RenderDevice::Current()->FrameStats().drawCalls);
        }
        camera->InputControllerOnPinchStop();
        s->Frame();
        state.SetIterationTime(Median(wall));
        mainCpu = Median(cpu);
    }
    state.counters["main_cpu_ms"] = mainCpu * 1000;
    state.counters["max_zoom"] = maxZoom;
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_SvgZoomFrame)
    ->Apply(SizeArgs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A tap that colours one region of the selected colour → that frame drawn (the fill's
// dissolve starts in it). One iteration is 12 taps; its time is the median tap.
void BM_SvgTapToFrame(benchmark::State& state) {
    auto s = OpenScene(state);
    if (!s)
        return;
    auto* byNumbers = s->app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    int drawCalls = 0, fullRedraws = 0, partRedraws = 0;
    for (auto _ : state) {
        std::vector<double> wall;
        for (int i = 0; i < 12; ++i) {
            // The previous fill's dissolve and label fade settle in between, as between taps.
            for (int k = 0; k < 40; ++k)
                s->Frame();
            auto& layers = byNumbers->Data->GetCurrentLayers();
            if (layers.empty())
                break;
            auto p = InsidePoint(*s, layers.front());
            auto& cache = s->controller->GetCustomTouchCamera()->GetCamera()->Cache();
            int redraws = cache.Redraws(), parts = cache.PartRedraws();
            double w0 = WallSeconds();
            s->controller->OnTap({p.x, p.y}, CustomTouchCamera::TapTolerance);
            s->Frame();
            wall.push_back(WallSeconds() - w0);
            fullRedraws += cache.Redraws() - redraws - (cache.PartRedraws() - parts);
            partRedraws += cache.PartRedraws() - parts;
            drawCalls = std::max(drawCalls, Engine::RenderDevice::Current()->FrameStats().drawCalls);
        }
        state.SetIterationTime(Median(wall));
    }
    state.counters["draw_calls"] = drawCalls;
    // How the tap frames drew the picture's texture: whole, or only the changed part.
    state.counters["full_redraws"] = fullRedraws;
    state.counters["part_redraws"] = partRedraws;
}
BENCHMARK(BM_SvgTapToFrame)
    ->Apply(SizeArgs)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Peak resident memory: open, a zoom in and out, ten taps, the idle frames after them.
void BM_SvgPeakMemory(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        auto s = OpenScene(state);
        if (!s)
            return;
        auto* camera = s->controller->GetCustomTouchCamera();
        camera->InputControllerOnPinchStart({Side / 2.0f, Side / 2.0f}, 100);
        for (int f = 1; f <= 60; ++f) {
            camera->InputControllerOnPinchUpdate({Side / 2.0f, Side / 2.0f},
                                                 static_cast<float>(100 * std::pow(8.0, f / 60.0)), 100);
            s->Frame();
        }
        camera->InputControllerOnPinchStop();
        auto* byNumbers = s->app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
        for (int i = 0; i < 10; ++i) {
            auto& layers = byNumbers->Data->GetCurrentLayers();
            if (layers.empty())
                break;
            auto p = InsidePoint(*s, layers.front());
            s->controller->OnTap({p.x, p.y}, CustomTouchCamera::TapTolerance);
            s->Frame();
        }
        for (int f = 0; f < 120; ++f)
            s->Frame();
        peak = PeakMemoryMb();
    }
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_SvgPeakMemory)->Apply(SizeArgs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
