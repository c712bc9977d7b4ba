// Sorting numbers data to the layers on top, repairing tiny labels, and the colour order.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/coloring/SvgUtils.h"
#include "src/preprocessing/ColorOrder.h"
#include "src/preprocessing/NumbersSorting.h"
#include "src/preprocessing/tests/NumbersDataText.h"
#include "src/preprocessing/tests/RegionGenerator.h"

namespace Vellumink::Preprocessing {
namespace {

using Engine::Color32;
using Engine::Vec2;
using Testing::Label;
using Testing::Text;

// Two counter-clockwise triangles split the square along the diagonal from (x, y) to (x + size, y
// + size). Points exactly on that diagonal count as outside, so labels in these tests are placed
// off it.
Engine::Vector::Layer Square(float x, float y, float size, Color32 fill, float depth = 0) {
    auto layer =
        Testing::MakeLayer({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}, {0, 1, 2, 0, 2, 3});
    layer.shapes.front().fill = fill;
    layer.shapes.front().depth = depth;
    return layer;
}

Engine::Vector::VectorPicture Picture(std::vector<Engine::Vector::Layer> layers) {
    Engine::Vector::VectorPicture p;
    p.canvas = {0, 0, 4, 4};
    p.layers = std::move(layers);
    return p;
}

const Color32 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255};

TEST(SortNumbers, EachEntryGoesToTheLayerOnTopAtItsPosition) {
    // Layer 1 lies on layer 0; line art (layer 3) covers the corner (3.5, 3.5).
    const auto picture = Picture({Square(0, 0, 4, Red), Square(1, 1, 1, Green), Square(3, 0, 1, Blue),
                                  Square(3, 3, 1, Color32{0, 0, 0}, 4000)});
    NumbersData data;
    // The first two labels are in each other's places, so sorting has to swap them: entry 0 lies
    // on layer 1 and entry 1 on layer 0. The third already fits.
    data.data = {Label(1.6f, 1.3f, 0.3f),   // on layer 1
                 Label(0.6f, 0.3f, 0.2f),   // on layer 0
                 Label(3.6f, 0.3f, 0.1f),   // on layer 2
                 Label(9.0f, 9.0f, 0.5f)};  // beyond n: ignored
    // Filled in beforehand so that the last check can show that sorting empties the colour
    // information.
    data.info = ColorsInfo::ForCount(3);
    SortNumbers(picture, data);
    // Line art gets no entry, so four layers leave three labels.
    ASSERT_EQ(data.data.size(), 3u);
    EXPECT_EQ(Text(data.data[0]), Text(Label(0.6f, 0.3f, 0.2f)));
    EXPECT_EQ(Text(data.data[1]), Text(Label(1.6f, 1.3f, 0.3f)));
    EXPECT_EQ(Text(data.data[2]), Text(Label(3.6f, 0.3f, 0.1f)));
    EXPECT_TRUE(data.info.colors.empty());
}

TEST(SortNumbers, LargerScaleWinsAndMissesAreDropped) {
    const auto picture = Picture({Square(0, 0, 2, Red), Square(2, 0, 2, Green), Square(3, 3, 1, Blue, 4000)});
    NumbersData data;
    data.data = {Label(0.6f, 0.3f, 0.1f), Label(1.6f, 0.3f, 0.2f)};  // both on layer 0
    SortNumbers(picture, data);
    // Both labels fall on layer 0 and the one with scale 0.2 replaces the one with 0.1. Layer 1
    // received none and holds a default label.
    EXPECT_EQ(Text(data.data[0]), Text(Label(1.6f, 0.3f, 0.2f)));
    EXPECT_EQ(Text(data.data[1]), Text(NData{}));

    // On the right edge of the bounds (x = x-max) a point is outside; on line art it is dropped.
    data.data = {Label(4.0f, 1.0f, 0.1f), Label(3.5f, 3.5f, 0.2f)};
    SortNumbers(picture, data);
    EXPECT_EQ(Text(data.data[0]), Text(NData{}));
    EXPECT_EQ(Text(data.data[1]), Text(NData{}));
}

TEST(SortNumbers, HighestLayerUsesTheTriangleTieRule) {
    // A point on the diagonal shared by both triangles is outside counter-clockwise triangles
    // and inside clockwise ones.
    const auto picture = Picture({Square(0, 0, 2, Red)});
    EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint(picture.layers, {1.0f, 1.0f}), -1);
    EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint(picture.layers, {1.2f, 0.8f}), 0);
    EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint(picture.layers, {5.0f, 1.0f}), -1);
    auto clockwise = picture;
    // The same two triangles with their corners in reverse order, so only the winding differs from
    // the case above.
    clockwise.layers[0].shapes[0].indices = {0, 2, 1, 0, 3, 2};
    EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint(clockwise.layers, {1.0f, 1.0f}), 0);
    // An empty layer list gives -1, the same answer as a point that no layer covers.
    EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint({}, {1.0f, 1.0f}), -1);
}

TEST(FindSmallAreas, ZeroScalesArePlacedAgainAndTinyOnesWarn) {
    const auto picture = Picture({Square(0, 0, 1, Red), Square(1, 0, 1, Green), Square(2, 0, 1, Blue)});
    NumbersData data;
    data.data = {Label(0, 0, 0.0f), Label(1.5f, 0.5f, 0.003f), Label(2.5f, 0.5f, 0.3f)};
    Engine::LogCapture capture;
    EXPECT_TRUE(FindSmallAreas(picture, data, [](int layer) { return layer + 4; }));
    EXPECT_EQ(Text(data.data[0]), Text(Label(0.5f, 0.5f, 0.35f)));
    EXPECT_EQ(Text(data.data[1]), Text(Label(1.5f, 0.5f, 0.003f)));
    EXPECT_EQ(Text(data.data[2]), Text(Label(2.5f, 0.5f, 0.3f)));
    // The warning shows the number returned by the callback, not the layer index: layer 1 becomes
    // 1 + 4 = 5.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Very small area at 5"));

    capture.Clear();
    // The zero scale was filled by the first call while the tiny label is still there, so the
    // result tells whether a label was placed again, not whether a warning was due.
    EXPECT_FALSE(FindSmallAreas(picture, data, [](int layer) { return layer; }));
}

TEST(ColorOrder, PaletteFollowsTheInformationAndLayersOrderByColour) {
    const auto picture =
        Picture({Square(0, 0, 1, Red), Square(1, 0, 1, Green), Square(2, 0, 1, Red), Square(3, 0, 1, Blue)});
    // Colours are listed by first appearance, and the second red square adds nothing. The ids in
    // the colour information are indices into this list.
    EXPECT_EQ(DistinctColors(picture), (std::vector<Color32>{Red, Green, Blue}));

    ColorsInfo info;
    info.colors = {{2, false}, {0, false}, {1, true}};  // blue, red, green
    const ColorOrder order(picture, info);
    EXPECT_EQ(order.Palette(), (std::vector<Color32>{Blue, Red, Green}));
    // One palette index for each layer: red is 1, green 2, red again 1 and blue 0.
    EXPECT_EQ(order.LayersMap(), (std::vector<int>{1, 2, 1, 0}));
    // (palette index, layer id): blue 3, red 0, red 2, green 1.
    EXPECT_EQ(order.IndexByLayerId(3), 0);
    EXPECT_EQ(order.IndexByLayerId(0), 1);
    EXPECT_EQ(order.IndexByLayerId(2), 2);
    EXPECT_EQ(order.IndexByLayerId(1), 3);
    // The picture has layers 0 to 3, so an unknown id gives -1.
    EXPECT_EQ(order.IndexByLayerId(4), -1);

    // Information that does not fit (wrong count, or an id twice) keeps first-appearance order.
    ColorsInfo wrong;
    // The count of three fits, but id 0 occurs twice and id 2 is missing, so this is no
    // permutation of the colours.
    wrong.colors = {{0, false}, {0, false}, {1, false}};
    EXPECT_EQ(ColorOrder(picture, wrong).Palette(), (std::vector<Color32>{Red, Green, Blue}));
    EXPECT_EQ(ColorOrder(picture, ColorsInfo::ForCount(2)).Palette(),
              (std::vector<Color32>{Red, Green, Blue}));
}

// The palette keeps both colours because alpha makes them distinct, but layers are matched to it
// without alpha. Both layers therefore map to index 0, and index 1 has no layer.
TEST(ColorOrder, ColoursDifferingOnlyInAlphaShareTheLowerIndex) {
    const auto picture =
        Picture({Square(0, 0, 1, Color32{10, 20, 30, 255}), Square(1, 0, 1, Color32{10, 20, 30, 128})});
    const ColorOrder order(picture, ColorsInfo::ForCount(2));
    EXPECT_EQ(order.Palette().size(), 2u);
    EXPECT_EQ(order.LayersMap(), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace Vellumink::Preprocessing
