/*
 * Exercises the by-numbers model from construction to completion on pictures made of coloured
 * squares. The usual path is to build a picture, construct ByNumbersData with colour info and
 * perhaps a saved record, select a colour, and fill layers by id. The checks then read the
 * palette, the remaining layers, the progress and the record kept for saving. Squares get layer
 * ids in the order they are listed, and the expected values rely on that.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/tests/TestPictures.h"

namespace Vellumink::Coloring {
namespace {

using namespace Test;
using Engine::Color32;

// Layers: 0 red (area 1), 1 green (area 4), 2 red (area 9), 3 blue (area 1), + line art.
Engine::Vector::VectorPicture FourRegions() {
    // Each square is x, y, side and colour, so sides 1, 2, 3 and 1 give the areas above. The final
    // true adds the line art as layer 4.
    return SquaresPicture({{0, 0, 1, Red}, {2, 0, 2, Green}, {5, 0, 3, Red}, {9, 0, 1, Blue}}, true);
}

TEST(ByNumbersData, PaletteFollowsInfoIdsAndGroupsLayersInIdOrder) {
    auto pic = FourRegions();
    // The ids refer to colours by first appearance in the picture: red 0, green 1, blue 2. The
    // list 2, 0, 1 therefore puts blue at palette index 0.
    ColorsInfo info{{{2, false}, {0, false}, {1, true}}};  // blue, red, green
    ByNumbersData data(pic.layers, info, 2, std::nullopt);
    EXPECT_EQ(data.activeLayersCount(), 4);
    // The colour table includes the line art, unlike the count of active layers.
    EXPECT_EQ(data.svgColors().size(), 5u);
    EXPECT_EQ(data.GetUniqueColors(), (std::vector<Color32>{Blue, Red, Green}));
    EXPECT_EQ(data.GetCurrentLayersById(0), (std::vector<int>{3}));
    EXPECT_EQ(data.GetCurrentLayersById(1), (std::vector<int>{0, 2}));
    EXPECT_EQ(data.GetCurrentLayersById(2), (std::vector<int>{1}));
    // Ordered by (palette index, layer id): 3, 0, 2, 1.
    EXPECT_EQ(data.GetIndexByLayerId(3), 0);
    EXPECT_EQ(data.GetIndexByLayerId(2), 2);
    EXPECT_EQ(data.GetIndexByLayerId(1), 3);
    // Line art has no place in the palette order.
    EXPECT_EQ(data.GetIndexByLayerId(4), -1);
    EXPECT_EQ(data.PreservationData().apiVersion, 2);
}

TEST(ByNumbersData, BadColorInfoFallsBackToFirstAppearanceWithWarning) {
    struct Case {
        const char* what;
        ColorsInfo info;
    };
    // The picture has three distinct colours, so a valid info holds each of the ids 0, 1 and 2
    // once. Each case breaks this in one way, and all must end in the same palette.
    const Case cases[] = {
        {"count differs", ColorsInfo::ForCount(2)},
        {"id out of range", {{{0, false}, {1, false}, {7, false}}}},
        {"id repeated", {{{0, false}, {0, false}, {1, false}}}},
        {"negative id", {{{0, false}, {-1, false}, {1, false}}}},
    };
    auto pic = FourRegions();
    for (const auto& c : cases) {
        // The capture has to exist before the model, because the warning is logged during
        // construction; a new one per case keeps an earlier warning from satisfying a later check.
        Engine::LogCapture log;
        ByNumbersData data(pic.layers, c.info, 2, std::nullopt);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Error on colors initialization")) << c.what;
        EXPECT_EQ(data.GetUniqueColors(), (std::vector<Color32>{Red, Green, Blue})) << c.what;
    }
}

TEST(ByNumbersData, ColorsDifferingOnlyInAlphaShareTheLowerPaletteIndex) {
    auto pic = SquaresPicture({{0, 0, 1, Red}, {2, 0, 1, {255, 0, 0, 128}}});
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(2), 2, std::nullopt);
    // The palette still has two entries although both layers are grouped under the first.
    ASSERT_EQ(data.GetUniqueColorsCount(), 2);
    EXPECT_EQ(data.GetCurrentLayersById(0), (std::vector<int>{0, 1}));
    EXPECT_TRUE(data.GetCurrentLayersById(1).empty());
    // A colour without layers counts as complete, so it can't block the end of the picture.
    EXPECT_TRUE(data.IsColorComplete(1));
    EXPECT_EQ(data.GetFirstAvailableColorId(), 0);
}

TEST(ByNumbersData, FillOnlyColoursUncolouredLayersOfTheSelectedColour) {
    auto pic = FourRegions();
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(3), 2, std::nullopt);  // red, green, blue
    data.SetColorById(0);
    // Keeps the address of the list, not a copy, to show that fills shrink the list in place and
    // that a caller may hold on to it.
    const auto* live = &data.GetCurrentLayers();
    EXPECT_FALSE(data.DoColorLayerId(1, {2.5f, 0.5f}));  // green region
    EXPECT_FALSE(data.DoColorLayerId(4, {0, 0}));        // line art
    EXPECT_TRUE(data.DoColorLayerId(2, {6, 1}));
    EXPECT_FALSE(data.DoColorLayerId(2, {6, 1}));  // already coloured
    EXPECT_EQ(&data.GetCurrentLayers(), live);     // the same live list
    EXPECT_EQ(*live, (std::vector<int>{0}));
    EXPECT_FALSE(data.CheckIfCurrentColorComplete());
    EXPECT_TRUE(data.DoColorLayerId(0, {0.5f, 0.5f}));
    EXPECT_TRUE(data.CheckIfCurrentColorComplete());
    EXPECT_EQ(data.GetFirstAvailableColorId(), 1);

    const auto& rec = data.PreservationData();
    // The index is the layer id and the value its place in the tap order: layer 2 was filled
    // first, layer 0 second, and -1 means not tapped. The refused calls used up no numbers.
    EXPECT_EQ(rec.tapId, (std::vector<int>{1, -1, 0, -1}));
    EXPECT_EQ(rec.tapPosition[2], Engine::Vec2(6, 1));
    EXPECT_EQ(rec.layersState, (std::vector<bool>{true, false, true, false}));
    const Color32 w{255, 255, 255, 255};
    // Layers not yet filled are reported white, and line art has no entry.
    EXPECT_EQ(data.GetCompletedColors(), (std::vector<Color32>{Red, w, Red, w}));
}

TEST(ByNumbersData, ProgressWeighsAreaForThePictureAndBlendsForAColour) {
    // Red: one region of area 9 and nine of area 1 (total 18); green: area 18.
    std::vector<SquareSpec> squares{{0, 0, 3, Red}};
    // The small squares start at x = 4 and stand 2 apart, so they touch neither each other nor the
    // big square. They become layers 1 to 9, which makes green layer 10.
    for (int i = 0; i < 9; ++i)
        squares.push_back({static_cast<float>(4 + 2 * i), 0, 1, Red});
    squares.push_back({0, 10, std::sqrt(18.0f), Green});
    auto pic = SquaresPicture(squares);
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(2), 2, std::nullopt, 0.5f);
    data.SetColorById(0);
    ASSERT_TRUE(data.DoColorLayerId(0, {1, 1}));
    // Area share 0.5, count share 0.1.
    EXPECT_NEAR(data.currentProgress(), 0.5f * 0.5f + 0.5f * 0.1f, 1e-5f);
    // The picture's progress ignores the blend: 9 of the total area of 36 is coloured.
    EXPECT_NEAR(data.overallProgress(), 9.0f / 36.0f, 1e-5f);
    data.Progress().SetSliderValue(3.0f);  // clamped to 1: area only
    EXPECT_NEAR(data.currentProgress(), 0.5f, 1e-5f);
    data.SetColorById(1);
    ASSERT_TRUE(data.DoColorLayerId(10, {1, 11}));
    // Green adds its 18 to the 9 of the first fill.
    EXPECT_NEAR(data.overallProgress(), 27.0f / 36.0f, 1e-5f);
    EXPECT_EQ(data.Progress().GetColorProgress(-1), 0.0f);
}

TEST(ByNumbersData, OneColourPictureCompletesWithTheLastRegion) {
    auto pic = SquaresPicture({{0, 0, 1, Red}, {2, 0, 1, Red}});
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(1), 2, std::nullopt);
    EXPECT_EQ(data.GetFirstAvailableColorId(), 0);
    // No colour has been selected, yet the fill succeeds: the model starts with palette index 0
    // selected.
    EXPECT_TRUE(data.DoColorLayerId(0, {}));
    // The colour stays available while one of its regions is left; -1 appears only after the last.
    EXPECT_EQ(data.GetFirstAvailableColorId(), 0);
    EXPECT_TRUE(data.DoColorLayerId(1, {}));
    EXPECT_EQ(data.GetFirstAvailableColorId(), -1);
    EXPECT_TRUE(data.IsColoringComplete());
}

TEST(ByNumbersData, LoadedRecordRestoresStateAndContinuesTapNumbering) {
    auto pic = FourRegions();
    ByNumbersPreservationData rec(2, 4);
    // The record is filled in the order layer 0, layer 1, which takes tap ids 0 and 1. The next
    // fill in the loaded model must therefore get 2.
    rec.MarkAsColored(0, {0.5f, 0.5f}, -1);
    rec.MarkAsColored(1, {3, 1}, -1);
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(3), 2, rec);
    EXPECT_EQ(data.GetCurrentLayersById(0), (std::vector<int>{2}));
    // Green had only layer 1, so the record leaves it without remaining layers.
    EXPECT_TRUE(data.GetCurrentLayersById(1).empty());
    EXPECT_EQ(data.GetFirstAvailableColorId(), 0);
    data.SetColorById(0);
    ASSERT_TRUE(data.DoColorLayerId(2, {6, 1}));
    EXPECT_EQ(data.PreservationData().tapId[2], 2);
}

TEST(ByNumbersData, RecordOfAnotherLengthIsRepairedWithWarning) {
    auto pic = FourRegions();
    // One record is shorter than the four colourable layers and one longer. Repair fills up with
    // uncoloured entries or drops the surplus, and the states of layers 0 and 1 survive both ways.
    for (int length : {2, 6}) {
        ByNumbersPreservationData rec(2, length);
        rec.MarkAsColored(0, {0.5f, 0.5f}, -1);
        rec.MarkAsColored(1, {3, 1}, -1);
        Engine::LogCapture log;
        ByNumbersData data(pic.layers, ColorsInfo::ForCount(3), 2, rec);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Loaded data has incorrect layers count"));
        const auto& r = data.PreservationData();
        EXPECT_EQ(r.layersState, (std::vector<bool>{true, true, false, false}));
        EXPECT_EQ(r.tapId, (std::vector<int>(4, -1)));  // order and positions are lost
        data.SetColorById(0);
        ASSERT_TRUE(data.DoColorLayerId(2, {6, 1}));
        EXPECT_EQ(data.PreservationData().tapId[2], 1);  // a record without tap ids continues at 1
    }
}

TEST(ByNumbersData, SavePercentageRules) {
    // A sliver of 0.5 % (area 1 of 200), and a big region.
    auto pic = SquaresPicture({{0, 0, 1, Red}, {2, 0, std::sqrt(199.0f), Green}, {0, 20, 0.1f, Blue}});
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(3), 2, std::nullopt);
    EXPECT_EQ(data.GetSavePercentage(), 0);
    data.SetColorById(0);
    ASSERT_TRUE(data.DoColorLayerId(0, {}));
    // The share is just under 0.5 %, yet it is saved as 1, so a started picture differs from an
    // untouched one at 0.
    EXPECT_EQ(data.GetSavePercentage(), 1);
    data.SetColorById(1);
    ASSERT_TRUE(data.DoColorLayerId(1, {}));
    // Rounding to the nearest whole number would give 100 here; that value is kept for a picture
    // with no region left.
    EXPECT_EQ(data.GetSavePercentage(), 99);  // 99.99 % with the tiny blue region left
    data.SetColorById(2);
    ASSERT_TRUE(data.DoColorLayerId(2, {}));
    EXPECT_EQ(data.GetSavePercentage(), 100);
}

TEST(ByNumbersData, OutOfRangeSelectionIsHarmless) {
    auto pic = FourRegions();
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(3), 2, std::nullopt);
    // Valid palette indices are 0 to 2, so -1 and 9 miss on either side. Such a selection has no
    // layers, and every fill is refused.
    data.SetColorById(-1);
    EXPECT_TRUE(data.GetCurrentLayers().empty());
    EXPECT_FALSE(data.DoColorLayerId(0, {}));
    EXPECT_EQ(data.currentProgress(), 0.0f);
    data.SetColorById(9);
    EXPECT_FALSE(data.DoColorLayerId(0, {}));
}

}  // namespace
}  // namespace Vellumink::Coloring
