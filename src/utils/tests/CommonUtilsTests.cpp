/*
 * Checks the small shared helpers: booster stock, colours, sizes, triangle areas, the maximum
 * search, the free-mode unlock and the geo answer. Tests that use the data folder, the session
 * data or the current catalogue set them up themselves and reset them at the end, because that
 * state is shared by the whole process and would reach later tests.
 */
#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"
#include "src/utils/CommonUtils.h"
#include "src/utils/GeoData.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink;
using Engine::Color32;
using Utils::CommonUtils;

TEST(CommonUtilsTest, BoostersAddToStockOrToFive) {
    Vk::Test::TempDir dir;
    Engine::DataFolder::Set(dir.Path());
    CommonUtils::AddBoosters("SearchBoosterButton", 2);
    // The new folder holds no stock, so the count starts from five: 5 + 2 = 7. The next call adds
    // to the stored 7.
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("SearchBoosterButton"), 7);
    CommonUtils::AddBoosters("SearchBoosterButton", 1);
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("SearchBoosterButton"), 8);
    // An unusable stock counts as the default of five.
    for (const char* bad : {"-3", "9999999999", "\"x\"", "1.5", "2147483647"}) {
        // Writing the file directly allows values of the wrong kind, such as quoted text or a
        // fraction. Each must end as 5 + 1 = 6; 2147483647 is among them because one more would
        // not fit a 32-bit int.
        Vk::Test::WriteText(Engine::Preferences::Shared().File(),
                            std::string(R"({"SwitchModesButton": )") + bad + "}");
        Engine::Preferences::Shared().Reload();
        CommonUtils::AddBoosters("SwitchModesButton", 1);
        EXPECT_EQ(Engine::Preferences::Shared().GetInt("SwitchModesButton"), 6) << bad;
    }
    Engine::DataFolder::Reset();
}

TEST(CommonUtilsTest, ColourHelpers) {
    EXPECT_EQ(CommonUtils::ParseHtmlToColor32(""), (Color32{255, 255, 255, 255}));
    // The last pair of digits is the alpha: 0x80 is 128.
    EXPECT_EQ(CommonUtils::ParseHtmlToColor32("#00FF0080"), (Color32{0, 255, 0, 128}));
    EXPECT_TRUE(CommonUtils::EqualsWoAlpha({1, 2, 3, 4}, {1, 2, 3, 200}));
    EXPECT_FALSE(CommonUtils::EqualsWoAlpha({1, 2, 3, 4}, {1, 2, 4, 4}));
}

TEST(CommonUtilsTest, SizeDeltaChangesOneComponent) {
    struct Rect {
        Engine::Vec2 sizeDelta{100, 50};
    } rect;
    CommonUtils::ChangeSizeDeltaX(rect, 30);
    EXPECT_EQ(rect.sizeDelta, (Engine::Vec2{30, 50}));
    CommonUtils::ChangeSizeDeltaY(rect, 7);
    EXPECT_EQ(rect.sizeDelta, (Engine::Vec2{30, 7}));
}

TEST(CommonUtilsTest, TriangleAreaIgnoresWinding) {
    EXPECT_FLOAT_EQ(CommonUtils::CalculateTriangleArea({0, 0}, {4, 0}, {0, 3}), 6.0f);
    // Swapping two corners flips the sign of the cross product, yet the area must stay 4 * 3 / 2 =
    // 6.
    EXPECT_FLOAT_EQ(CommonUtils::CalculateTriangleArea({0, 0}, {0, 3}, {4, 0}), 6.0f);
    EXPECT_FLOAT_EQ(CommonUtils::CalculateTriangleArea({1, 1}, {2, 2}, {3, 3}), 0.0f);
}

TEST(CommonUtilsTest, FindMaxValue) {
    struct Case {
        std::vector<float> values;
        std::size_t index;
    };
    const Case cases[] = {
        {{1, 5, 3}, 1},   {{2, 5, 5}, 1},  // the earlier wins a tie
        {{0, -1, -3}, 0}, {{-5, -1}, 0},   // nothing above 0: the first
        {{7}, 0},
    };
    for (const auto& c : cases) {
        const float& best = CommonUtils::FindMaxValue(c.values, [](float v) { return v; });
        // Compares addresses, not values: in {2, 5, 5} both fives are equal, and only the address
        // shows that the first was chosen. It also proves that the result refers into the caller's
        // vector and is no copy.
        EXPECT_EQ(&best, &c.values[c.index]);
    }
    std::vector<float> empty;
    EXPECT_THROW(CommonUtils::FindMaxValue(empty, [](float v) { return v; }), std::invalid_argument);
}

TEST(CommonUtilsTest, FreeModeUnlockNeedsTheDataDocument) {
    Vk::Test::TempDir dir;
    auto root = std::make_shared<Struct::Categories>();
    root->SetSavedDataPath(dir / "cdata.cd");
    root->SetSavedData(std::make_shared<Struct::SavedData>());
    // The unlock belongs to the pair of collection 2 and "owl", which the session data set below
    // must match.
    root->SetItemFreeModeUnlocked(2, "owl", Struct::ItemType::Free);
    Struct::Items::SetCurrent(root);
    Struct::GameSessionData::ResetForTesting();
    Struct::GameSessionData::CollectionId = 2;
    Struct::GameSessionData::Item = std::make_shared<Struct::Item>("owl");
    // The unlock is already recorded, but the answer stays false until wasDataDeserialised is set.
    EXPECT_FALSE(CommonUtils::IsFreeModeUnlocked());
    Struct::GameSessionData::wasDataDeserialised = true;
    EXPECT_TRUE(CommonUtils::IsFreeModeUnlocked());
    // The flag is still set here, so the false answer comes from the missing unlock for "fox"
    // alone.
    Struct::GameSessionData::Item = std::make_shared<Struct::Item>("fox");
    EXPECT_FALSE(CommonUtils::IsFreeModeUnlocked());
    Struct::GameSessionData::ResetForTesting();
    Struct::Items::SetCurrent(nullptr);
}

TEST(CommonUtilsTest, GeoAnswerKeepsOnlyTheCountryCode) {
    Utils::GeoData geo;
    // The text has keys that GeoData does not declare; reading must succeed in spite of them.
    ASSERT_TRUE(Engine::Json::FromText(R"({"status":"success","countryCode":"DE","lat":52.5})", geo, "geo"));
    EXPECT_EQ(geo.countryCode, "DE");
}
