#include <gtest/gtest.h>

#include "src/coloring/ByNumbersData.h"
#include "src/coloring/SvgUtils.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Vec2;
using Engine::Vector::Layer;
using Engine::Vector::Shape;

// A shape from triangles given as corner lists; bounds around the vertices.
Shape MakeShape(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices, float depth = 0) {
    Shape s;
    Vec2 mn = vertices.front(), mx = vertices.front();
    for (auto v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    s.vertices = std::move(vertices);
    s.indices = std::move(indices);
    s.bounds = Engine::Rect::MinMax(mn, mx);
    s.depth = depth;
    s.fill = Engine::Color32{10, 20, 30, 255};
    return s;
}

// A square [x, x+size] × [y, y+size] as two clockwise triangles sharing the diagonal.
Layer Square(float x, float y, float size, float depth = 0) {
    Layer l;
    l.shapes.push_back(
        MakeShape({{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}}, {0, 1, 2, 0, 2, 3}, depth));
    return l;
}

TEST(PointInTriangle, ClassesAPointOnAnEdgeByWinding) {
    Vec2 a{0, 0}, b{0, 2}, c{2, 0};  // clockwise (y up)
    struct Case {
        Vec2 p;
        bool clockwise, counterClockwise;
    } cases[] = {
        {{0.5f, 0.5f}, true, true},   // inside
        {{3, 3}, false, false},       // outside
        {{0, 1}, true, false},        // on an edge: with the non-positive areas
        {{1, 1}, true, false},        // on the hypotenuse
        {{0, 0}, true, false},        // on a corner
        {{-0.01f, 1}, false, false},  // just outside the edge
    };
    for (const auto& c2 : cases) {
        EXPECT_EQ(SvgUtils::PointInTriangle(c2.p, a, b, c), c2.clockwise) << c2.p.x << "," << c2.p.y;
        EXPECT_EQ(SvgUtils::PointInTriangle(c2.p, a, c, b), c2.counterClockwise) << c2.p.x << "," << c2.p.y;
    }
}

TEST(PointInTriangle, ATriangleShrunkToAPointHoldsOnlyThatPoint) {
    Vec2 q{1, 1};
    EXPECT_TRUE(SvgUtils::PointInTriangle({1, 1}, q, q, q));
    EXPECT_TRUE(SvgUtils::PointInTriangle({1.000001f, 1}, q, q, q));  // squared distance 1e-12
    EXPECT_FALSE(SvgUtils::PointInTriangle({1.001f, 1}, q, q, q));
    // A triangle shrunk to a segment is not a point: its areas are all zero along it, so the
    // points of the segment are inside and the rest outside.
    EXPECT_TRUE(SvgUtils::PointInTriangle({1.5f, 1}, q, {2, 1}, q));
    EXPECT_FALSE(SvgUtils::PointInTriangle({1, 2}, q, {2, 1}, q));
}

TEST(InsideShape, TestsTheBoundsFirstWithTheirOwnEdgeRule) {
    Layer sq = Square(0, 0, 2);
    const Shape& s = sq.shapes[0];
    EXPECT_TRUE(SvgUtils::InsideShape(s, {0, 0}));   // minimum corner is inside the bounds
    EXPECT_TRUE(SvgUtils::InsideShape(s, {1, 1}));   // the shared diagonal of clockwise triangles
    EXPECT_FALSE(SvgUtils::InsideShape(s, {2, 1}));  // x-max edge is outside the bounds
    EXPECT_FALSE(SvgUtils::InsideShape(s, {1, 2}));  // y-max edge too
    // A triangle reaching beyond the bounds is not consulted outside them.
    Shape wrongBounds = s;
    wrongBounds.bounds = {0, 0, 1, 1};
    EXPECT_FALSE(SvgUtils::InsideShape(wrongBounds, {1.5f, 1.5f}));
}

TEST(InsideShape, OnTheSharedEdgeOfCounterClockwiseTrianglesIsOutsideBoth) {
    // Same square with both triangles counter-clockwise: the diagonal belongs to neither.
    Shape s = MakeShape({{0, 0}, {0, 2}, {2, 2}, {2, 0}}, {0, 2, 1, 0, 3, 2});
    EXPECT_FALSE(SvgUtils::InsideShape(s, {1, 1}));
    EXPECT_TRUE(SvgUtils::InsideShape(s, {0.5f, 1}));
}

TEST(GetUncoloredLayerAtPoint, ExactHitsGoToTheFirstCandidateInListOrder) {
    Layers layers = {Square(0, 0, 4), Square(1, 1, 2), Square(10, 10, 1)};
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0, 1}, {2, 2}, 0), 0);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{1, 0}, {2, 2}, 0), 1);
    // Only the candidates can be hit.
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{2}, {2, 2}, 0), -1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{}, {2, 2}, 5), -1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(Layers{}, std::vector<int>{0}, {2, 2}, 5), -1);
    // A later shape of a layer counts in the exact pass.
    Layers two = {Square(0, 0, 1)};
    two[0].shapes.push_back(Square(5, 5, 1).shapes[0]);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(two, std::vector<int>{0}, {5.5f, 5.5f}, 0), 0);
}

TEST(GetUncoloredLayerAtPoint, ToleranceTakesTheFirstCandidateWithAVertexCloseEnough) {
    // Layer 0's corner (4, 0) is 0.9 away, layer 1's corner (5, 0) only 0.1.
    Layers layers = {Square(0, 0, 4), Square(5, 0, 1)};
    Vec2 tap{4.9f, -0.0f};
    tap.y = -0.01f;  // below both squares: no exact hit
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0, 1}, tap, 1.0f), 0);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{1, 0}, tap, 1.0f), 1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0, 1}, tap, 0.5f), 1);
    // The distance must be strictly below the offset.
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{1}, {6, 2}, 1.0f), -1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{1}, {6, 1.999f}, 1.0f), 1);
    // Offset zero or negative: exact hits only.
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0, 1}, tap, 0.0f), -1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0, 1}, tap, -3.0f), -1);
}

TEST(GetUncoloredLayerAtPoint, ToleranceLooksAtTheFirstShapeOnly) {
    Layers layers = {Square(0, 0, 1)};
    layers[0].shapes.push_back(Square(5, 5, 1).shapes[0]);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0}, {4.9f, 4.9f}, 0.5f), -1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, std::vector<int>{0}, {1.2f, 1.2f}, 0.5f), 0);
}

struct FakeModel {
    std::vector<int> current;
    const std::vector<int>& GetCurrentLayers() const { return current; }
};

// The by-numbers model plugs straight in.
static_assert(requires(const Layers& l, const ByNumbersData& d) {
    SvgUtils::GetUncoloredLayerAtPoint(l, d, Engine::Vec2{}, 0.0f);
});

TEST(GetUncoloredLayerAtPoint, TakesTheCandidatesFromTheModel) {
    Layers layers = {Square(0, 0, 4), Square(1, 1, 2)};
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, FakeModel{{1}}, {2, 2}, 0), 1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, FakeModel{{}}, {2, 2}, 0), -1);
}

TEST(GetUncoloredLayerAtPoint, WholePictureTriesEveryLayerInIndexOrder) {
    Layers layers = {Square(0, 0, 1), Square(1, 1, 2), Square(1, 1, 2, 4000)};
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, {2, 2}, 0), 1);
    layers.erase(layers.begin() + 1);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, {2, 2}, 0), 1);  // line art counts too
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, {1.2f, -0.1f}, 0.5f), 0);
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(Layers{}, {0, 0}, 1), -1);
}

TEST(GetHighestLayerAtPoint, TakesTheLastLayerContainingThePoint) {
    Layers layers = {Square(0, 0, 4), Square(1, 1, 2), Square(10, 10, 1)};
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(layers, {2, 2}), 1);
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(layers, {0.5f, 0.5f}), 0);
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(layers, {7, 7}), -1);
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(Layers{}, {0, 0}), -1);
}

TEST(GetActiveLayersCount, CountsLayersWhoseFirstShapeIsBelowTheLineArtDepth) {
    Layers layers = {Square(0, 0, 1, 0), Square(0, 0, 1, 3999.5f), Square(0, 0, 1, 4000),
                     Square(0, 0, 1, 4001)};
    EXPECT_EQ(SvgUtils::GetActiveLayersCount(layers), 2);
    // Only the first shape's depth decides.
    layers[2].shapes.insert(layers[2].shapes.begin(), Square(0, 0, 1, 5).shapes[0]);
    EXPECT_EQ(SvgUtils::GetActiveLayersCount(layers), 3);
    EXPECT_EQ(SvgUtils::GetActiveLayersCount(Layers{}), 0);
}

TEST(GetLayerWeight, IsTheAreaOfTheFirstShapeOnly) {
    Layer l = Square(0, 0, 2);
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight("a", l.shapes), 4.0f);
    l.shapes.push_back(Square(0, 0, 10).shapes[0]);
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight("a", l.shapes), 4.0f);
    // Winding does not matter; fewer than three indices weigh nothing.
    Shape ccw = MakeShape({{0, 0}, {2, 0}, {0, 2}}, {0, 1, 2});
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight("b", {ccw}), 2.0f);
    Shape tooFew = MakeShape({{0, 0}, {2, 0}, {0, 2}}, {0, 1});
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight("c", {tooFew}), 0.0f);
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight("d", {}), 0.0f);
}

TEST(GetColors32, GivesEachLayersFirstFill) {
    Layers layers = {Square(0, 0, 1), Square(0, 0, 1, 4000)};
    layers[1].shapes[0].fill = Engine::Color32{1, 2, 3, 4};
    auto colors = SvgUtils::GetColors32(layers);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], (Engine::Color32{10, 20, 30, 255}));
    EXPECT_EQ(colors[1], (Engine::Color32{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Vellumink::Coloring
