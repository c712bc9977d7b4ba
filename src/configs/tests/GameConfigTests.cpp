/*
 * Checks GameConfig against a temporary data folder, a clock fixed at 24 December 2026 15:00 and a
 * configuration that the fixture makes the active one. The cases go through its sources in turn:
 * the parsed document, the preference store, and the prepared asset files. Many set a value in one
 * place and read it from another, for instance calling a method and then looking at the raw
 * preference key, so the key names and stored forms are checked as well as the fields.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/base/DateTimeUtils.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::Configs;
using Engine::LogCapture;
using Engine::LogLevel;
using Vellumink::Utils::DateTime;

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    // The clock must be fixed before a case reads the date: the booster test stores 24 and 23 as
    // days and relies on today being the 24th.
    void SetUp() override {
        Engine::DataFolder::Set(dir.Path());
        DateTime::SetNowForTesting(DateTime{2026, 12, 24, 15, 0, 0});
        GameConfig::SetActive(&config);
    }
    // Runs before the fixture's members are destroyed, so the active pointer is cleared while
    // config still exists and the folder setting is dropped before its directory goes.
    void TearDown() override {
        GameConfig::SetActive(nullptr);
        DateTime::SetNowForTesting(std::nullopt);
        Engine::DataFolder::Reset();
    }
    Engine::Preferences& Prefs() { return Engine::Preferences::Shared(); }

    Vk::Test::TempDir dir;
    GameConfig config;
};

}  // namespace

// A market version of 0 keeps GameManager::hasUpdate false, since the app's own version, 100, is
// not below 0.
TEST_F(GameConfigTest, WithoutADocumentTheAppIsNeverOutdatedAndNoEventRuns) {
    EXPECT_EQ(config.GetAppVersionOnMarket(), 0);
    auto [start, end] = config.GetEventDateTime("christmas");
    EXPECT_EQ(start, DateTime::MinValue());
    EXPECT_EQ(end, DateTime::MinValue());
    LogCapture log;
    // Text that does not parse leaves an empty document and logs exactly one warning; nothing is
    // thrown to the caller.
    config.SetConfigsJson("{broken");
    EXPECT_TRUE(config.configsJson.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(GameConfigTest, DocumentGivesMarketVersionsAndEventWindows) {
    // The start is month first with a 12-hour clock, where 12:00:00 AM is midnight, and the end is
    // in ISO form. The easter entry holds a text that is no date and a number in place of a text.
    config.SetConfigsJson(R"({"version": {"google": 12, "huawei": 9}, "other": 1,
        "events": {"christmas": {"start": "12/20/2026 12:00:00 AM", "end": "2026-12-27T00:00:00"},
                   "easter": {"start": "whenever", "end": 5}}})");
    EXPECT_EQ(config.GetAppVersionOnMarket(), 12);
    // The same document now answers with the "huawei" entry, 9 instead of 12, without being parsed
    // again.
    config.SetBuildMarket(BuildMarket::AppGallery);
    EXPECT_EQ(config.GetAppVersionOnMarket(), 9);
    auto [start, end] = config.GetEventDateTime("christmas");
    EXPECT_EQ(start, (DateTime{2026, 12, 20, 0, 0, 0}));
    EXPECT_EQ(end, (DateTime{2026, 12, 27, 0, 0, 0}));
    auto easter = config.GetEventDateTime("easter");
    EXPECT_EQ(easter.first, DateTime::MinValue());
    EXPECT_EQ(easter.second, DateTime::MinValue());
    // An event that is not in the document gives the same earliest date as an unreadable one, so
    // callers need no separate check.
    EXPECT_EQ(config.GetEventDateTime("valentine").first, DateTime::MinValue());
}

TEST_F(GameConfigTest, AppVersionText) {
    struct Case {
        const char* text;
        int value;
    };
    // "1.2.3" becomes "123" and then 123. "1.2a" becomes "12a", which is refused as a whole and
    // not read as 12, and "99999999999" does not fit 32 bits, so both give 0.
    const Case cases[] = {{"1.2.3", 123}, {"2.10", 210}, {"1.2a", 0}, {"", 0}, {"7", 7}, {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GameConfig::ParseAppVersion(c.text), c.value) << c.text;
    EXPECT_EQ(GameConfig::GetAppVersion(), 100);
}

TEST_F(GameConfigTest, InitialValuesFromThePreferenceStore) {
    // With nothing stored, the defaults describe a first launch: notifications on, first session,
    // no boosters received and zero counters.
    config.InitGameConfig();
    EXPECT_TRUE(config.NotificationsOn());
    EXPECT_TRUE(config.IsFirstSession());
    EXPECT_FALSE(config.BoostersReceivedToday());
    EXPECT_EQ(config.SessionId(), 0);
    EXPECT_EQ(config.bannerSizePx, 0.0f);
    EXPECT_EQ(config.RateUsShowsCount(), 0);

    Prefs().SetInt("NotificationsKey", 0);
    Prefs().SetInt("BoostersKey", 24);  // the 24th of another month still counts
    Prefs().SetInt("FirstSessionKey", 0);
    Prefs().SetInt("RewardedWatchedKey", 3);
    Prefs().SetString("RateUsInfoKey", R"({"dateStr":"12/1/2026 1:00:00 PM","showsCount":2})");
    Prefs().SetFloat("BannerSizeKey", 150.0f);
    // A second instance has no state from the first, so what it reports after InitGameConfig must
    // have come from the keys set above.
    GameConfig again;
    again.InitGameConfig();
    EXPECT_FALSE(again.NotificationsOn());
    EXPECT_TRUE(again.BoostersReceivedToday());
    EXPECT_FALSE(again.IsFirstSession());
    EXPECT_EQ(again.RewardedWatched(), 3);
    EXPECT_EQ(again.RateUsShowsCount(), 2);
    EXPECT_EQ(again.bannerSizePx, 150.0f);
    // A bare day number is compared with today's day of the month: 23 is not 24, so the boosters
    // count as not yet received.
    Prefs().SetInt("BoostersKey", 23);
    again.UpdateBoosters();
    EXPECT_FALSE(again.BoostersReceivedToday());
    // The whole date: today counts, the same day of another month does not.
    auto today = DateTime::Now();
    Prefs().SetInt("BoostersKey", Vellumink::Utils::DateTimeUtils::DayStamp(today));
    again.UpdateBoosters();
    EXPECT_TRUE(again.BoostersReceivedToday());
    Prefs().SetInt("BoostersKey", Vellumink::Utils::DateTimeUtils::DayStamp(today) - 100);
    again.UpdateBoosters();
    EXPECT_FALSE(again.BoostersReceivedToday());
}

// SetInitValues must also write the 0 to the store; the fallback of 1 passed to GetInt would
// otherwise be returned and fail the check.
TEST_F(GameConfigTest, ASceneSetWithoutTutorialCompletesIt) {
    config.scenesConfig.hasTutorial = false;
    config.SetInitValues();
    EXPECT_FALSE(config.IsFirstSession());
    EXPECT_EQ(Prefs().GetInt("FirstSessionKey", 1), 0);
}

TEST_F(GameConfigTest, CountersAndTheirCap) {
    // The counter stops at 2147483645, two below the largest 32-bit value. From 2147483644 the
    // first increment reaches that cap and the second leaves it there.
    Prefs().SetInt("SessionIdKey", 2147483644);
    config.IncrementSessionId();
    EXPECT_EQ(Prefs().GetInt("SessionIdKey"), 2147483645);
    config.IncrementSessionId();
    EXPECT_EQ(Prefs().GetInt("SessionIdKey"), 2147483645);
    config.IncrementRewardedWatched();
    config.IncrementBoostersUsedAmount();
    config.IncrementBoostersUsedAmount();
    EXPECT_EQ(Prefs().GetInt("RewardedWatchedKey"), 1);
    EXPECT_EQ(Prefs().GetInt("BoostersUsedKey"), 2);
    EXPECT_EQ(config.BoostersUsedAmount(), 0);  // the run-time field keeps its start value
}

TEST_F(GameConfigTest, NotificationSwitch) {
    // Loads the default state, notifications on, so that the toggle below has something to switch
    // off and returns false.
    config.SetInitValues();
    std::vector<bool> told;
    config.notificationsStateChanged = [&](bool on) { told.push_back(on); };
    EXPECT_FALSE(config.ToggleNotification());
    EXPECT_EQ(Prefs().GetInt("NotificationsKey"), 0);
    config.SetNotificationsState(true);
    EXPECT_EQ(Prefs().GetInt("NotificationsKey"), 1);
    // The callback was told once, by the toggle. SetNotificationsState wrote the preference but
    // did not call it.
    EXPECT_EQ(told, (std::vector<bool>{false}));
}

TEST_F(GameConfigTest, TutorialResetLeavesNoStepStateBehind) {
    for (const char* key : GameConfig::TutorialStepKeys)
        Prefs().SetInt(key, 2);
    // Shares the prefix of the step keys but is not in TutorialStepKeys, which shows that the
    // reset removes listed keys and not everything with that prefix.
    Prefs().SetInt("StepVellumink.Tutorial.Other", 1);
    // Completing the tutorial first gives the refresh something to undo: the first-session key
    // must end at 1 again.
    config.SetTutorialCompleteState();
    config.RefreshValuesForTutorial();
    EXPECT_FALSE(Prefs().HasKey("StepVellumink.Tutorial.TapStep"));
    EXPECT_FALSE(Prefs().HasKey("StepVellumink.Tutorial.PinchStep"));
    EXPECT_FALSE(Prefs().HasKey("StepVellumink.Tutorial.LongTapStep"));
    EXPECT_TRUE(Prefs().HasKey("StepVellumink.Tutorial.Other"));
    EXPECT_EQ(Prefs().GetInt("FirstSessionKey"), 1);
    EXPECT_TRUE(config.IsFirstSession());
    // The refresh also sets the banner size to 130, where an empty store gives 0 at start.
    EXPECT_EQ(config.bannerSizePx, 130.0f);
}

TEST_F(GameConfigTest, BannerSizeChangesOnlyBeyondOnePixel) {
    LogCapture log;
    config.SetBannerSize(100.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetBannerSize | new Size = 100 |  old Size = 0"));
    EXPECT_EQ(config.bannerSizePx, 100.0f);
    EXPECT_EQ(Prefs().GetFloat("BannerSizeKey"), 100.0f);
    // Half a pixel away from 100, so the call is ignored and the old size stays.
    config.SetBannerSize(100.5f);
    EXPECT_EQ(config.bannerSizePx, 100.0f);
    EXPECT_EQ(config.CurrentOffset(), 0.0f);
}

TEST_F(GameConfigTest, MenuSizesFollowTheDeviceForm) {
    // The reference is taken once and stays in use while isTablet changes, so the sizes must be
    // worked out at each call and not fixed at load time.
    const MenuSizesConfig& sizes = config.menuSizesConfig;
    config.isTablet = true;
    EXPECT_EQ(sizes.itemsGridCellSize(), 450);
    EXPECT_EQ(sizes.GetGridItemsDelta(), 60);
    EXPECT_EQ(sizes.extraOffset(), -100.0f);
    EXPECT_EQ(sizes.promoButtonsPaddingLeft(), -85);
    config.isTablet = false;
    EXPECT_EQ(sizes.itemsGridCellSize(), 510);
    EXPECT_EQ(sizes.GetGridItemsDelta(), 0);
    EXPECT_EQ(sizes.extraOffset(), 0.0f);
    EXPECT_EQ(sizes.collectionBackWidth(), 1420.0f);
}

TEST_F(GameConfigTest, PreparedAssetsOverrideOnlyWhatTheySet) {
    Vk::Test::TempDir assets;
    Vk::Test::WriteText(assets / "game_config.json", R"({"isTesting": true})");
    // Sets one scene name. The other names in the test set must come from the defaults, and
    // scenes_config.json is left out so that the regular set keeps its own.
    Vk::Test::WriteText(assets / "scenes_config_test.json", R"({"coloringScene": "TestColoring"})");
    Vk::Test::WriteText(assets / "coloring_by_numbers_config.json", R"({"addBoosterAmount": 3})");
    Vk::Test::WriteText(
        assets / "app_data_config.json",
        R"({"commonPrivacyPolicy": "https://example.com/p", "appGalleryPrivacyPolicy": "https://example.org/p"})");
    Vk::Test::WriteText(assets / "menu_sizes_config.json", "{not json");
    LogCapture log;
    config.LoadAssets(assets.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "menu_sizes_config.json"));
    EXPECT_TRUE(config.isTesting);
    // UseTestStruct needs both flags; the file sets isTesting and leaves useTestStruct false.
    EXPECT_FALSE(config.UseTestStruct());
    // With isTesting on and a test scene file present, the test set is the current one, while
    // scenesConfig itself still names the regular scene.
    EXPECT_EQ(config.currentScenesConfig().coloringScene, "TestColoring");
    EXPECT_EQ(config.currentScenesConfig().menuScene, "MenuScene");
    EXPECT_EQ(config.scenesConfig.coloringScene, "ColoringScene");
    EXPECT_EQ(config.coloringByNumbersConfig.addBoosterAmount, 3);
    EXPECT_EQ(config.coloringByNumbersConfig.bombSqrRadius, 0.25f);
    EXPECT_EQ(config.menuSizesConfig.promoPanelHeightLong, 725.0f);
    EXPECT_EQ(config.appData.UrlPrivacyPolicy(), "https://example.com/p");
    config.SetBuildMarket(BuildMarket::AppGallery);
    EXPECT_EQ(config.appData.UrlPrivacyPolicy(), "https://example.org/p");
    // This is the largest unsigned 64-bit value, so the whole range is accepted. The negative text
    // is refused and must leave the stored value as it was.
    EXPECT_TRUE(config.appData.SetBuildInDocsTimestamp("18446744073709551615"));
    EXPECT_FALSE(config.appData.SetBuildInDocsTimestamp("-1"));
    EXPECT_EQ(config.appData.buildInDocsTimestamp, 18446744073709551615ull);
    EXPECT_EQ(config.appData.GetAppMarketUrl(),
              "https://play.google.com/store/apps/details?id=com.example.vellumink");
}

// Reads the real assets, so renaming a shipped scene or catalogue resource fails here.
TEST_F(GameConfigTest, ShippedAssetsLoadAndNameTheScenes) {
    config.LoadAssets(Vk::Test::AssetsPath("config"));
    EXPECT_EQ(config.scenesConfig.startScene, "StartScene");
    EXPECT_EQ(config.scenesConfig.coloringScene, "ColoringScene");
    EXPECT_EQ(config.scenesConfig.tutorialScene, "TutorialScene");
    EXPECT_TRUE(GameConfig::HaveStructWithName("my_data"));
    EXPECT_TRUE(GameConfig::HaveStructWithName("my_tags_test"));
    EXPECT_FALSE(GameConfig::HaveStructWithName("nothing"));
}
