// The fast placement against the plain reference on generated regions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "src/preprocessing/tests/PlacementTestSupport.h"
#include "src/preprocessing/tests/RegionGenerator.h"

namespace Vellumink::Preprocessing::Testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
// The reference is quadratic; sanitizers slow it several times, so they get smaller regions.
constexpr int SizeDivisor = Sanitized ? 4 : 1;

TEST(PlacementOracle, RandomRegionsMatchTheReference) {
    for (std::uint32_t seed = 1; seed <= 400 / SizeDivisor; ++seed) {
        ExpectSameAsLiteral(MakeRandomRegion(seed, 600), static_cast<int>(seed),
                            "seed " + std::to_string(seed));
        if (HasFatalFailure())
            return;
    }
}

struct KindCase {
    RegionKind kind;
    int triangles;
    const char* name;
};

class PlacementOracleKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(PlacementOracleKinds, EveryKindAndOrderMatches) {
    const KindCase k = GetParam();
    for (int variant = 0; variant < 4; ++variant) {
        RegionOptions o;
        o.kind = k.kind;
        o.triangles = k.triangles / SizeDivisor;
        o.size = variant == 3 ? 40.0f : 1.5f;
        o.center = variant == 3 ? Engine::Vec2{300.0f, -120.0f} : Engine::Vec2{0.3f, -0.2f};
        o.rotation = variant == 1 ? 0.7f : 0.0f;
        o.shuffle = variant >= 2;
        o.seed = static_cast<std::uint32_t>(variant + 11);
        ExpectSameAsLiteral(MakeRegion(o), variant,
                            std::string(k.name) + " variant " + std::to_string(variant));
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlacementOracleKinds,
                         ::testing::Values(KindCase{RegionKind::Polygon, 3000, "polygon"},
                                           KindCase{RegionKind::Zigzag, 3000, "zigzag"},
                                           KindCase{RegionKind::Star, 2000, "star"},
                                           KindCase{RegionKind::Ring, 2000, "ring"},
                                           KindCase{RegionKind::Blob, 20000, "blob"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlacementOracle, LargestPolygonMatches) {
    // 20,000 triangles are compared in the placement benchmark; the reference needs half a
    // minute for them, so the suite takes a quarter of that outline.
    RegionOptions o;
    o.kind = RegionKind::Zigzag;
    o.triangles = 10000 / (SizeDivisor * 2);
    o.size = 4.0f;
    o.rotation = 0.3f;
    o.shuffle = true;
    ExpectSameAsLiteral(MakeRegion(o), 0, "large zigzag");
}

// Edges whose slope is a few units of the last place, where the foot test in y is at the
// mercy of rounding, and coordinates far from the origin.
TEST(PlacementOracle, IllConditionedEdgesMatch) {
    const float angles[] = {1e-7f, 3e-7f, 1e-6f, 1e-5f, 1.5707963f, 1.5707960f, 0.7853982f};
    int id = 0;
    for (const float angle : angles) {
        for (const float offset : {0.0f, 4.9f, 1000.0f}) {
            RegionOptions o;
            o.kind = RegionKind::Blob;
            o.triangles = 300;
            o.size = 2.0f;
            o.center = {offset, offset * 0.5f};
            o.rotation = angle;
            o.seed = static_cast<std::uint32_t>(id + 5);
            ExpectSameAsLiteral(MakeRegion(o), id,
                                "angle " + std::to_string(angle) + " at " + std::to_string(offset));
            o.kind = RegionKind::Zigzag;
            ExpectSameAsLiteral(MakeRegion(o), id, "zigzag angle " + std::to_string(angle));
            ++id;
        }
    }
}

// Regions so small that their corners fall within the same-point distance of each other: the
// tolerance, not the indices, decides which edges cancel and which touch.
TEST(PlacementOracle, RegionsNearTheSamePointDistanceMatch) {
    int id = 0;
    for (const float size : {2e-6f, 8e-6f, 2e-5f, 6e-5f}) {
        for (int kind = 0; kind < 5; ++kind) {
            RegionOptions o;
            o.kind = static_cast<RegionKind>(kind);
            o.triangles = 60;
            o.size = size;
            o.center = {0.25f, 0.5f};
            o.shuffle = true;
            o.seed = static_cast<std::uint32_t>(id + 1);
            ExpectSameAsLiteral(MakeRegion(o), id++,
                                "size " + std::to_string(size) + " kind " + std::to_string(kind));
        }
    }
}

TEST(PlacementOracle, OddMeshesMatch) {
    // Two squares touching at one corner: four boundary edges meet there.
    ExpectSameAsLiteral(MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 2}, {1, 2}},
                                  {0, 1, 2, 0, 2, 3, 2, 4, 5, 2, 5, 6}),
                        0, "pinch");
    // A T-junction leaves an outline that never closes.
    ExpectSameAsLiteral(
        MakeLayer({{0, 0}, {2, 0}, {1, 1}, {1, 0}, {0.5f, -1}, {1.5f, -1}}, {0, 1, 2, 0, 3, 4, 3, 1, 5}), 1,
        "t-junction");
    // The same triangle twice cancels every edge: no outline at all.
    ExpectSameAsLiteral(MakeLayer({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2, 0, 2, 1}), 2, "doubled");
    // Corners repeated under other indices, and degenerate triangles.
    ExpectSameAsLiteral(MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1, 0}, {1, 1}, {0.5f, 0.5f}},
                                  {0, 1, 2, 0, 5, 3, 4, 4, 6, 2, 2, 2}),
                        3, "duplicates");
    // Random triangles over a few shared points: many overlapping, crossing, repeated edges.
    std::mt19937 rng(7);
    for (int round = 0; round < 30; ++round) {
        std::vector<Engine::Vec2> v;
        for (int i = 0; i < 12; ++i)
            v.push_back({static_cast<float>(rng() % 5), static_cast<float>(rng() % 5) * 0.5f});
        std::vector<std::uint32_t> idx;
        for (int i = 0; i < 3 * 25; ++i)
            idx.push_back(rng() % 12);
        ExpectSameAsLiteral(MakeLayer(v, idx), round, "random soup " + std::to_string(round));
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
}  // namespace Vellumink::Preprocessing::Testing
