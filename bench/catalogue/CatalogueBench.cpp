// Reading the data document and building the catalogue; a saved-data change with many
// records (each change rewrites the whole file); a 50 MB document of repeated pictures.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "src/struct/Categories.h"

namespace {

using namespace Vellumink::Struct;
namespace fs = std::filesystem;

// The per-read information lines would drown the table.
const bool Quiet = [] {
    // Done in a namespace-scope initialiser, so the level is already set when the first benchmark
    // starts.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    return true;
}();

// The ids run from 0 to categories - 1 and the tag texts are cat0, cat1 and so on, the same names
// DataDocument gives its pictures' tags. The two documents have to agree on them.
std::string TagsDocument(int categories) {
    std::string s = "<tags>";
    for (int c = 0; c < categories; ++c) {
        s += "<tag en=\"Category " + std::to_string(c) + "\" categoryId=\"" + std::to_string(c) + "\">cat" +
             std::to_string(c) + "</tag>";
    }
    return s + "</tags>";
}

// Puts each picture under two tags, its own category and the next one, wrapping at the end: with
// 30 categories picture 29 gets cat29 and cat0. The first order counts down from the number of
// pictures, the second repeats 0 to 6, so it has many ties. categories must not be zero, as it is
// a divisor.
std::string DataDocument(int pictures, int categories) {
    std::string s = "<data>\n";
    // An estimate of the bytes per picture, 3.3 MB for 10,000, to spare regrowing the string; a
    // low estimate would cost only time.
    s.reserve(static_cast<std::size_t>(pictures) * 330);
    for (int i = 0; i < pictures; ++i) {
        int c = i % categories;
        s += "<picture name=\"picture_" + std::to_string(i) + "\" category=\"" + std::to_string(c) +
             "\" type=\"Free\" price=\"0\" online=\"false\" offset=\"0.25\" back=\"false\" "
             "raster_back=\"false\" "
             "raster_front=\"false\" color32=\"#FFFFFF\" new=\"false\" special=\"false\"><tags><tag "
             "name=\"cat" +
             std::to_string(c) + "\" order=\"" + std::to_string(pictures - i) + "\"/><tag name=\"cat" +
             std::to_string((c + 1) % categories) + "\" order=\"" + std::to_string(i % 7) +
             "\"/></tags></picture>\n";
    }
    return s + "</data>";
}

// The texts are made once, outside the timing. An iteration covers both parses, the build, the
// fill and also the freeing of the tree, since root dies at the end of the loop body.
void ReadAndBuild(benchmark::State& state, int pictures) {
    const std::string tags = TagsDocument(30);
    const std::string data = DataDocument(pictures, 30);
    for (auto _ : state) {
        auto t = ReadTagsDocument(tags, "my_tags.xml");
        auto root = Categories::BuildFromTags(std::move(t.value));
        auto d = ReadDataDocument(data, "my_data.xml");
        root->FillFromData(std::move(d.value));
        // Using a figure from the finished tree keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(root->categories.back()->items.size());
    }
    state.counters["MB"] = static_cast<double>(data.size()) / 1e6;
}

void DataDocument10000PicturesIn30Categories(benchmark::State& state) {
    ReadAndBuild(state, 10000);
}
BENCHMARK(DataDocument10000PicturesIn30Categories)->Unit(benchmark::kMillisecond);

void DataDocument50MB(benchmark::State& state) {
    ReadAndBuild(state, 180000);
}
BENCHMARK(DataDocument50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void SavedDataChangeWith2000Records(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vk-bench-catalogue-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto root = std::make_shared<Categories>();
    root->SetSavedDataPath(dir / "cdata.cd");
    auto saved = std::make_shared<SavedData>();
    for (int i = 0; i < 2000; ++i) {
        ColoredItem r;
        r.collectionId = i % 6;
        r.itemName = "picture_" + std::to_string(i);
        r.byNumbersProgress = i % 101;
        saved->coloredItems.push_back(r);
    }
    root->SetSavedData(saved);
    int n = 0;
    for (auto _ : state) {
        ++n;
        root->SetByNumbersModeProgressOnItem(n % 6, "picture_" + std::to_string(n % 2000), n % 100,
                                             ItemType::Free);
    }
    // The size has to be read before the folder is removed on the next line.
    state.counters["bytes"] = static_cast<double>(fs::file_size(dir / "cdata.cd"));
    fs::remove_all(dir);
}
BENCHMARK(SavedDataChangeWith2000Records)->Unit(benchmark::kMillisecond);

}  // namespace
