// The free-mode model and its record: taps, undo and redo, progress, the carry-over from the
// by-numbers colouring, and the record's text form.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/freemode/FreeModeData.h"
#include "src/coloring/tests/TestPictures.h"

namespace Vellumink::Coloring {
namespace {

using namespace Test;
using Engine::Color32;
using Engine::Vec2;

const Color32 White{255, 255, 255, 255};

// n square layers side by side, then line art.
Engine::Vector::VectorPicture Row(int n, Color32 fill = Red) {
    std::vector<SquareSpec> squares;
    // A step of 2 puts layer 2 at x = 4, which is why the taps meant for it use x values such as
    // 4.5 and 4.2.
    for (int i = 0; i < n; ++i)
        squares.push_back({static_cast<float>(i) * 2, 0, 1, fill});
    return SquaresPicture(squares, true);
}

// Chooses the colour first because the tap paints with CurrentColor. The layer comes from the id,
// so tests that don't care where the tap hit can leave the position at the origin. The result
// tells whether a tap was recorded.
bool Paint(FreeModeData& data, int layer, Color32 color, Vec2 at = {0, 0}) {
    data.CurrentColor = color;
    return data.DoColorLayerId(layer, at);
}

// Two taps on layer 2, red then blue, move currentTapId from 1 to 0 to -1 through two undos, and
// two redos bring it back to 1. At both ends a further step must return false.
TEST(FreeModeData, UndoAndRedoWalkTheTapsOfALayer) {
    auto pic = Row(3);
    FreeModeData data(pic.layers, 1, std::nullopt);
    EXPECT_EQ(data.svgColors().size(), 4u);  // the line art too, white
    ASSERT_TRUE(Paint(data, 2, Red, {4.5f, 0.5f}));
    ASSERT_TRUE(Paint(data, 2, Blue, {4.2f, 0.3f}));
    // A reference, not a copy: the checks below read the record's state after each undo and redo
    // through it.
    const auto& record = data.PreservationData();
    EXPECT_EQ(record.currentTapId(), 1);
    EXPECT_EQ(record.lastColor(), Blue);

    int layer = -1;
    Color32 prev;
    Vec2 at;
    ASSERT_TRUE(data.DoUndo(layer, prev, at));
    EXPECT_EQ(layer, 2);
    // Undoing blue hands back red, the colour of the earlier tap on this layer, and not white.
    EXPECT_EQ(prev, Red);
    EXPECT_EQ(at, Vec2(4.2f, 0.3f));
    EXPECT_EQ(record.colors()[2], Red);
    // The record's colours and the colours used for drawing are checked separately, as both have
    // to follow an undo.
    EXPECT_EQ(data.svgColors()[2], Red);
    ASSERT_TRUE(data.DoUndo(layer, prev, at));
    EXPECT_EQ(prev, White);
    EXPECT_EQ(data.svgColors()[2], White);
    EXPECT_FALSE(record.UndoReady());
    EXPECT_FALSE(data.DoUndo(layer, prev, at));  // nothing in effect: nothing happens
    EXPECT_EQ(record.currentTapId(), -1);

    ASSERT_TRUE(data.DoRedo(layer, prev, at));
    EXPECT_EQ(prev, White);  // the colour before the redone tap
    ASSERT_TRUE(data.DoRedo(layer, prev, at));
    EXPECT_EQ(prev, Red);
    EXPECT_EQ(data.svgColors()[2], Blue);
    EXPECT_FALSE(record.RedoReady());
    EXPECT_FALSE(data.DoRedo(layer, prev, at));
    // Undo and redo only move the index; both taps are still stored.
    EXPECT_EQ(record.taps().size(), 2u);
}

// Follows the history through a cut. Red on layer 0 and green on layer 1 are recorded, the green
// is undone, and then taps that must be ignored are told apart from one that must replace the
// undone green.
TEST(FreeModeData, ANewTapEndsTheRedoHistoryButTheSameColourRecordsNothing) {
    auto pic = Row(3);
    FreeModeData data(pic.layers, 1, std::nullopt);
    ASSERT_TRUE(Paint(data, 0, Red));
    ASSERT_TRUE(Paint(data, 1, Green));
    int layer;
    Color32 prev;
    Vec2 at;
    ASSERT_TRUE(data.DoUndo(layer, prev, at));
    ASSERT_TRUE(data.PreservationData().RedoReady());
    // Red again on the red layer, alpha aside: nothing recorded, the redo history stays.
    EXPECT_FALSE(Paint(data, 0, {255, 0, 0, 40}));
    // A refused tap has to leave the history alone; cutting it before the refusal would lose the
    // green tap that can still be redone.
    EXPECT_TRUE(data.PreservationData().RedoReady());
    // Outside the paintable layers: nothing.
    EXPECT_FALSE(Paint(data, 3, Blue));
    // Row(3) has paintable layers 0 to 2, so 3 is the line art and -1 is no layer at all.
    EXPECT_FALSE(Paint(data, -1, Blue));
    ASSERT_TRUE(Paint(data, 2, Blue));
    EXPECT_FALSE(data.PreservationData().RedoReady());
    EXPECT_EQ(data.PreservationData().taps().size(), 2u);
    // The count is 2 before and after the cut, so only the layer id shows that blue on layer 2
    // took the place of green on layer 1.
    EXPECT_EQ(data.PreservationData().taps()[1].layerId, 2);
    // The undo index follows the cut history: undoing layer 2 then layer 0 restores white.
    ASSERT_TRUE(data.DoUndo(layer, prev, at));
    EXPECT_EQ(layer, 2);
    ASSERT_TRUE(data.DoUndo(layer, prev, at));
    EXPECT_EQ(layer, 0);
    EXPECT_EQ(prev, White);
}

// One row of the progress table: the taps are made in order, then the undos, and progress is the
// whole percentage expected after both.
struct ProgressCase {
    const char* name;
    int layers;
    std::vector<int> taps;  // the layer of each tap
    int undos;
    int progress;
};

class FreeModeProgress : public ::testing::TestWithParam<ProgressCase> {};

// Gives 0 to n - 1, so each layer is tapped once: FirstLayers(9) paints layers 0 to 8 and leaves
// layer 9 of ten white.
std::vector<int> FirstLayers(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = i;
    return v;
}

TEST_P(FreeModeProgress, CountsPaintedLayersNotTaps) {
    const auto& c = GetParam();
    auto pic = Row(c.layers);
    FreeModeData data(pic.layers, 1, std::nullopt);
    Color32 colors[] = {Red, Blue};
    // Colours alternate from tap to tap because repeating a layer's present colour records nothing
    // and returns false, which would stop the rows that repaint one layer.
    int k = 0;
    for (int layer : c.taps)
        ASSERT_TRUE(Paint(data, layer, colors[k++ % 2]));
    int l;
    Color32 prev;
    Vec2 at;
    for (int i = 0; i < c.undos; ++i)
        ASSERT_TRUE(data.DoUndo(l, prev, at));
    // The value is truncated but not down to 0 once something is painted: 299 of 300 is 99.67 and
    // gives 99, while 1 of 300 is 0.33 and gives 1.
    EXPECT_EQ(data.GetProgress(), c.progress);
}

// In RepaintedThenUndoneOnce the first tap on layer 4 is still in effect after the undo, so one
// layer of ten remains and progress stays at 10. The last argument builds the test names, so each
// row's name must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, FreeModeProgress,
    ::testing::Values(ProgressCase{"TenLayersNothing", 10, {}, 0, 0},
                      ProgressCase{"TenLayersOne", 10, {3}, 0, 10},
                      ProgressCase{"TenLayersNine", 10, FirstLayers(9), 0, 90},
                      ProgressCase{"TenLayersAll", 10, FirstLayers(10), 0, 100},
                      ProgressCase{"OneLayerRepaintedTenTimes", 10, std::vector<int>(10, 4), 0, 10},
                      ProgressCase{"RepaintedThenUndoneOnce", 10, {4, 4}, 1, 10},
                      ProgressCase{"UndoneToNothing", 10, {4, 5}, 2, 0},
                      ProgressCase{"ThreeHundredOneIsAtLeastOne", 300, {0}, 0, 1},
                      ProgressCase{"ThreeHundred299Truncates", 300, FirstLayers(299), 0, 99}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// Nine layers of three colours, coloured by numbers in the given order.
ByNumbersData ByNumbersColoured(const Engine::Vector::VectorPicture& pic, const std::vector<int>& order) {
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(3), 2, std::nullopt);
    for (int layer : order) {
        // Selects the colour that belongs to the layer before tapping it, since each tap here is
        // expected to fill. The tap lands at 2 * layer + 0.5, so layer 4 is hit at x = 8.5.
        data.SetColorById(data.GetColorIdOfLayer(layer));
        EXPECT_TRUE(data.DoColorLayerId(layer, {static_cast<float>(layer) * 2 + 0.5f, 0.5f}));
    }
    return data;
}

Engine::Vector::VectorPicture NineLayers() {
    std::vector<SquareSpec> squares;
    const Color32 fills[] = {Red, Green, Blue};
    // Colours repeat every three layers: 0, 3 and 6 are red, 1, 4 and 7 green, 2, 5 and 8 blue.
    // Later checks on single layers rely on this.
    for (int i = 0; i < 9; ++i)
        squares.push_back({static_cast<float>(i) * 2, 0, 1, fills[i % 3]});
    return SquaresPicture(squares, true);
}

TEST(FreeModeData, CarryOverMakesTheByNumbersFillsTheFirstTaps) {
    auto pic = NineLayers();
    auto byNumbers = ByNumbersColoured(pic, {4, 1, 7});
    FreeModePreservationData record(byNumbers);
    ASSERT_EQ(record.taps().size(), 3u);  // no empty slot before them
    EXPECT_EQ(record.currentTapId(), 2);
    // The order 4, 1, 7 is deliberately not ascending: a conversion that walked the layers by
    // number would give 1, 4, 7 and fail here.
    const int expected[] = {4, 1, 7};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(record.taps()[i].layerId, expected[i]);
        EXPECT_EQ(record.taps()[i].color, Green);  // layers 1, 4 and 7 are green
        EXPECT_EQ(record.taps()[i].tapPos, Vec2(expected[i] * 2 + 0.5f, 0.5f));
    }
    // Nine and not ten: the record covers the paintable layers, without the line art that
    // svgColors also holds.
    EXPECT_EQ(record.colors().size(), 9u);
    EXPECT_EQ(record.colors()[4], Green);
    EXPECT_EQ(record.colors()[0], White);

    FreeModeData data(pic.layers, 1, record);
    // Three of nine layers are painted, 33.3 percent, truncated to 33.
    EXPECT_EQ(data.GetProgress(), 33);
    int layer;
    Color32 prev;
    Vec2 at;
    ASSERT_TRUE(data.DoUndo(layer, prev, at));
    EXPECT_EQ(layer, 7);
    // Layer 7 has no earlier tap, so taking back its carried fill leaves it white.
    EXPECT_EQ(prev, White);
}

// Covers two by-numbers records whose tap numbering doesn't match their coloured layers one to
// one. Neither may produce a tap without a layer, and no coloured layer may be left without a tap.
TEST(FreeModeData, CarryOverOfARestoredOrRepairedRecordHasNoPhantomTaps) {
    auto pic = NineLayers();
    // A record read back with nothing coloured: its numbering continues at 1, yet no tap.
    ByNumbersPreservationData empty(2, 9);
    ByNumbersData fresh(pic.layers, ColorsInfo::ForCount(3), 2, empty);
    FreeModePreservationData none(fresh);
    EXPECT_TRUE(none.taps().empty());
    EXPECT_EQ(none.currentTapId(), -1);
    // A repaired record (another layer count) keeps coloured layers without tap numbers; they
    // become taps after the numbered ones, so undo can take them back.
    ByNumbersPreservationData longer(2, 12);
    longer.MarkAsColored(3, {6.5f, 0.5f}, -1);
    longer.MarkAsColored(8, {16.5f, 0.5f}, -1);
    Engine::LogCapture log;
    ByNumbersData repaired(pic.layers, ColorsInfo::ForCount(3), 2, longer);
    FreeModePreservationData carried(repaired);
    ASSERT_EQ(carried.taps().size(), 2u);
    EXPECT_EQ(carried.taps()[0].layerId, 3);
    EXPECT_EQ(carried.taps()[1].layerId, 8);
    EXPECT_EQ(carried.currentTapId(), 1);
    // Layer 8 takes its colour from the nine-layer picture (8 % 3 = 2, blue), as the by-numbers
    // record was given only positions.
    EXPECT_EQ(carried.colors()[8], Blue);
}

// A record for five layers is opened on pictures with three and with seven. With three, the blue
// on layer 4 has no place and is lost; with seven it stays, and the added layers 5 and 6 are
// white.
TEST(FreeModeData, ARecordOfAnotherLayerCountKeepsTheColoursAndDropsTheTaps) {
    FreeModePreservationData other(5);
    other.MarkAsColored(Red, 0, {0, 0});
    other.MarkAsColored(Blue, 4, {8, 0});
    for (int n : {3, 7}) {
        auto pic = Row(n);
        // The capture must exist before the data is built, because the warning is logged during
        // construction. A new one on each pass keeps the first picture's warning from satisfying
        // the second check.
        Engine::LogCapture log;
        FreeModeData data(pic.layers, 1, other);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Loaded data has incorrect layers count"));
        const auto& record = data.PreservationData();
        EXPECT_EQ(record.LayersCount(), n);
        EXPECT_TRUE(record.taps().empty());
        // The colours remain visible, but with no taps behind them there is nothing to undo.
        EXPECT_EQ(record.currentTapId(), -1);
        EXPECT_EQ(record.colors()[0], Red);
        EXPECT_EQ(record.colors()[2], White);
        EXPECT_EQ(data.svgColors()[0], Red);
        if (n == 7) {
            EXPECT_EQ(record.colors()[4], Blue);
            EXPECT_EQ(record.colors()[6], White);
        }
    }
}

// Pins the exact text first, then sends a record with one undone tap through text and back. Key
// order and number format are part of the check, so a change to either breaks the comparison.
TEST(FreeModeRecord, WritesTheKeysInOrderAndReadsItselfBackWithTheRedoHistory) {
    FreeModePreservationData record(3);
    // -0.1f has no exact binary value; the expected text shows it written in short form as -0.1
    // and not with its float digits.
    record.MarkAsColored(Red, 0, {1.5f, -0.1f});
    EXPECT_EQ(record.ToJson(),
              R"({"currentTapId":0,"taps":[{"layerId":0,"color":{"r":255,"g":0,"b":0,"a":255},)"
              R"("tapPos":{"x":1.5,"y":-0.1}}],"colors":[{"r":255,"g":0,"b":0,"a":255},)"
              R"({"r":255,"g":255,"b":255,"a":255},{"r":255,"g":255,"b":255,"a":255}]})");
    record.MarkAsColored({10, 20, 30, 40}, 2, {0.333333f, 1e-7f});
    int layer;
    Color32 prev;
    Vec2 at;
    // Leaves currentTapId at 0 with two taps stored, so the text has to carry a redo history.
    ASSERT_TRUE(record.DoUndo(layer, prev, at));
    auto back = ParseFreeModeData(record.ToJson(), "rose_free.txt");
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value.currentTapId(), 0);
    ASSERT_EQ(back.value.taps().size(), 2u);
    EXPECT_EQ(back.value.taps()[1].color, Color32(10, 20, 30, 40));
    EXPECT_EQ(back.value.taps()[1].tapPos, Vec2(0.333333f, 1e-7f));  // the same floats
    EXPECT_EQ(back.value.colors(), record.colors());
    // The index isn't in the text, so this redo and the count of 2 (layers 0 and 2) hold only if
    // reading rebuilt it.
    ASSERT_TRUE(back.value.DoRedo(layer, prev, at));
    EXPECT_EQ(layer, 2);
    EXPECT_EQ(back.value.PaintedLayersCount(), 2);
}

// Unknown keys sit at the top level and inside a tap, one with nested objects and arrays, so
// skipping has to pass over a whole value and not just one token.
TEST(FreeModeRecord, ReadsKeysInAnyOrderAndSkipsUnknownOnes) {
    auto r = ParseFreeModeData(R"({"colors":[{"a":255,"b":0,"g":0,"r":9}],"note":{"x":[1,{"y":2}]},
        "taps":[{"tapPos":{"y":2,"x":1.25},"extra":[],"color":{"r":9,"g":0,"b":0,"a":255},"layerId":0}],
        "currentTapId":0})",
                               "t");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.value.colors()[0], Color32(9, 0, 0, 255));
    // y is written as the integer 2 and is still accepted as a position.
    EXPECT_EQ(r.value.taps()[0].tapPos, Vec2(1.25f, 2));
}

// The text must be refused, and the message must appear somewhere in the error; matching a part
// leaves the rest of the wording free.
struct BadRecord {
    const char* name;
    const char* text;
    const char* message;  // part of the error
};

class FreeModeRecordRefuses : public ::testing::TestWithParam<BadRecord> {};

TEST_P(FreeModeRecordRefuses, AnythingButAWholeRecord) {
    auto r = ParseFreeModeData(GetParam().text, "12/rose_free.txt");
    EXPECT_FALSE(r);
    // The origin is only a label for the message; no such file is opened.
    EXPECT_NE(r.error.find("12/rose_free.txt"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// A valid tap on layer 0 and a valid colour for that one layer. The bad records reuse them so that
// the part under test is the only thing wrong.
const char* const Tap = R"({"layerId":0,"color":{"r":1,"g":2,"b":3,"a":4},"tapPos":{"x":0,"y":0}})";
const char* const Color = R"({"r":1,"g":2,"b":3,"a":4})";

// The parts are inserted as raw text, so a case can hold values that the model itself would never
// write, such as a channel of 256.
std::string Record(const std::string& current, const std::string& taps, const std::string& colors) {
    return "{\"currentTapId\":" + current + ",\"taps\":[" + taps + "],\"colors\":[" + colors + "]}";
}

// Kept alive for the table below.
const std::string Texts[] = {
    Record("0", Tap, Color).substr(0, 40),
    Record("1", Tap, Color),
    Record("-2", "", Color),
    Record("0", R"({"layerId":1,"color":{"r":1,"g":2,"b":3,"a":4},"tapPos":{"x":0,"y":0}})", Color),
    Record("0", Tap, R"({"r":1,"g":2,"b":256,"a":4})"),
    Record("0", Tap, R"({"r":1,"g":2,"b":3})"),
    Record("0", R"({"layerId":0,"color":{"r":1,"g":2,"b":3,"a":4},"tapPos":{"x":"0","y":0}})", Color),
    Record("0", R"({"layerId":0.5,"color":{"r":1,"g":2,"b":3,"a":4},"tapPos":{"x":0,"y":0}})", Color),
    Record("0", R"({"layerId":0,"tapPos":{"x":0,"y":0}})", Color),
    Record("0", "7", Color),
    R"({"currentTapId":-1,"taps":[]})",
    R"({"currentTapId":-1,"currentTapId":-1,"taps":[],"colors":[]})",
    R"([1,2])",
    Record("0", R"({"layerId":0,"color":{"r":1,"g":2,"b":3,"a":4},"tapPos":{"x":1e39,"y":0}})", Color),
};

// Rows pick their text by position, so a text inserted in the middle shifts the later ones. With
// one tap, currentTapId may be -1 or 0, so 1 is refused; with one colour, only layer 0 exists.
// 1e39 is a valid JSON number that fits a double but exceeds the largest float, about 3.4e38, and
// so counts as not finite.
INSTANTIATE_TEST_SUITE_P(
    Table, FreeModeRecordRefuses,
    ::testing::Values(
        BadRecord{"CutShort", Texts[0].c_str(), "not a JSON text"},
        BadRecord{"CurrentTapPastTheTaps", Texts[1].c_str(), "currentTapId: 1 for 1 taps"},
        BadRecord{"CurrentTapBelowMinusOne", Texts[2].c_str(), "currentTapId: expected an integer"},
        BadRecord{"TapOnAMissingLayer", Texts[3].c_str(), "taps[0].layerId: layer 1 of 1"},
        BadRecord{"ChannelPast255", Texts[4].c_str(), "colors[0].b: expected an integer from 0 to 255"},
        BadRecord{"ChannelMissing", Texts[5].c_str(), "colors[0]: missing r, g, b or a"},
        BadRecord{"PositionAsText", Texts[6].c_str(), "taps[0].tapPos.x: expected a finite number"},
        BadRecord{"LayerNotWhole", Texts[7].c_str(), "taps[0].layerId: expected an integer"},
        BadRecord{"TapWithoutColour", Texts[8].c_str(), "taps[0]: missing layerId, color or tapPos"},
        BadRecord{"TapNotAnObject", Texts[9].c_str(), "taps[0]: expected an object"},
        BadRecord{"NoColours", Texts[10].c_str(), "missing currentTapId, taps or colors"},
        BadRecord{"RepeatedKey", Texts[11].c_str(), "the key comes twice"},
        BadRecord{"NotAnObject", Texts[12].c_str(), "expected a JSON object"},
        BadRecord{"PositionPastFloat", Texts[13].c_str(), "taps[0].tapPos.x: expected a finite number"}),
    [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vellumink::Coloring
