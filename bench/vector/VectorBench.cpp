// Import, .asset load and tap hit tests on the generated 10,000-region mandala.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "src/coloring/SvgUtils.h"

namespace {

using namespace Engine::Vector;

// The static is filled on the first call only. Benchmarks that fetch it before their loop
// therefore time the import or the taps, not the reading of the file.
const std::string& MandalaText() {
    static const std::string text = [] {
        std::ifstream in(VK_MANDALA_SVG, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return text;
}

// Imported once and shared by the tap benchmarks and MandalaAsset(). A failed import throws rather
// than leaving later timings to run on an empty picture.
const VectorPicture& Mandala() {
    static const VectorPicture picture = [] {
        auto r = ImportSvg(MandalaText(), VK_MANDALA_SVG);
        if (!r.Ok())
            throw std::runtime_error(r.error);
        return *r.picture;
    }();
    return picture;
}

// Saves the picture on the first call, so the load benchmark needs no asset prepared beforehand
// and its loop times the load alone.
const std::filesystem::path& MandalaAsset() {
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / "vk_bench_mandala_10000.asset";
        std::string err = SavePictureAsset(Mandala(), p);
        if (!err.empty())
            throw std::runtime_error(err);
        return p;
    }();
    return path;
}

void BM_ImportMandala10000(benchmark::State& state) {
    const std::string& text = MandalaText();
    int layers = 0;
    for (auto _ : state) {
        auto r = ImportSvg(text, "mandala");
        // Taken from the result so that the counter shows how many layers the import really gave.
        layers = r.colorableLayers;
        benchmark::DoNotOptimize(r);
    }
    state.counters["colourable"] = layers;
}
// A fixed count of three replaces the library's own choice of how often to repeat.
BENCHMARK(BM_ImportMandala10000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadAssetMandala10000(benchmark::State& state) {
    const auto& path = MandalaAsset();
    for (auto _ : state) {
        auto r = LoadPictureAsset(path);
        if (!r.Ok())
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_LoadAssetMandala10000)->Unit(benchmark::kMillisecond);

// One polygon of N points, as a star of N/2 spikes (every sweep line meets thousands of its
// edges) and as a wavy ring (an ordinary outline): the import grows about as N log N.
std::string PolygonSvg(int points, bool star) {
    std::string pts;
    for (int i = 0; i < points; ++i) {
        double a = 2 * std::numbers::pi * i / points;
        // At i = 0 the angle is 0, so a star starts at (900, 500) with radius 400 and its next
        // point lies on radius 300. The wavy radius swings between 370 and 430, 40 times a turn,
        // so both shapes stay inside the 1000 by 1000 view box.
        double r = star ? (i % 2 == 0 ? 400 : 300) : 400 + 30 * std::sin(40 * a);
        pts += fmt::format("{:.3f},{:.3f} ", 500 + r * std::cos(a), 500 + r * std::sin(a));
    }
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000"><polygon fill="#c33" points=")" +
           pts + R"("/></svg>)";
}

void BM_ImportPolygon(benchmark::State& state, bool star) {
    // state.range(0) is the Arg value below. The text is built before the loop, so formatting the
    // points is not timed.
    const std::string text = PolygonSvg(static_cast<int>(state.range(0)), star);
    for (auto _ : state) {
        auto r = ImportSvg(text, "polygon");
        if (!r.Ok())
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
}
// The doubling sizes make the growth readable: at N log N, going from 1000 to 2000 points should
// take about 2.2 times as long.
BENCHMARK_CAPTURE(BM_ImportPolygon, star, true)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportPolygon, wavy, false)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// Random taps over the canvas, against every layer of the picture.
void BM_TapWholePicture10000(benchmark::State& state) {
    const auto& p = Mandala();
    // The fixed seed repeats the same points on each run. BM_TapAllCandidates10000 uses the same
    // seed and ranges, so the two timings can be compared. Drawing the two numbers is part of the
    // time measured.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(p.canvas.x, p.canvas.x + p.canvas.width);
    std::uniform_real_distribution<float> y(p.canvas.y, p.canvas.y + p.canvas.height);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vellumink::Coloring::SvgUtils::GetUncoloredLayerAtPoint(
            p.layers, Engine::Vec2{x(rng), y(rng)}, 0.5f));
    }
}
BENCHMARK(BM_TapWholePicture10000)->Unit(benchmark::kMicrosecond);

// By-numbers taps with all 10,000 colourable layers as candidates (the worst case).
void BM_TapAllCandidates10000(benchmark::State& state) {
    const auto& p = Mandala();
    // Holds the numbers 0 to count - 1, so 0 to 9999 for 10,000 colourable layers, and is filled
    // before the loop to keep that work out of the timing.
    std::vector<int> candidates(static_cast<std::size_t>(p.ColorableLayerCount()));
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = static_cast<int>(i);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(p.canvas.x, p.canvas.x + p.canvas.width);
    std::uniform_real_distribution<float> y(p.canvas.y, p.canvas.y + p.canvas.height);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vellumink::Coloring::SvgUtils::GetUncoloredLayerAtPoint(
            p.layers, candidates, Engine::Vec2{x(rng), y(rng)}, 0.5f));
    }
}
BENCHMARK(BM_TapAllCandidates10000)->Unit(benchmark::kMicrosecond);

}  // namespace
