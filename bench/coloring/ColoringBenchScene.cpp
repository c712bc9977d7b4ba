/*
 * Makes pictures, stores them in one temporary content folder and drives the coloring scene on
 * them for the benchmarks. The content functions return a "folder/name" string, which Scene::Open
 * selects. LoadToFirstFrame must follow Open and succeed before TapNextRegion, because it finds
 * the two managers that tapping uses. The data folder is set for the whole process and reset when
 * a Scene is destroyed, so one Scene has to be closed before the next is opened; ColouringRun
 * keeps to that order when it replaces a finished one.
 */
#include "bench/coloring/ColoringBenchScene.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/core/Core.h"
#include "engine/storage/DataFolder.h"
#include "engine/vector/SvgImporter.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Coloring::Bench {

// Fills a square grid row by row, one layer per region. For n = 1000 the side is 32 and a cell
// 0.3125 wide; the last row holds only 8 regions.
Engine::Vector::VectorPicture GridPicture(int n) {
    Engine::Vector::VectorPicture p;
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    float cell = 10.0f / static_cast<float>(side);
    p.canvas = {0, 0, 10, 10};
    for (int i = 0; i < n; ++i) {
        float cx = (static_cast<float>(i % side) + 0.5f) * cell,
              cy = (static_cast<float>(i / side) + 0.5f) * cell;
        Engine::Vector::Shape s;
        // Vertex 0 is the centre and 1 to 24 are the rim. TapNextRegion taps vertex 0, so on these
        // pictures it lands in the middle of the region.
        s.vertices.push_back({cx, cy});
        for (int k = 0; k < 24; ++k) {
            float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 24;
            // A radius of 0.45 cells leaves a gap of a tenth of a cell between neighbours, so
            // regions never touch.
            s.vertices.push_back({cx + 0.45f * cell * std::cos(a), cy + 0.45f * cell * std::sin(a)});
        }
        for (std::uint32_t k = 0; k < 24; ++k) {
            // A fan around the centre. The modulo closes it: for k = 23 the triangle is 0, 1, 24.
            s.indices.insert(s.indices.end(), {0, 1 + (k + 1) % 24, 1 + k});
        }
        s.bounds = {cx - 0.45f * cell, cy - 0.45f * cell, 0.9f * cell, 0.9f * cell};
        s.depth = static_cast<float>(i);
        // The largest value is 40 + 29 * 7 = 243, so it fits a byte and the 30 colours stay
        // distinct. Region 31 gets red 47, green 208 and blue 141.
        auto c = static_cast<std::uint8_t>(40 + (i % 30) * 7);
        s.fill = Engine::Color32{c, static_cast<std::uint8_t>(255 - c),
                                 static_cast<std::uint8_t>((c * 3) % 255), 255};
        Engine::Vector::Layer l;
        l.shapes.push_back(std::move(s));
        p.layers.push_back(std::move(l));
    }
    return p;
}

const std::filesystem::path& ContentFolder() {
    // Created on the first call and kept until the process exits, so the returned reference stays
    // valid for the whole run.
    static Vk::Test::TempDir dir;
    return dir.Path();
}

std::string GridContent(int n) {
    std::string name = "grid_" + std::to_string(n);
    // The file itself records that the work was done: a second call for the same n finds it and
    // skips building the picture.
    if (!std::filesystem::exists(ContentFolder() / "9" / (name + ".asset")))
        Test::WriteContent(ContentFolder(), 9, name, GridPicture(n));
    return "9/" + name;
}

namespace {
// Runs python3 with these arguments (no shell); whether it exited with 0.
bool RunPython(std::vector<std::string> args) {
    args.insert(args.begin(), "python3");
    // Holds pointers into the strings of args, so args must not change from here until the spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "python3", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // The exit code means something only after a normal exit, so a child ended by a signal counts
    // as failed.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

// Each step that fails returns an empty string, which lets a caller fall back to GridContent. An
// asset already written is used without running the generator.
std::string MandalaContent(int n) {
    std::string name = "mandala_" + std::to_string(n);
    if (std::filesystem::exists(ContentFolder() / "8" / (name + ".asset")))
        return "8/" + name;
    auto generator = Vk::Test::SharedPath("bench/gen_mandala.py");
    if (!std::filesystem::exists(generator))
        return {};
    auto svg = ContentFolder() / (name + ".svg");
    if (!RunPython({generator.string(), std::to_string(n), svg.string()}))
        return {};
    auto imported = Engine::Vector::ImportSvgFile(svg);
    if (!imported.Ok())
        return {};
    // Pictures in SVG user units (about a thousand across) are brought to world units.
    if (imported.picture->canvas.width > 100)
        Test::ScalePicture(*imported.picture, 1.0f / Test::SvgUnitsPerWorldUnit);
    if (!Test::WriteContent(ContentFolder(), 8, name, *imported.picture))
        return {};
    return "8/" + name;
}

bool Scene::Open(const std::string& picture, bool withDisplay, int width, int height) {
    Engine::DataFolder::Set(data.Path());
    Struct::GameSessionData::ResetForTesting();
    SelectPicture(picture);
    app = std::make_unique<Engine::Application>();
    std::string error;
    if (withDisplay)
        display = Test::OpenOffscreenDisplay(*app, width, height, &error);
    Engine::ContentStoreSettings settings;
    settings.shippedFolder = ContentFolder();
    store = std::make_unique<Engine::ContentStore>(settings);
    RegisterColoringScene(app->GetWorld());
    // False only when a display was asked for and could not be opened; the application and store
    // exist either way.
    return !withDisplay || display != nullptr;
}

bool Scene::LoadToFirstFrame() {
    app->GetWorld().LoadSceneNow(ColoringSceneName);
    controller = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
    // Loading is spread over frames, so the application is stepped until it is done. The frame
    // limit turns a picture that never loads into false instead of an endless loop.
    while (!controller->IsLoaded()) {
        app->Step(1.0 / 60.0);
        if (Engine::Time::FrameCount() > 20)
            return false;
    }
    app->Step(1.0 / 60.0);
    byNumbers = app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    return true;
}

bool Scene::TapNextRegion() {
    auto& layers = byNumbers->Data->GetCurrentLayers();
    if (layers.empty())
        return false;
    const auto& sh = controller->Picture()->layers[static_cast<std::size_t>(layers.front())].shapes.front();
    // Vertices are in the picture's own space, while the tap is given in world space.
    auto w = controller->GetTransform().TransformPoint({sh.vertices[0].x, sh.vertices[0].y, 0});
    controller->OnTap({w.x, w.y}, 0.11f);
    return true;
}

Scene::~Scene() {
    // The display takes its systems out of the application: it goes first.
    display.reset();
    store.reset();
    app.reset();
    // The data member is destroyed only after this body, so its folder still exists while the
    // application shuts down above.
    Engine::DataFolder::Reset();
}

bool ColouringRun::Reopen() {
    scene.reset();
    scene = std::make_unique<Scene>();
    return scene->Open(picture, withDisplay) && scene->LoadToFirstFrame();
}

bool ColouringRun::Tap(benchmark::State& state) {
    if (scene->TapNextRegion())
        return true;
    state.PauseTiming();
    // In this case the tap is untimed as well as the opening. The clock is resumed even on
    // failure, so the caller can leave its loop normally.
    bool ok = Reopen() && scene->TapNextRegion();
    state.ResumeTiming();
    return ok;
}

namespace {
double StatusMegabytes(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        // The colon in the prefix makes the whole key match. The value is in kB and strtod stops
        // at the unit, so 204800 kB gives 200; a key that is not found gives 0.
        if (line.rfind(prefix, 0) == 0)
            return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    }
    return 0;
}
}  // namespace

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS");
}
double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM");
}

}  // namespace Vellumink::Coloring::Bench
