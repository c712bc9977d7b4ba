// The menu with a catalogue far larger than the shipped one: 10,000 pictures in 30
// categories (the "all" page lists every one of them), each with a by-numbers snapshot on the
// device, started offline from the cached documents. Measured: the first menu frame after
// start, a frame while flinging through the 10,000-picture page, previews decoded per second,
// and what the preview cache holds after scrolling through every page.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/dialogs/GetCoinsDialog.h"
#include "src/menu/CategoryGridAdapter.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/menu/TabsManager.h"
#include "src/remote/Pathes.h"

namespace {

using namespace Vellumink;
namespace fs = std::filesystem;
using App::Test::ShellRun;

// Sets both the size of the documents and the length of the "all" page, because every picture also
// carries the "all" tag.
constexpr int Pictures = 10000;
constexpr int Collections = 28;  // with the gallery and "all": 30 pages
constexpr int PreviewSize = 256;

// The bool exists for its initialiser: the log level is raised during static initialisation,
// before main starts and so before a benchmark builds its first menu.
const bool Quiet = [] {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    return true;
}();

// The stream is a temporary, so it is flushed and closed at the end of its statement and the bytes
// can be read back as soon as this returns.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Red follows x, green follows y and blue is their exclusive or: pixel (3, 5) becomes 3, 5, 6. At
// 256 pixels a side both coordinates just fit a byte, so neither gradient wraps.
std::string PreviewPng() {
    std::vector<std::uint8_t> pixels(PreviewSize * PreviewSize * 3);
    for (int y = 0; y < PreviewSize; ++y) {
        for (int x = 0; x < PreviewSize; ++x) {
            auto* p = &pixels[static_cast<std::size_t>(y * PreviewSize + x) * 3];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xff);
        }
    }
    auto png = Engine::EncodePngBytes(pixels.data(), PreviewSize, PreviewSize, 3);
    return std::string(png.begin(), png.end());
}

// A data folder holding the cached documents and every picture's snapshot; made once.
const fs::path& DataFolder() {
    // The lambda runs on the first call and later calls return the same path, so all menus in the
    // process share one set of files. The first call has to come after main has set TMPDIR, since
    // the folder is made under the system's temporary folder.
    static const fs::path folder = [] {
        // A std::string and not a literal, because mkdtemp writes the final name over the six X
        // characters in place.
        std::string pattern = (fs::temp_directory_path() / "vk-menu-bench-XXXXXX").string();
        fs::path root = mkdtemp(pattern.data());
        fs::path data = root / "data";
        std::string tags =
            "<tags>\n<tag en=\"My Works\" categoryId=\"100\" main=\"false\" event=\"false\">my</tag>\n"
            "<tag en=\"All\" categoryId=\"101\" main=\"true\" event=\"false\">all</tag>\n";
        // The tag text, "cat0" to "cat27", has to match the tag names written into each picture
        // below, and categoryId has to match its category attribute.
        for (int c = 0; c < Collections; ++c) {
            tags += "<tag en=\"Collection " + std::to_string(c) + "\" categoryId=\"" + std::to_string(c) +
                    "\" main=\"false\" event=\"false\">cat" + std::to_string(c) + "</tag>\n";
        }
        Write(data / "my_tags.xml", tags + "</tags>\n");
        std::string doc = "<data>\n";
        const std::string png = PreviewPng();
        // Set before the loop: the preview paths asked for below take only a category and a name,
        // so the folder has to be known by then.
        Engine::DataFolder::Set(data);
        for (int i = 0; i < Pictures; ++i) {
            // Pictures go round the collections. 10,000 is 28 × 357 + 4, so collections 0 to 3 get
            // 358 pictures and the others 357.
            int c = i % Collections;
            std::string name = "picture_" + std::to_string(i);
            // Two tags put a picture on two pages. Picture 30 gets category 2 and the tags "all"
            // and "cat2", both with order 30.
            doc += "<picture name=\"" + name + "\" category=\"" + std::to_string(c) +
                   "\" type=\"Free\" price=\"0\" online=\"false\" offset=\"0\" back=\"false\" "
                   "raster_back=\"false\" raster_front=\"false\" color32=\"#FFFFFF\" new=\"false\" "
                   "special=\"false\"><tags><tag name=\"all\" order=\"" +
                   std::to_string(i) + "\"/><tag name=\"cat" + std::to_string(c) + "\" order=\"" +
                   std::to_string(i) + "\"/></tags></picture>\n";
            Write(Remote::Pathes::GetPathToPreviewByNumbers(c, name), png);
        }
        Write(data / "my_data.xml", doc + "</data>\n");
        return data;
    }();
    return folder;
}

// A launched, built menu with the day's coins dialog put away.
struct Menu {
    std::unique_ptr<ShellRun> run;
    double secondsToFirstFrame = 0;

    Menu() {
        // The data folder and the ShellRun are made before the clock starts, so writing 10,000
        // snapshots on the first call is not counted as start time.
        const fs::path& data = DataFolder();
        run = std::make_unique<ShellRun>(data, App::Test::DeadServer);
        auto start = std::chrono::steady_clock::now();
        run->Launch();
        // Steps the run until the menu reports itself built. Giving up throws, so a benchmark
        // cannot go on with half a menu.
        if (!run->Pump([&] { return run->MenuBuilt(); }, 120))
            throw std::runtime_error("the menu was not built");
        // Taken before the settling steps below, which would otherwise add over a second of engine
        // time to the result.
        secondsToFirstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run->StepUntilTime(Engine::Time::TimeSinceStart() + 1.2);
        // The dialog is looked for only after the engine clock has moved on by 1.2 s, and it may
        // not be there at all.
        if (auto* coins = run->world.FindObjectOfType<Dialogs::GetCoinsDialog>())
            coins->CloseDialogInstantly();
        run->Step(2);
    }

    // Null when the page has no visible holder or the holder has no grid; callers check before
    // scrolling.
    Vellumink::Menu::CategoryGridAdapter* Grid(int page) {
        auto* holder = run->Menu()->VisiblePage(page);
        return holder ? holder->grid : nullptr;
    }
    // Matches the title against the text of the "All" tag in my_tags.xml, not its English label.
    // Gives -1 when no page has that title.
    int AllPage() {
        auto& models = run->Menu()->Models();
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (models[i].title == "all")
                return static_cast<int>(i);
        }
        return -1;
    }
    // The page must be a valid index into Models(). The tab first gets 0.8 s of engine time to
    // move, then the run is pumped until the page's items are filled in, and two more frames let
    // the grid work with them.
    void ShowPage(int page) {
        run->world.FindObjectOfType<Vellumink::Menu::TabsManager>()->GoToTabSmooth(page);
        run->StepUntilTime(Engine::Time::TimeSinceStart() + 0.8);
        run->Pump([&] { return run->Menu()->Models()[static_cast<std::size_t>(page)].items.has_value(); },
                  30);
        run->Step(2);
    }
    Vellumink::Menu::LocalImageDownloader* Downloader() {
        return Vellumink::Menu::LocalImageDownloader::Existing();
    }
};

void BM_FirstMenuFrame(benchmark::State& state) {
    DataFolder();
    double total = 0;
    // Each iteration starts a new menu and reports only the span the constructor measured, so
    // settling, closing the dialog and tearing the run down stay out of the manual time.
    for (auto _ : state) {
        Menu menu;
        total += menu.secondsToFirstFrame;
        state.SetIterationTime(menu.secondsToFirstFrame);
    }
    state.counters["pictures"] = Pictures;
}
BENCHMARK(BM_FirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame while the 10,000-picture page moves by a fast fling's step (60 units a frame).
void BM_FlingFrame(benchmark::State& state) {
    Menu menu;
    int page = menu.AllPage();
    menu.ShowPage(page);
    auto* grid = menu.Grid(page);
    if (!grid) {
        state.SkipWithError("no grid for the all page");
        return;
    }
    // Baselines taken after the page has settled, so the decoding rate covers only previews
    // decoded during the fling.
    const int before = menu.Downloader() ? menu.Downloader()->DecodedCount() : 0;
    const double virtualStart = Engine::Time::TimeSinceStart();
    double p = 1;
    for (auto _ : state) {
        // Read anew each frame in case the content length changes. The floor of 1 keeps the
        // division below valid when the content fits in the view.
        double range = std::max(1.0f, grid->ContentLength() - grid->ViewLength());
        // Turns 60 units into a share of the scroll range. With 13,000 units of content in a view
        // of 1,000 the range is 12,000, a frame moves p by 0.005, and about 200 frames take it
        // from 1 to 0, where it jumps back to 1.
        p -= 60.0 / range;
        if (p < 0)
            p = 1;
        grid->SetNormalizedPosition(p);
        menu.run->Step();
    }
    state.counters["cells"] = grid->GetItemsCount();
    state.counters["live_cells"] = grid->LiveHolderCount();
    if (auto* d = menu.Downloader()) {
        // Engine time, not wall time: the rate says how many previews arrive per second as the
        // user would see it, however fast the frames run here.
        double seconds = Engine::Time::TimeSinceStart() - virtualStart;
        state.counters["decoded_per_virtual_s"] = (d->DecodedCount() - before) / std::max(1e-9, seconds);
    }
}
BENCHMARK(BM_FlingFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// Decoding one preview as the queue does (rounded corners included): previews a second.
void BM_DecodePreview(benchmark::State& state) {
    const std::string png = PreviewPng();
    // Shared and const, so building a request in the loop copies a pointer and not the PNG, and
    // the time is nearly all decoding.
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end());
    for (auto _ : state) {
        Vellumink::Menu::ImageRequest request;
        request.url = "bench";
        request.bytes = bytes;
        request.cornerRadius = 0.05f;
        std::string error;
        benchmark::DoNotOptimize(Vellumink::Menu::LocalImageDownloader::Decode(request, error));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodePreview)->Unit(benchmark::kMicrosecond);

// Every page scrolled through, a viewport every two frames: the cache stays within its budget.
void BM_CacheAfterEveryPage(benchmark::State& state) {
    for (auto _ : state) {
        Menu menu;
        int pages = static_cast<int>(menu.run->Menu()->Models().size());
        int frames = 0;
        for (int page = 0; page < pages; ++page) {
            menu.ShowPage(page);
            auto* grid = menu.Grid(page);
            if (!grid)
                continue;
            int count = grid->GetItemsCount();
            // At least 1, or a grid that reports no visible items would never advance the loop.
            // With 12 visible, 10,000 items take 834 stops and 1,668 frames.
            int step = std::max(1, grid->VisibleItemsCount());
            for (int index = 0; index < count; index += step) {
                grid->ScrollTo(index);
                menu.run->Step(2);
                frames += 2;
            }
        }
        // Read while the menu is still alive, after the last page, so the counters show what the
        // whole tour left in the cache.
        auto* d = menu.Downloader();
        state.counters["cache_MB"] = d ? static_cast<double>(d->Cache().Bytes()) / 1e6 : 0;
        state.counters["cache_entries"] = d ? static_cast<double>(d->Cache().Count()) : 0;
        state.counters["budget_MB"] = d ? static_cast<double>(d->Cache().Budget()) / 1e6 : 0;
        state.counters["decoded"] = d ? d->DecodedCount() : 0;
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_CacheAfterEveryPage)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
