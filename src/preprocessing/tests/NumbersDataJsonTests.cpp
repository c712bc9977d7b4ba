// The colour information file: its exact text, reading back, key order, defaults and faults.
#include <gtest/gtest.h>

#include "src/preprocessing/NumbersDataJson.h"
#include "src/preprocessing/tests/NumbersDataText.h"

namespace Vellumink::Preprocessing {
namespace {

using Testing::Text;

// The whole string is compared, so key order and the absence of spaces are part of the format.
// Reading it back must restore the same records, where Text marks a black entry with a star.
TEST(ColorsInfoJson, WritesTheFieldNames) {
    ColorsInfo info;
    info.colors = {{1, false}, {0, true}};
    EXPECT_EQ(ColorsInfoToJson(info), R"({"colors":[{"id":1,"isBlack":false},{"id":0,"isBlack":true}]})");
    const auto back = ColorsInfoFromJson(ColorsInfoToJson(info), "info.json");
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(Text(*back.value), "1 0*");
}

TEST(ColorsInfoJson, AnyKeyOrderAndMissingKeysKeepDefaults) {
    const auto r = ColorsInfoFromJson(R"({"other":1,"colors":[{"isBlack":true},{"id":4},{}]})", "info.json");
    ASSERT_TRUE(r.Ok()) << r.error;
    // A missing id reads as -1 and a missing isBlack as false, while the unknown key "other" is
    // skipped. An object without "colors" is accepted as well.
    EXPECT_EQ(Text(*r.value), "-1* 4 -1");
    EXPECT_TRUE(ColorsInfoFromJson("{}", "info.json").Ok());
}

TEST(ColorsInfoJson, FaultsNameTheSourceAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message gives the source name and then the path to the faulty value, with array indices
    // from zero. 4294967296 is 2^32, one more than 32 bits can hold.
    const Case cases[] = {
        {R"({"colors":[)", "info.json: not JSON at byte"},
        {R"([1,2])", "info.json: the document is not an object"},
        {R"({"colors":{}})", "info.json: the document.colors is not an array"},
        {R"({"colors":[{"id":1.5}]})", "info.json: the document.colors[0].id is not a 32-bit integer"},
        {R"({"colors":[{"id":1},{"id":4294967296}]})",
         "info.json: the document.colors[1].id is not a 32-bit integer"},
        {R"({"colors":[{"isBlack":1}]})", "info.json: the document.colors[0].isBlack is not true or false"},
        {R"({"colors":[3]})", "info.json: the document.colors[0] is not an object"},
    };
    for (const Case& c : cases) {
        const auto r = ColorsInfoFromJson(c.text, "info.json");
        EXPECT_FALSE(r.Ok()) << c.text;
        // A substring search is used because the first message goes on with a byte position that
        // the table leaves out.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace Vellumink::Preprocessing
