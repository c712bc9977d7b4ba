// Preference writes (each one rewrites the whole store) and a JSON round trip of a large record.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace {

namespace fs = std::filesystem;

// The process id in the folder name gives two runs at the same time a store each, so one can't
// delete the other's folder when it ends.
fs::path BenchFolder() {
    fs::path p = fs::temp_directory_path() / ("vk-bench-storage-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
}

void PreferenceWrite100Keys(benchmark::State& state) {
    fs::path dir = BenchFolder();
    Engine::Preferences prefs(dir / "prefs.json");
    // The remainder of i by 3 picks the value type: 0 makes IntKey0, 1 makes FloatKey1 with 0.5, 2
    // makes TextKey2. That leaves 34 ints, 33 floats and 33 strings in the store before timing
    // starts.
    for (int i = 0; i < 100; ++i) {
        if (i % 3 == 0)
            prefs.SetInt("IntKey" + std::to_string(i), i);
        if (i % 3 == 1)
            prefs.SetFloat("FloatKey" + std::to_string(i), static_cast<float>(i) * 0.5f);
        if (i % 3 == 2)
            prefs.SetString("TextKey" + std::to_string(i), "value number " + std::to_string(i));
    }
    int n = 0;
    // The value differs on each pass, so there is a real change to store every time. CoinsKey is a
    // new key on the first pass and is replaced after that.
    for (auto _ : state)
        prefs.SetInt("CoinsKey", ++n);
    fs::remove_all(dir);
}
BENCHMARK(PreferenceWrite100Keys)->Unit(benchmark::kMicrosecond);

struct Entry {
    int collectionId = 0;
    std::string itemName;
    int progress = 0;
    float offset = 0;
    bool finished = false;
    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(Entry, collectionId), VK_JSON_FIELD(Entry, itemName),
                               VK_JSON_FIELD(Entry, progress), VK_JSON_FIELD(Entry, offset),
                               VK_JSON_FIELD(Entry, finished));
    }
};

struct Big {
    std::vector<Entry> entries;
    static constexpr auto JsonFields() { return std::make_tuple(VK_JSON_FIELD(Big, entries)); }
};

void JsonRoundTrip10000Entries(benchmark::State& state) {
    Big big;
    for (int i = 0; i < 10000; ++i) {
        // The values are given by position, so they must follow the member order of Entry. For i =
        // 7 they are 1, "picture_7", 7, 1.75 and false.
        big.entries.push_back(
            {i % 6, "picture_" + std::to_string(i), i % 101, static_cast<float>(i) * 0.25f, i % 2 == 0});
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Engine::Json::ToText(big);
        Big back;
        auto st = Engine::Json::FromText(text, back, "bench");
        benchmark::DoNotOptimize(st);
        bytes = text.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(JsonRoundTrip10000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
