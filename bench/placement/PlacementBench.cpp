// Number placement: the fast finder against the plain reference on a 10,000-region picture and
// on the largest single regions, then the labels' quality against the largest inscribed circle.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/placement/InscribedCircle.h"
#include "engine/core/Log.h"
#include "src/preprocessing/NewPositionsFinder.h"
#include "src/preprocessing/tests/LiteralPositionsFinder.h"
#include "src/preprocessing/tests/RegionGenerator.h"
#if defined(VK_HAVE_SVG_IMPORTER)
#include <filesystem>

#include "engine/vector/SvgImporter.h"
#endif

namespace Vellumink::Preprocessing::Bench {
namespace {

using Clock = std::chrono::steady_clock;

// Seconds per run of each measured case, for the ratio lines at the end.
std::map<std::string, double>& Seconds() {
    // Keys are a case name followed by "/fast" or "/literal". Measure writes them and Summary
    // pairs them up, so the map has to outlive the single benchmarks.
    static std::map<std::string, double> seconds;
    return seconds;
}

// Generated on the first call and then kept, so the fast and the literal case place exactly the
// same regions. PlacePicture asks for it before measuring, which keeps the generation out of the
// times.
const Engine::Vector::VectorPicture& TenThousandRegions() {
    static const Engine::Vector::VectorPicture picture = Testing::MakeRegionPicture(10000, 2024, 400);
    return picture;
}

// Keeps one region per kind. The returned reference stays good when another kind is added later,
// because std::map does not move its elements.
const Engine::Vector::Layer& LargeRegion(Testing::RegionKind kind) {
    static std::map<Testing::RegionKind, Engine::Vector::Layer> regions;
    auto it = regions.find(kind);
    if (it == regions.end()) {
        Testing::RegionOptions o;
        o.kind = kind;
        o.triangles = 20000;
        o.size = 4.0f;
        o.rotation = 0.3f;
        o.shuffle = true;
        it = regions.emplace(kind, Testing::MakeRegion(o)).first;
    }
    return it->second;
}

// Times each run with its own clock besides the library's, because Summary needs the figures after
// the benchmarks have finished. The callable must do one complete placement of its case per call.
template <class F>
void Measure(benchmark::State& state, const std::string& name, F&& run) {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    Engine::LogCapture quiet;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run();
        total += std::chrono::duration<double>(Clock::now() - start).count();
        // Drops the log lines captured in this run so they don't pile up over many iterations. It
        // comes after the clock is read and so is not part of the total.
        quiet.Clear();
    }
    // The library may call a benchmark several times with growing iteration counts. Each call
    // overwrites the entry, so the last one stays: 6 s over 3 iterations is stored as 2.
    Seconds()[name] = total / static_cast<double>(state.iterations());
}

void PlacePicture(benchmark::State& state, bool fast) {
    const auto& picture = TenThousandRegions();
    // One iteration places every layer of the picture, so the stored time is for the whole picture
    // and not for a region. The name has to match the one Summary looks up.
    Measure(state, fast ? "picture/fast" : "picture/literal", [&] {
        for (std::size_t i = 0; i < picture.layers.size(); ++i) {
            if (fast) {
                benchmark::DoNotOptimize(
                    NewPositionsFinder::FindLayerCenterStraight(picture.layers[i], int(i)));
            } else {
                benchmark::DoNotOptimize(Literal::FindLayerCenterStraight(picture.layers[i], int(i)));
            }
        }
    });
    // Three indices make a triangle. Only the first shape of a layer is counted, so each layer
    // must have at least one.
    std::size_t triangles = 0;
    for (const auto& l : picture.layers)
        triangles += l.shapes.front().indices.size() / 3;
    state.counters["regions"] = static_cast<double>(picture.layers.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}

// kindName becomes the key prefix in Seconds() and must be spelled as in Summary: "zigzag20000"
// with fast set is stored as "zigzag20000/fast".
void PlaceLarge(benchmark::State& state, Testing::RegionKind kind, const char* kindName, bool fast) {
    const auto& layer = LargeRegion(kind);
    Measure(state, fmt::format("{}/{}", kindName, fast ? "fast" : "literal"), [&] {
        if (fast) {
            benchmark::DoNotOptimize(NewPositionsFinder::FindLayerCenterStraight(layer, 0));
        } else {
            benchmark::DoNotOptimize(Literal::FindLayerCenterStraight(layer, 0));
        }
    });
    state.counters["triangles"] = static_cast<double>(layer.shapes.front().indices.size() / 3);
}

#if defined(VK_MANDALA_SVG)
// Imported once, on first use. A failed import gives an empty picture rather than an error, and
// the optional result is only read after Ok().
const Engine::Vector::VectorPicture& Mandala() {
    static const Engine::Vector::VectorPicture picture = [] {
        auto r = Engine::Vector::ImportSvgFile(VK_MANDALA_SVG);
        return r.Ok() ? *r.picture : Engine::Vector::VectorPicture{};
    }();
    return picture;
}

void PlaceMandala(benchmark::State& state, bool fast) {
    const auto& picture = Mandala();
    // Only the first n layers are placed: the colorable ones are taken from the front of the list,
    // and the layer index doubles as the id.
    const int n = picture.ColorableLayerCount();
    Measure(state, fast ? "mandala/fast" : "mandala/literal", [&] {
        for (int i = 0; i < n; ++i) {
            const auto& layer = picture.layers[static_cast<std::size_t>(i)];
            if (fast) {
                benchmark::DoNotOptimize(NewPositionsFinder::FindLayerCenterStraight(layer, i));
            } else {
                benchmark::DoNotOptimize(Literal::FindLayerCenterStraight(layer, i));
            }
        }
    });
    std::size_t triangles = 0;
    for (int i = 0; i < n; ++i)
        triangles += picture.layers[static_cast<std::size_t>(i)].shapes.front().indices.size() / 3;
    state.counters["regions"] = n;
    state.counters["triangles"] = static_cast<double>(triangles);
}
void MandalaFast(benchmark::State& s) {
    PlaceMandala(s, true);
}
void MandalaLiteral(benchmark::State& s) {
    PlaceMandala(s, false);
}
BENCHMARK(MandalaFast)->Name("Placement/Mandala10000/fast")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MandalaLiteral)
    ->Name("Placement/Mandala10000/literal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif

// The library registers functions that take nothing but the state, so these small wrappers fix the
// case and the finder.
void PictureFast(benchmark::State& s) {
    PlacePicture(s, true);
}
void PictureLiteral(benchmark::State& s) {
    PlacePicture(s, false);
}
void ZigzagFast(benchmark::State& s) {
    PlaceLarge(s, Testing::RegionKind::Zigzag, "zigzag20000", true);
}
void ZigzagLiteral(benchmark::State& s) {
    PlaceLarge(s, Testing::RegionKind::Zigzag, "zigzag20000", false);
}
void BlobFast(benchmark::State& s) {
    PlaceLarge(s, Testing::RegionKind::Blob, "blob20000", true);
}
void BlobLiteral(benchmark::State& s) {
    PlaceLarge(s, Testing::RegionKind::Blob, "blob20000", false);
}

// The fast case repeats for at least two seconds while the literal one runs once, so the ratio
// sets an average against a single run.
BENCHMARK(PictureFast)->Name("Placement/Picture10000/fast")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PictureLiteral)
    ->Name("Placement/Picture10000/literal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(ZigzagFast)->Name("Placement/Zigzag20000/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(ZigzagLiteral)->Name("Placement/Zigzag20000/literal")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BlobFast)->Name("Placement/Blob20000/fast")->Unit(benchmark::kMillisecond);
BENCHMARK(BlobLiteral)->Name("Placement/Blob20000/literal")->Unit(benchmark::kMillisecond)->Iterations(1);

// Whether fast and literal agree on the large regions and the picture (same label bits).
bool SameResults() {
    // Compares the bits of the floats, which is stricter than ==: 0.0 and -0.0 count as different,
    // while two NaNs with the same bits count as equal. Position and scale must all match.
    auto same = [](const Engine::Vector::Layer& layer, int id) {
        const NData a = NewPositionsFinder::FindLayerCenterStraight(layer, id);
        const NData b = Literal::FindLayerCenterStraight(layer, id).data;
        return std::bit_cast<std::uint32_t>(a.position.x) == std::bit_cast<std::uint32_t>(b.position.x) &&
               std::bit_cast<std::uint32_t>(a.position.y) == std::bit_cast<std::uint32_t>(b.position.y) &&
               std::bit_cast<std::uint32_t>(a.scale) == std::bit_cast<std::uint32_t>(b.scale);
    };
    // Holds back what the finders log while they run again over every region.
    Engine::LogCapture quiet;
    bool ok =
        same(LargeRegion(Testing::RegionKind::Zigzag), 0) && same(LargeRegion(Testing::RegionKind::Blob), 0);
    const auto& picture = TenThousandRegions();
    // Stops at the first mismatch. When all agree, both finders have gone through all 10,000
    // regions once more, so this check costs at least a full literal run.
    for (std::size_t i = 0; ok && i < picture.layers.size(); ++i)
        ok = same(picture.layers[i], static_cast<int>(i));
#if defined(VK_MANDALA_SVG)
    const auto& mandala = Mandala();
    for (int i = 0; ok && i < mandala.ColorableLayerCount(); ++i)
        ok = same(mandala.layers[static_cast<std::size_t>(i)], i);
#endif
    return ok;
}

void Summary(benchmark::State& state) {
    // The library expects the state to be iterated, so the loop runs empty and the work below
    // stays outside the timed part.
    for (auto _ : state) {
    }
    auto ratio = [&](const std::string& name) {
        const auto& s = Seconds();
        const auto f = s.find(name + "/fast"), l = s.find(name + "/literal");
        // A case that was filtered out or not built in has no entry, and its line and counter are
        // left out. Both halves are needed.
        if (f == s.end() || l == s.end())
            return 0.0;
        // Literal over fast, so above 1 means the fast finder wins: 0.5 s against 0.002 s prints
        // 500.0 ms, 2.000 ms and 250.0x.
        const double r = l->second / f->second;
        fmt::print("placement {:<12} fast {:9.3f} ms  literal {:10.1f} ms  ratio {:8.1f}x\n", name,
                   f->second * 1e3, l->second * 1e3, r);
        state.counters[name + "_ratio"] = r;
        return r;
    };
    ratio("mandala");
    ratio("picture");
    ratio("zigzag20000");
    ratio("blob20000");
    // Runs the finders itself and does not use Seconds(), so the answer is given even when no
    // timing case was run.
    const bool same = SameResults();
    fmt::print("placement fast and literal labels identical: {}\n", same ? "yes" : "NO");
    state.counters["identical"] = same ? 1 : 0;
}
// Registered after the timing cases because benchmarks run in the order of registration and the
// ratios need their entries. One iteration is enough, as nothing is timed.
BENCHMARK(Summary)->Name("Placement/Summary")->Iterations(1);

// Placed radius (exact outline distance at the label) over the largest inscribed circle.
struct Quality {
    std::vector<double> ratios;
    // Adds one ratio per region that can be measured. A layer without an outline or without a
    // positive inscribed radius adds nothing, so the reported count can be below the number of
    // layers.
    void Add(const Engine::Vector::Layer& layer, int id) {
        const Region region(layer);
        if (region.outline.empty())
            return;
        // The search stops within 1% of the smaller side of the bounding box, so the radius found
        // can be slightly below the true largest one.
        const Circle best = LargestInscribedCircle(region, 0.01);
        if (best.radius <= 0)
            return;
        const NData label = NewPositionsFinder::FindLayerCenterStraight(layer, id);
        // The signed distance is negative outside the region, so a label that misses its region
        // scores 0.
        const double placed = std::max(0.0, region.SignedDistance(label.position));
        // Capped because the reference is itself approximate: a label with 0.505 of room against a
        // found radius of 0.5 would give 1.01 and counts as 1.
        ratios.push_back(std::min(placed / best.radius, 1.0));
    }
    void Report(benchmark::State& state, const std::string& what) {
        if (ratios.empty()) {
            fmt::print("label quality {}: no regions\n", what);
            return;
        }
        // Ascending order puts the worst ratio first and lets the percentiles be read by index.
        // With 300 ratios the median is entry 150 and the 10th percentile entry 30; with fewer
        // than ten, the latter is the worst one.
        std::sort(ratios.begin(), ratios.end());
        const double median = ratios[ratios.size() / 2];
        const double worst = ratios.front();
        const double p10 = ratios[ratios.size() / 10];
        fmt::print(
            "label quality {} ({} regions): placed / inscribed radius median {:.3f}, 10th percentile {:.3f}, "
            "worst {:.3f}\n",
            what, ratios.size(), median, p10, worst);
        state.counters["median"] = median;
        state.counters["worst"] = worst;
        state.counters["regions"] = static_cast<double>(ratios.size());
    }
};

void QualityGenerated(benchmark::State& state) {
    Engine::LogCapture quiet;
    // Declared outside the loop so the ratios are still there for the report. The benchmark is
    // fixed to one iteration, since a second would add another set of ratios.
    Quality q;
    for (auto _ : state) {
        const auto picture = Testing::MakeRegionPicture(300, 99, 1500);
        for (std::size_t i = 0; i < picture.layers.size(); ++i)
            q.Add(picture.layers[i], static_cast<int>(i));
    }
    q.Report(state, "generated regions");
}
BENCHMARK(QualityGenerated)
    ->Name("Placement/LabelQuality/generated")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

#if defined(VK_HAVE_SVG_IMPORTER)
void QualityNoto(benchmark::State& state) {
    Engine::LogCapture quiet;
    Quality q;
    for (auto _ : state) {
        // The environment variable takes precedence over the folder compiled in.
        const char* shared = std::getenv("VK_SHARED");
        const std::filesystem::path folder =
            std::filesystem::path(shared ? shared : VK_SHARED_DIR) / "pictures" / "noto";
        // Returns before the report, so a machine without the pictures shows a skipped benchmark
        // and no quality figures.
        if (!std::filesystem::is_directory(folder)) {
            state.SkipWithError(("no shared pictures at " + folder.string()).c_str());
            return;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            if (e.path().extension() == ".svg")
                files.push_back(e.path());
        }
        // Directory iteration has no fixed order; sorting makes every run take the files in the
        // same sequence.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            const auto imported = Engine::Vector::ImportSvgFile(f);
            // A file that cannot be imported is passed over, and the figures cover the pictures
            // that remain.
            if (!imported.Ok())
                continue;
            const auto& picture = *imported.picture;
            const int n = picture.ColorableLayerCount();
            for (int i = 0; i < n; ++i)
                q.Add(picture.layers[static_cast<std::size_t>(i)], i);
        }
    }
    q.Report(state, "noto pictures");
}
BENCHMARK(QualityNoto)->Name("Placement/LabelQuality/noto")->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace Vellumink::Preprocessing::Bench
