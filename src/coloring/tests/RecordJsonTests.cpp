/*
 * Checks that the picture data and the coloring progress record survive the trip between JSON text
 * and memory. A parse takes a text and a file path, and its result converts to bool, with the
 * record in value or a message in error. Text that is not a JSON object fails, while a wrong value
 * inside a well-formed object still gives a record and logs a warning, which the tests read
 * through LogCapture. Progress records are also built by marking layers, then written out and read
 * back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/NumbersData.h"

namespace Vellumink::Coloring {
namespace {

TEST(NumbersDataJson, ReadsTheFileFormInAnyKeyOrder) {
    const char* text = R"({"info":{"colors":[{"isBlack":true,"id":1},{"id":0,"isBlack":false}]},
        "data":[{"scale":0.25,"position":{"y":2.5,"x":-1}},{"position":{"x":3,"y":4},"scale":1}]})";
    auto r = ParseNumbersData(text, "0/1_color.txt");
    // The ASSERT lines stop the test here, because the indexing below would run past the end of an
    // empty vector.
    ASSERT_TRUE(r) << r.error;
    ASSERT_EQ(r.value.data.size(), 2u);
    EXPECT_EQ(r.value.data[0].position, Engine::Vec2(-1, 2.5f));
    EXPECT_EQ(r.value.data[0].scale, 0.25f);
    EXPECT_EQ(r.value.data[1].scale, 1.0f);
    ASSERT_EQ(r.value.info.colors.size(), 2u);
    // Colors keep the order of the file and are not sorted by id, so entry 0 has id 1.
    EXPECT_EQ(r.value.info.colors[0].id, 1);
    EXPECT_TRUE(r.value.info.colors[0].isBlack);
    EXPECT_FALSE(r.value.info.colors[1].isBlack);
}

TEST(NumbersDataJson, WrittenFormReadsBackWithShortFloats) {
    NumbersData n;
    // 0.1f and 0.3f have no exact binary form. Widened to double, 0.1f would print as
    // 0.10000000149011612, so the writer has to pick the short float form.
    n.data = {{{0.1f, -2.75f}, 0.3f}, {{5, 6}, 0}};
    n.info = ColorsInfo::ForCount(2);
    n.info.colors[1].isBlack = true;
    std::string text = NumbersDataToJson(n);
    // The comma after 0.1 and the brace after 0.3 are part of the search, so extra digits would
    // make it fail.
    EXPECT_NE(text.find("\"x\":0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"scale\":0.3}"), std::string::npos) << text;
    auto r = ParseNumbersData(text, "t");
    ASSERT_TRUE(r);
    // Exact equality is intended: the short text must parse back to the very same float.
    EXPECT_EQ(r.value.data[0].position, n.data[0].position);
    EXPECT_EQ(r.value.data[0].scale, 0.3f);
    EXPECT_TRUE(r.value.info.colors[1].isBlack);
}

TEST(NumbersDataJson, BadFilesFailOrWarnWithTheFileAndThePlace) {
    // ok is the expected outcome of the parse. It also decides where message is looked for: in the
    // log when true, in the error when false.
    struct Case {
        const char* text;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"", false, "12/rose.txt: not a JSON text"},
        {R"({"data":[{"position":{"x":1,)", false, "12/rose.txt: not a JSON text"},
        {"[1,2]", false, "12/rose.txt: expected a JSON object"},
        {R"({"data":[{"position":{"x":"a","y":1},"scale":1}]})", true,
         "12/rose.txt: data[0].position.x: expected a number"},
        {R"({"data":[{"scale":1e300}]})", true, "12/rose.txt: data[0].scale: number out of range"},
        {R"({"info":{"colors":[{"id":1.5}]}})", true, "12/rose.txt: info.colors[0].id: expected an integer"},
        {R"({"info":{"colors":[{"id":1,"isBlack":"yes"}]}})", true,
         "info.colors[0].isBlack: expected true or false"},
        {R"({"data":{"0":1}})", true, "12/rose.txt: data: expected an array"},
        {R"({"data":[7]})", true, "12/rose.txt: data[0]: expected an object"},
    };
    for (const auto& c : cases) {
        // The capture is made anew for each row, so a warning from one row cannot satisfy the
        // next.
        Engine::LogCapture log;
        auto r = ParseNumbersData(c.text, "12/rose.txt");
        EXPECT_EQ(static_cast<bool>(r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.message)) << c.text;
        } else {
            EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        }
    }
}

TEST(NumbersDataJson, MissingKeysKeepDefaults) {
    auto r = ParseNumbersData(R"({"data":[{}],"info":{"colors":[{}]}})", "t");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value.data[0].scale, 0.0f);
    // The default id -1 is no valid color id, so a list holding such an entry also fails
    // IsPermutation.
    EXPECT_EQ(r.value.info.colors[0].id, -1);
}

TEST(ColorsInfo, PermutationCheck) {
    EXPECT_TRUE(ColorsInfo::ForCount(4).IsPermutation());
    EXPECT_TRUE((ColorsInfo{{{1, false}, {0, false}}}).IsPermutation());
    // For n entries the ids must be 0 to n-1, once each, in whatever order. Here 1 appears twice
    // and 0 is missing; in the next case 2 is too large for two entries.
    EXPECT_FALSE((ColorsInfo{{{1, false}, {1, false}}}).IsPermutation());
    EXPECT_FALSE((ColorsInfo{{{0, false}, {2, false}}}).IsPermutation());
    EXPECT_FALSE((ColorsInfo{{{-1, false}}}).IsPermutation());
}

TEST(PreservationData, FreshRecordAndTapNumbering) {
    ByNumbersPreservationData rec(2, 3);
    EXPECT_TRUE(rec.IsEmpty());
    EXPECT_FALSE(rec.IsFinished());
    EXPECT_EQ(rec.tapId, (std::vector<int>{-1, -1, -1}));
    // Passing -1 as the id asks for the next free number: layer 2 gets 0, then layer 0 gets 1,
    // while the untouched layer 1 stays at -1.
    rec.MarkAsColored(2, {1, 2}, -1);
    rec.MarkAsColored(0, {3, 4}, -1);
    EXPECT_EQ(rec.tapId, (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(rec.ColoredLayersCount(), 2);
    rec.MarkAsColored(1, {0, 0}, 7);  // a given id rebuilds the count from the maximum
    // The maximum id 7 gives 7 + 1 = 8, although only three layers are colored, so this is not a
    // plain tally of layers.
    EXPECT_EQ(rec.ColoredLayersCount(), 8);
    EXPECT_TRUE(rec.IsFinished());
    rec.MarkAsColored(3, {0, 0}, -1);  // out of range: ignored
    rec.MarkAsColored(-1, {0, 0}, -1);
    EXPECT_EQ(rec.ColoredLayersCount(), 8);
}

TEST(PreservationData, JsonRoundTripKeepsEverything) {
    ByNumbersPreservationData rec(2, 3);
    rec.MarkAsColored(1, {0.1f, -3.5f}, -1);
    std::string text = rec.ToJson();
    // The whole text is compared, which fixes the key order, the 0.0 form of whole numbers and the
    // -1 with a zero position for an uncolored layer.
    EXPECT_EQ(text,
              R"({"tapId":[-1,0,-1],"tapPosition":[{"x":0.0,"y":0.0},{"x":0.1,"y":-3.5},{"x":0.0,"y":0.0}],)"
              R"("apiVersion":2,"layersState":[false,true,false]})");
    auto r = ParseByNumbersPreservationData(text, "0/a.txt");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.value.apiVersion, 2);
    EXPECT_EQ(r.value.layersState, rec.layersState);
    EXPECT_EQ(r.value.tapId, rec.tapId);
    EXPECT_EQ(r.value.tapPosition, rec.tapPosition);
}

TEST(PreservationData, DamagedRecordsFailOrAreMadeConsistent) {
    // Every text cut short fails cleanly, never reads past its end.
    ByNumbersPreservationData rec(2, 4);
    rec.MarkAsColored(1, {0.5f, 0.25f}, -1);
    std::string full = rec.ToJson();
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        // The view ends at cut, but the rest of the text still follows it in memory. A parser that
        // ignored the length would read the full record and wrongly succeed.
        auto r = ParseByNumbersPreservationData(std::string_view(full).substr(0, cut), "0/a.txt");
        EXPECT_FALSE(r) << cut;
        if (!r) {
            EXPECT_NE(r.error.find("0/a.txt"), std::string::npos);
        }
    }
    // Tap arrays shorter or longer than the states are brought to their length.
    Engine::LogCapture log;
    auto r = ParseByNumbersPreservationData(
        R"({"apiVersion":2,"layersState":[true,false,true],"tapId":[4],"tapPosition":[{"x":1,"y":1},{},{},{}]})",
        "0/a.txt");
    ASSERT_TRUE(r);
    // Three states set the length: the single id is padded with -1, and the four positions are cut
    // to three.
    EXPECT_EQ(r.value.tapId, (std::vector<int>{4, -1, -1}));
    EXPECT_EQ(r.value.tapPosition.size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "0/a.txt: tapId: tap arrays have 1 and 4 entries for 3 layers"));
}

}  // namespace
}  // namespace Vellumink::Coloring
