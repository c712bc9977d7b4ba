/*
 * Checks the stored marks that decide whether the long-tap and coins dialogs are due, and the date
 * text behind the second one. The marks live in the shared Preferences store, so a case can plant
 * a raw value there and see how the next question is answered. The last case drives the same mark
 * through the scene component and needs a store where it is not set yet.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "src/coloring/ColoringUtils.h"

namespace Vellumink::Coloring {
namespace {

// The check is not for any non-zero value: a stored 2 still shows the dialog, and marking replaces
// it with 1.
TEST(ColoringUtils, LongtapFeatureDialogShowsUntilMarked) {
    EXPECT_TRUE(ColoringUtils::ShouldShowLongtapFeatureDialog());
    Engine::Preferences::Shared().SetInt("LongtapFeatureShown", 2);
    EXPECT_TRUE(ColoringUtils::ShouldShowLongtapFeatureDialog());
    ColoringUtils::MarkAsShownLongtapFeatureDialog();
    EXPECT_FALSE(ColoringUtils::ShouldShowLongtapFeatureDialog());
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("LongtapFeatureShown"), 1);
}

TEST(ColoringUtils, CoinsDialogAtMostOnceACalendarDay) {
    const CivilDate day{2026, 12, 31};
    EXPECT_TRUE(ColoringUtils::ShouldShowGetCoinsDialog(day));
    ColoringUtils::MarkAsShownGetCoinsDialog(day);
    EXPECT_EQ(Engine::Preferences::Shared().GetString("GetCoinsForColoringKey"), "2026-12-31 00:00:00");
    EXPECT_FALSE(ColoringUtils::ShouldShowGetCoinsDialog(day));
    EXPECT_TRUE(ColoringUtils::ShouldShowGetCoinsDialog({2027, 1, 1}));    // next day, over a year end
    EXPECT_FALSE(ColoringUtils::ShouldShowGetCoinsDialog({2026, 12, 1}));  // the clock went back
    // Stored text that is no date counts as never shown, so a damaged value cannot suppress the
    // dialog for good.
    Engine::Preferences::Shared().SetString("GetCoinsForColoringKey", "garbage");
    EXPECT_TRUE(ColoringUtils::ShouldShowGetCoinsDialog(day));
    ColoringUtils::MarkAsShownGetCoinsDialog();
    EXPECT_FALSE(ColoringUtils::ShouldShowGetCoinsDialog());
}

TEST(ColoringUtils, DateTextRoundTripsAndRejectsNonsense) {
    EXPECT_EQ(ColoringUtils::ParseDate("2024-02-29 00:00:00"), (CivilDate{2024, 2, 29}));
    // In order: empty, no leap day in 2023, month 13, unpadded fields, a letter in the day, year
    // 0.
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "24-1-1", "2024-01-0x", "0000-01-01"}) {
        EXPECT_FALSE(ColoringUtils::ParseDate(bad)) << bad;
    }
    // 2024 is a leap year, so 29 February lies between the two dates and the answer is 2, not 1.
    EXPECT_EQ(ColoringUtils::DaysBetween({2024, 2, 28}, {2024, 3, 1}), 2);
    EXPECT_EQ(ColoringUtils::ParseDate(ColoringUtils::FormatDate(ColoringUtils::Today())),
              ColoringUtils::Today());
}

}  // namespace
}  // namespace Vellumink::Coloring

#include "engine/core/Core.h"
#include "src/coloring/ColoringDialogsManager.h"

namespace Vellumink::Coloring {
namespace {

TEST(ColoringDialogsManager, TheLongTapDialogShowsOnTheFirstStartOnly) {
    // Each pass builds a new application, as a restart would, while the preference store lives on.
    // The mark set at the end of the first pass therefore keeps the dialog hidden in the second.
    for (bool firstStart : {true, false}) {
        Engine::Application app;
        Engine::SceneObject* dialog = nullptr;
        {
            Engine::World::BuildScope scope(app.GetWorld());
            dialog = &app.GetWorld().CreateObject("LongtapDialog");
            dialog->SetActive(false);
            auto& m = app.GetWorld().CreateObject("Dialogs").AddComponent<ColoringDialogsManager>();
            // The manager must have its dialog before the step below, which is where the dialog is
            // turned on.
            m.longtapFeatureDialog = dialog;
        }
        app.Step(0.01);
        EXPECT_EQ(dialog->ActiveSelf(), firstStart);
        app.GetWorld().FindObjectOfType<ColoringDialogsManager>()->MarkAsShownLongtapFeatureDialog();
        EXPECT_FALSE(dialog->ActiveSelf());
    }
}

}  // namespace
}  // namespace Vellumink::Coloring
