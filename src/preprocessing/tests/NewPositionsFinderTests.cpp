// The placement's own cases: one triangle, a square, a ring, the scale table, and the warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "src/preprocessing/NewPositionsFinder.h"
#include "src/preprocessing/tests/NumbersDataText.h"
#include "src/preprocessing/tests/RegionGenerator.h"

namespace Vellumink::Preprocessing {
namespace {

using Engine::Vec2;
using Testing::MakeLayer;

// Side 1 and height h, so the centroid is h / 3 from each side, about 0.289.
Engine::Vector::Layer EquilateralTriangle() {
    const float h = std::sqrt(3.0f) / 2.0f;
    return MakeLayer({{0, 0}, {1, 0}, {0.5f, h}}, {0, 1, 2});
}

// The centroid is the incentre here, so it beats the corner midpoints, which are only half as far
// from their nearest sides.
TEST(NewPositionsFinder, SingleTriangleWinsAtItsCentroid) {
    const auto layer = EquilateralTriangle();
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(layer, contours);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0].Edges.size(), 3u);

    std::vector<PointWithRadius> points;
    NewPositionsFinder::FindInnerPoints(layer, contours, points);
    ASSERT_EQ(points.size(), 4u);  // no inner edge: centroid and three corner–centroid midpoints
    const float h = std::sqrt(3.0f) / 2.0f;
    // With no inner edge to contribute a midpoint first, the centroid is the first point in the
    // list.
    EXPECT_NEAR(points[0].Point.x, 0.5f, 1e-6f);
    EXPECT_NEAR(points[0].Point.y, h / 3.0f, 1e-6f);

    Engine::LogCapture capture;
    const NData d = NewPositionsFinder::FindLayerCenterStraight(layer, 0);
    EXPECT_NEAR(d.position.x, 0.5f, 1e-6f);
    EXPECT_NEAR(d.position.y, h / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(d.scale, NewPositionsFinder::ScaleForRadius(h / 3.0f));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
}

// Both triangles share the diagonal from (0,0) to (1,1). It cancels out of the outline, and its
// midpoint is the square's centre, 0.5 from every side.
TEST(NewPositionsFinder, SquareWinsAtTheDiagonalMidpoint) {
    const auto layer = MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3});
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(layer, contours);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0].Edges.size(), 4u);
    EXPECT_FALSE(NewPositionsFinder::IsInContours(contours, {0, 0}, {1, 1}));
    // The side was built from (1,0) to (1,1); asking for it in reverse must still find it.
    EXPECT_TRUE(NewPositionsFinder::IsInContours(contours, {1, 1}, {1, 0}));

    std::vector<PointWithRadius> points;
    NewPositionsFinder::FindInnerPoints(layer, contours, points);
    // Each of the two triangles gives one inner-edge midpoint, one centroid and three corner
    // midpoints: 2 × 5 = 10.
    ASSERT_EQ(points.size(), 10u);
    int centres = 0;
    for (const auto& p : points)
        centres += p.Point == Vec2{0.5f, 0.5f};
    // The diagonal's midpoint is added once by each triangle, and duplicates are kept.
    EXPECT_EQ(centres, 2);

    NewPositionsFinder::SetRadiuses(contours, points);
    const PointWithRadius best = NewPositionsFinder::FindMaxRadius(points);
    EXPECT_EQ(best.Point, (Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(best.Radius, 0.5f);
    EXPECT_FLOAT_EQ(NewPositionsFinder::FindLayerCenterStraight(layer, 0).scale, 0.35f);
}

TEST(NewPositionsFinder, RingLabelSitsInTheBand) {
    Testing::RegionOptions o;
    o.kind = Testing::RegionKind::Ring;
    o.triangles = 128;
    o.size = 2.0f;  // outer radius 2, inner 1.2
    const auto layer = Testing::MakeRegion(o);
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(layer, contours);
    // The outer and the inner circle share no points, so they chain into separate contours.
    EXPECT_EQ(contours.size(), 2u);

    const NData d = NewPositionsFinder::FindLayerCenterStraight(layer, 0);
    const float r = std::sqrt(d.position.x * d.position.x + d.position.y * d.position.y);
    // The middle of the band is at radius (2 + 1.2) / 2 = 1.6; the limits leave 0.15 on either
    // side because the circles are made of straight pieces.
    EXPECT_GT(r, 1.45f);
    EXPECT_LT(r, 1.75f);
    EXPECT_NEAR(d.scale, 0.35f, 1e-6f);  // band half-width about 0.4
}

TEST(NewPositionsFinder, ScaleTable) {
    struct Case {
        float radius, scale;
    };
    // The rows cover both sides of the formula and its joins: 0.025 and 0.07 are the ends of the
    // sliding factor, 0.1 still belongs to the lower branch, 0.002 and 0 hit the floor, and 0.4
    // and 1e30 hit the cap. For 0.2 the cap is not reached, since 1.5 × 0.2 = 0.3.
    const Case cases[] = {{0.2f, 0.3f},
                          {0.4f, 0.35f},
                          {0.15f, 0.225f},
                          {0.05f, 0.0816667f},
                          {0.002f, 0.005f},
                          {0.0f, 0.005f},
                          {0.1f, 0.1f * (1.8f - 0.29999995f)},
                          {0.025f, 0.025f * 1.8f},
                          {0.07f, 0.07f * 1.5f},
                          {1e30f, 0.35f}};
    for (const Case c : cases) {
        EXPECT_NEAR(NewPositionsFinder::ScaleForRadius(c.radius), c.scale, 1e-6f) << c.radius;
    }
}

TEST(NewPositionsFinder, SmallAreaWarningNamesTheLayerOrThePoint) {
    Engine::LogCapture capture;
    NData d = NewPositionsFinder::ConvertPointWithRadiusToNdata({{1.25f, -2.5f}, 0.002f}, 7);
    // 0.002 × 1.8 = 0.0036 is raised to the floor of 0.005, which is low enough to warn.
    EXPECT_EQ(d.scale, 0.005f);
    EXPECT_EQ(d.position, (Vec2{1.25f, -2.5f}));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(capture.Entries()[0].text, "Very small area 7");

    capture.Clear();
    // 0.003 × 1.8 = 0.0054 is above the floor but still within the warning limit. A negative id
    // makes the text give the point instead, with two decimals.
    NewPositionsFinder::ConvertPointWithRadiusToNdata({{1.25f, -2.5f}, 0.003f}, -1);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, "Very small area at (1.25, -2.50)");

    capture.Clear();
    NewPositionsFinder::ConvertPointWithRadiusToNdata({{0, 0}, 0.0031f}, 3);  // 0.0031 × 1.8 > 0.0055
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST(NewPositionsFinder, BestCandidateTieRules) {
    EXPECT_THROW(NewPositionsFinder::FindMaxRadius({}), std::invalid_argument);
    try {
        NewPositionsFinder::FindMaxRadius({});
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Empty list");
    }
    // Two points share the largest radius; the earlier one must win, or labels would move to
    // another equally good spot.
    const std::vector<PointWithRadius> tie{{{0, 0}, 1.0f}, {{1, 0}, 2.0f}, {{2, 0}, 2.0f}};
    EXPECT_EQ(NewPositionsFinder::FindMaxRadius(tie).Point, (Vec2{1, 0}));
    // With no radius above zero the first point must still be returned, so the search has to start
    // from the first element and not from an empty best.
    const std::vector<PointWithRadius> zero{{{5, 0}, 0.0f}, {{1, 0}, 0.0f}, {{2, 0}, -1.0f}};
    EXPECT_EQ(NewPositionsFinder::FindMaxRadius(zero).Point, (Vec2{5, 0}));
}

TEST(NewPositionsFinder, LayerWithoutTrianglesGetsAnEmptyLabel) {
    Engine::LogCapture capture;
    Engine::Vector::Layer empty;
    // The label is compared as text with a default NData, since the record has no comparison of
    // its own.
    EXPECT_EQ(Testing::Text(NewPositionsFinder::FindLayerCenterStraight(empty, 4)), Testing::Text(NData{}));
    // Two indices (a trailing incomplete triple) and a triple naming a missing vertex.
    const auto broken = MakeLayer({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 7, 0, 1});
    EXPECT_EQ(Testing::Text(NewPositionsFinder::FindLayerCenterStraight(broken, 5)), Testing::Text(NData{}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Layer 5 has no triangles"));
}

TEST(NewPositionsFinder, TrailingIndicesAreIgnored) {
    // Eight indices make two full triangles and a remainder of two, so the result equals that of
    // the plain square.
    const auto layer = MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3, 0, 1});
    EXPECT_FLOAT_EQ(NewPositionsFinder::FindLayerCenterStraight(layer, 0).scale, 0.35f);
}

TEST(NewPositionsFinder, OpenOutlineWarnsAndIsUsedAsChained) {
    Engine::LogCapture capture;
    // A square and a needle triangle (p, q, q): the needle leaves one lone edge q–q that can
    // never close.
    const auto layer =
        MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {3, 3}, {4, 4}}, {0, 1, 2, 0, 2, 3, 4, 5, 5});
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(layer, contours);
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours[0].Edges.size(), 4u);
    // The needle's p–q edge occurs twice and cancels, which leaves q–q alone in the second
    // contour.
    EXPECT_EQ(contours[1].Edges.size(), 1u);
    ASSERT_EQ(capture.Count(Engine::LogLevel::Warning), 1);
    // The id counts from zero in the order contours are stored, so the square is 0 and the open
    // outline 1.
    EXPECT_EQ(capture.Entries()[0].text, "Uncomplete contour with id 1");
}

TEST(NewPositionsFinder, PointsWithinTheToleranceAreTheSamePoint) {
    // The right triangle's copy of the shared edge is 1e-6 away: still an inner edge.
    const auto near =
        MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1e-6f, 0}, {1, 1 + 1e-6f}}, {0, 1, 2, 4, 5, 3});
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(near, contours);
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0].Edges.size(), 4u);
    // 1e-4 away is a different point: the diagonal stays on the outline twice.
    const auto apart =
        MakeLayer({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1e-4f, 0}, {1, 1 + 1e-4f}}, {0, 1, 2, 4, 5, 3});
    NewPositionsFinder::FindContours(apart, contours);
    std::size_t edges = 0;
    for (const auto& c : contours)
        edges += c.Edges.size();
    // Nothing cancels, so each triangle keeps its three edges. The vector still held the four
    // edges of the first call, so a sum of six also requires FindContours to drop old contents.
    EXPECT_EQ(edges, 6u);
}

TEST(NewPositionsFinder, TextForms) {
    EXPECT_EQ((PointWithRadius{{0.5f, 1.0f}, 0.25f}).ToString(), "point (0.50, 1.00) with radius 0.25");
}

TEST(NewPositionsFinder, DistanceToContourUsesEachEdgeRule) {
    Contour c(Edge({0, 0}, {0, 2}));  // vertical
    EXPECT_FLOAT_EQ(NewPositionsFinder::FindDistanceToContour(c, {3, 1}), 3.0f);
    // The nearest end is (0,2), at offsets 3 and 4, hence 5.
    EXPECT_FLOAT_EQ(NewPositionsFinder::FindDistanceToContour(c, {3, 6}), 5.0f);  // past the end: corner
    c.AddEdge(Edge({0, 2}, {4, 2}));                                              // horizontal
    // With two edges the smaller distance counts: 1 to the horizontal one against sqrt(5) to the
    // end of the vertical one.
    EXPECT_FLOAT_EQ(NewPositionsFinder::FindDistanceToContour(c, {2, 3}), 1.0f);
    Contour s(Edge({0, 0}, {2, 2}));  // sloped
    EXPECT_NEAR(NewPositionsFinder::FindDistanceToContour(s, {2, 0}), std::sqrt(2.0f), 1e-6f);
    // The foot of the perpendicular lies before (0,0), so the distance is taken to that corner:
    // offsets 3 and 4 give 5.
    EXPECT_FLOAT_EQ(NewPositionsFinder::FindDistanceToContour(s, {-3, -4}), 5.0f);
}

}  // namespace
}  // namespace Vellumink::Preprocessing
