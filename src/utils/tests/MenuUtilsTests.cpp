/*
 * Drives the menu's dialog checks with a clock the tests set themselves, preferences in a
 * temporary folder and a configuration whose only event is christmas, from 12/20 to 12/27/2026.
 * The steps inside a test build on each other: a mark stored by one step decides the next answer,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/utils/MenuUtils.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink;
using Utils::DateTime;
using Utils::EventDialogType;
using Utils::MenuUtils;

namespace {

// The clock, the active configuration and the data folder are global, so TearDown puts all three
// back; the folder and the configuration are members and outlive that reset.
class MenuUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataFolder::Set(dir.Path());
        // Only a pointer is handed over, so the events filled in by the next call are seen through
        // it.
        Configs::GameConfig::SetActive(&config);
        config.SetConfigsJson(
            R"({"events": {"christmas": {"start": "12/20/2026 12:00:00 AM", "end": "12/27/2026 12:00:00 AM"}}})");
    }
    void TearDown() override {
        DateTime::SetNowForTesting(std::nullopt);
        Configs::GameConfig::SetActive(nullptr);
        Engine::DataFolder::Reset();
    }
    static void At(DateTime t) { DateTime::SetNowForTesting(t); }
    Engine::Preferences& Prefs() { return Engine::Preferences::Shared(); }

    Vk::Test::TempDir dir;
    Configs::GameConfig config;
};

}  // namespace

TEST_F(MenuUtilsTest, EventDialogOncePerWindowAndAgainNextSeason) {
    At({2026, 12, 19, 23, 0, 0});
    EXPECT_FALSE(MenuUtils::ShouldShowEventDialog(EventDialogType::christmas));
    At({2026, 12, 20, 0, 0, 0});  // at the start: not yet strictly after it
    EXPECT_FALSE(MenuUtils::ShouldShowEventDialog(EventDialogType::christmas));
    At({2026, 12, 21, 10, 0, 0});
    EXPECT_TRUE(MenuUtils::ShouldShowEventDialog(EventDialogType::christmas));
    MenuUtils::MarkAsShownEventDialog(EventDialogType::christmas);
    // The mark's value is the time it was set, but the check asks only whether the key exists.
    EXPECT_EQ(Prefs().GetString("EventDialogShownKey_christmas"), "12/21/2026 10:00:00 AM");
    EXPECT_FALSE(MenuUtils::ShouldShowEventDialog(EventDialogType::christmas));
    At({2026, 12, 27, 0, 0, 0});
    // The end itself lies outside the window, and this call also removes the mark, which the next
    // expectation relies on.
    EXPECT_FALSE(MenuUtils::ShouldShowEventDialog(EventDialogType::christmas));
    EXPECT_FALSE(Prefs().HasKey("EventDialogShownKey_christmas"));
    EXPECT_FALSE(MenuUtils::ShouldShowEventDialog(EventDialogType::easter));  // no window in the document
}

TEST_F(MenuUtilsTest, WithoutAConfigurationNoEventDialogShows) {
    // Replaces the fixture's configuration; the time set below would lie inside the window if it
    // were still active.
    Configs::GameConfig::SetActive(nullptr);
    At({2026, 12, 21, 10, 0, 0});
    EXPECT_FALSE(MenuUtils::ShouldShowEventDialog(EventDialogType::christmas));
}

TEST_F(MenuUtilsTest, GetCoinsDialogOncePerCalendarDay) {
    At({2026, 12, 24, 23, 59, 0});
    EXPECT_TRUE(MenuUtils::ShouldShowGetCoinsDialog());
    MenuUtils::MarkAsShownGetCoinsDialog();
    // The stored text is the day's midnight, not 23:59, so the rule counts calendar days and not
    // 24 hours.
    EXPECT_EQ(Prefs().GetString("GetCoinsForLaunchAppKey"), "12/24/2026 12:00:00 AM");
    EXPECT_FALSE(MenuUtils::ShouldShowGetCoinsDialog());
    // One minute later on the clock, but the two midnights are 86400 seconds apart.
    At({2026, 12, 25, 0, 0, 0});
    EXPECT_TRUE(MenuUtils::ShouldShowGetCoinsDialog());
    // Unreadable text counts as the earliest date, so the dialog is due and not blocked for good.
    Prefs().SetString("GetCoinsForLaunchAppKey", "not a date");
    EXPECT_TRUE(MenuUtils::ShouldShowGetCoinsDialog());
}
