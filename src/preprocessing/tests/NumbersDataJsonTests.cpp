// The numbers data file: its exact text, reading back, key order, defaults and faults.
#include <gtest/gtest.h>

#include "src/preprocessing/NumbersDataJson.h"

namespace Vellumink::Preprocessing {
namespace {

TEST(NumbersDataJson, WritesTheFieldNamesAndFloatsWithADecimalPoint) {
    NumbersData d;
    d.data = {{{1.0f, -0.5f}, 0.35f}, {{0.1f, 2.0f}, 0.005f}};
    d.info.colors = {{1, false}, {0, true}};
    EXPECT_EQ(
        NumbersDataToJson(d),
        R"({"data":[{"position":{"x":1.0,"y":-0.5},"scale":0.35},{"position":{"x":0.1,"y":2.0},"scale":0.005}],)"
        R"("info":{"colors":[{"id":1,"isBlack":false},{"id":0,"isBlack":true}]}})");
    EXPECT_EQ(ColorsInfoToJson(d.info), R"({"colors":[{"id":1,"isBlack":false},{"id":0,"isBlack":true}]})");
}

TEST(NumbersDataJson, ReadsBackEveryBit) {
    NumbersData d;
    d.data = {{{0.1f + 1e-8f, -3.4028235e38f}, 1.17549435e-38f}, {{123456.789f, 1e-7f}, 0.33333334f}};
    d.info = ColorsInfo::ForCount(3);
    d.info.colors[2].isBlack = true;
    const auto back = NumbersDataFromJson(NumbersDataToJson(d), "numbers.txt");
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(*back.value, d);
}

TEST(NumbersDataJson, AnyKeyOrderAndMissingKeysKeepDefaults) {
    const auto r = NumbersDataFromJson(
        R"({"info":{"colors":[{"isBlack":true},{"id":4}]},"data":[{"scale":0.5,"position":{"y":2}},{}]})",
        "n.txt");
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.value->data.size(), 2u);
    EXPECT_EQ(r.value->data[0], (NData{{0.0f, 2.0f}, 0.5f}));
    EXPECT_EQ(r.value->data[1], NData{});
    EXPECT_EQ(r.value->info.colors[0], (ColorInfo{-1, true}));
    EXPECT_EQ(r.value->info.colors[1], (ColorInfo{4, false}));
    EXPECT_TRUE(NumbersDataFromJson("{}", "empty.txt").Ok());
}

TEST(NumbersDataJson, FaultsNameTheSourceAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"data":[)", "n.txt: not JSON at byte"},
        {R"([1,2])", "n.txt: the document is not an object"},
        {R"({"data":{}})", "n.txt: the document.data is not an array"},
        {R"({"data":[{"position":{"x":"a"}}]})", "n.txt: data[0].position.x is not a number"},
        {R"({"data":[{},{"scale":1e300}]})", "n.txt: data[1].scale is out of range"},
        {R"({"info":{"colors":[{"id":1.5}]}})", "n.txt: info.colors[0].id is not a 32-bit integer"},
        {R"({"info":{"colors":[{"isBlack":1}]}})", "n.txt: info.colors[0].isBlack is not true or false"},
        {R"({"data":[3]})", "n.txt: data[0] is not an object"},
    };
    for (const Case& c : cases) {
        const auto r = NumbersDataFromJson(c.text, "n.txt");
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    }
    EXPECT_FALSE(ColorsInfoFromJson(R"({"colors":[{"id":"x"}]})", "info.json").Ok());
}

}  // namespace
}  // namespace Vellumink::Preprocessing
