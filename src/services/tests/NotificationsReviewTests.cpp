// Local notifications scheduled on pause and cancelled on resume, at the hours of the day the
// rules give; and when the review prompt is due.
#include <gtest/gtest.h>

#include "engine/services/Notifications.h"
#include "engine/services/ReviewPrompt.h"
#include "src/services/NotificationsManager.h"
#include "src/services/RateUsUtils.h"
#include "src/services/tests/ServicesTestSupport.h"
#include "src/struct/Categories.h"

namespace Vellumink::Core::Test {
namespace {

using Utils::DateTime;

// Notifications are switched on in the configuration before the manager is added and stepped, so
// each test begins with a started manager that is allowed to schedule.
struct NotificationsFixture : ServicesFixture {
    NotificationsManager* manager = nullptr;
    NotificationsFixture() {
        config.notificationsOn = true;
        manager = &Add<NotificationsManager>();
        Step();
    }
    // The test clock is static and outlives the fixture. Leaving it set would freeze the time for
    // tests that run later in the same process.
    ~NotificationsFixture() { DateTime::SetNowForTesting(std::nullopt); }

    // (channel, local fire time, repeat seconds) of what is scheduled now, by channel.
    std::vector<std::tuple<std::string, DateTime, std::int64_t>> Scheduled() const {
        std::vector<std::tuple<std::string, DateTime, std::int64_t>> out;
        for (auto& [id, n] : Engine::Notifications::Current().Scheduled()) {
            // The fire time counts seconds from 1970, while DateTime counts from its own zero.
            // Adding the total of 1 January 1970 shifts one to the other, so a fire time of 0
            // becomes 1970-01-01 00:00:00.
            DateTime fire = DateTime::FromTotalSeconds(n.fireTime + DateTime{1970, 1, 1}.TotalSeconds());
            out.emplace_back(n.channel, fire, n.repeatSeconds);
        }
        // The source is walked by its own keys, so sorting by channel gives the tests fixed
        // positions: channel_1 first, channel_2 second.
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return std::get<0>(a) < std::get<0>(b); });
        return out;
    }
};

// One row gives the time of the pause, whether the coins were already taken that day, and what the
// same-day notification should look like. The title is only a beginning, as the test compares
// prefixes.
struct ScheduleCase {
    const char* name;
    int hour, minute;
    bool coinsTaken;
    int secondHour;  // -1: no second notification
    const char* secondTitle;
};

class NotificationSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(NotificationSchedule, PausingSchedulesTheNoonReminderAndTheSameDayNudge) {
    const auto& c = GetParam();
    NotificationsFixture f;
    DateTime now{2026, 12, 23, c.hour, c.minute, 0};
    DateTime::SetNowForTesting(now);
    // The stored day equals the day of the test clock, which makes the coins count as taken. It is
    // written before the pause because the pause does the scheduling.
    if (c.coinsTaken)
        Engine::Preferences::Shared().SetString("GetCoinsForColoringKey", "2026-12-23 00:00:00");
    f.app.SendPause(true);
    auto scheduled = f.Scheduled();
    ASSERT_EQ(scheduled.size(), c.secondHour < 0 ? 1u : 2u);
    EXPECT_EQ(std::get<0>(scheduled[0]), "channel_1");
    // The reminder is set for noon of the next day in each row, even at 10:00 when noon of the
    // same day is still ahead.
    EXPECT_EQ(std::get<1>(scheduled[0]), (DateTime{2026, 12, 24, 12, 0, 0}));
    EXPECT_EQ(std::get<2>(scheduled[0]), 24 * 3600);
    if (c.secondHour >= 0) {
        EXPECT_EQ(std::get<0>(scheduled[1]), "channel_2");
        EXPECT_EQ(std::get<1>(scheduled[1]), (DateTime{2026, 12, 23, c.secondHour, 0, 0}));
        // A repeat of 0 marks a notification that fires once, unlike the daily reminder with its
        // 86400 seconds.
        EXPECT_EQ(std::get<2>(scheduled[1]), 0);
        // The last entry of the container is taken as the same-day notification. This goes by the
        // container's own order, not by the channel order of Scheduled().
        auto& n = std::prev(Engine::Notifications::Current().Scheduled().end())->second;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the title begins with the given word.
        EXPECT_EQ(n.title.rfind(c.secondTitle, 0), 0u) << n.title;
    }
    // Coming back cancels both and forgets their ids.
    f.app.SendPause(false);
    EXPECT_EQ(Engine::Notifications::Current().ScheduledCount(), 0);
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(NotificationAndroid::Channel1IdKey));
}

// With the coins open, 10:00 leads to 15:00 and 19:30 to 20:00. With them taken, 10:00 leads to
// 18:00. At 20:10 those hours have passed, so only the reminder remains and the expected size is
// 1.
INSTANTIATE_TEST_SUITE_P(
    Hours, NotificationSchedule,
    ::testing::Values(ScheduleCase{"At1930WithTheCoinsOpen", 19, 30, false, 20, "Colour"},
                      ScheduleCase{"At2010", 20, 10, false, -1, ""},
                      ScheduleCase{"At1000WithTheCoinsTaken", 10, 0, true, 18, "Time"},
                      ScheduleCase{"At1000WithTheCoinsOpen", 10, 0, false, 15, "Colour"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Notifications, SwitchedOffNothingIsScheduledAndTheSwitchOffCancels) {
    NotificationsFixture f;
    DateTime::SetNowForTesting(DateTime{2026, 12, 23, 9, 0, 0});
    f.app.SendPause(true);
    f.app.SendPause(false);
    f.app.SendPause(true);
    // The resume in between cancelled the first pair, so the second pause leaves 2 scheduled and
    // not 4.
    EXPECT_EQ(Engine::Notifications::Current().ScheduledCount(), 2);
    f.config.ToggleNotification();  // off: told to the manager, which cancels
    EXPECT_EQ(Engine::Notifications::Current().ScheduledCount(), 0);
    f.app.SendPause(false);
    f.app.SendPause(true);
    EXPECT_EQ(Engine::Notifications::Current().ScheduledCount(), 0);
    // The file shows what happened, in order.
    std::vector<std::string> actions;
    for (auto& line : Engine::ReadJsonLines("notifications.jsonl"))
        actions.push_back(line["action"]);
    // Two pauses with notifications on schedule 2 each, making 4. The resume and the switch-off
    // cancel 2 each, also making 4. The pause and resume after the switch-off add nothing to
    // either count.
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "schedule"), 4);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "cancel"), 4);
}

TEST(Notifications, IdsLeftByAnEarlierRunAreCancelledAtStart) {
    Vk::Test::TempDir keep;
    {
        ServicesFixture f;
        // The ids are stored before the manager is added, because its start is what looks for
        // them. Here they stand for notifications that this run never scheduled.
        Engine::Preferences::Shared().SetInt(NotificationAndroid::OldIdKey, 7);
        Engine::Preferences::Shared().SetInt(NotificationAndroid::Channel2IdKey, 9);
        f.Add<NotificationsManager>();
        f.Step();
        EXPECT_FALSE(Engine::Preferences::Shared().HasKey(NotificationAndroid::OldIdKey));
        int cancels = 0;
        for (auto& line : Engine::ReadJsonLines("notifications.jsonl"))
            cancels += line["action"] == "cancel";
        // One cancel is written for each stored id, 7 and 9, although nothing is scheduled under
        // them in this run.
        EXPECT_EQ(cancels, 2);
    }
}

// The catalogue has no tags and serves only to count finished pictures. The base constructor
// clears the current items first, so this one is made current afterwards, in the derived
// constructor.
struct ReviewFixture : ServicesFixture {
    std::shared_ptr<Struct::Categories> root = Struct::Categories::BuildFromTags({});
    ReviewFixture() {
        root->SetSavedData(std::make_shared<Struct::SavedData>());
        Struct::Items::SetCurrent(root);
    }
    ~ReviewFixture() { DateTime::SetNowForTesting(std::nullopt); }
    // Each name is taken from the finished count so far, so a later call goes on with new
    // pictures. Finish(5) makes p0 to p4, and Finish(1) after it makes p5.
    void Finish(int n) {
        for (int i = 0; i < n; ++i)
            root->SetItemWasFinished(0, "p" + std::to_string(root->GetFinishedItemsCount()),
                                     Struct::ItemType::Free);
    }
};

TEST(ReviewPrompt, TheSixthFinishedPictureBringsThePromptThenItWaitsForAWeekendAfternoonSixtyDaysLater) {
    ReviewFixture f;
    f.Finish(5);
    EXPECT_FALSE(RateUsUtils::ShouldShowRateUs());
    f.Finish(1);
    // The clock is not fixed yet, so the first prompt has to be due on whatever day and hour the
    // test runs.
    EXPECT_TRUE(RateUsUtils::ShouldShowRateUs());

    // Saturday 2 January 2027, 15:00: the prompt is shown and recorded.
    DateTime::SetNowForTesting(DateTime{2027, 1, 2, 15, 0, 0});
    // Days are numbered from Monday as 0, which makes Saturday 5 and Sunday 6.
    EXPECT_EQ(RateUsUtils::DayOfWeek(DateTime{2027, 1, 2}), 5);
    auto& requester = f.Add<ReviewRequester>();
    requester.RequestIfDue();
    EXPECT_EQ(Engine::ReviewPrompt::Current().Count(), 1);
    // The first prompt is recorded with a count of 0, and the count rises from the next one on.
    EXPECT_EQ(RateUsUtils::GetRateUsShowsCount(), 0);
    EXPECT_FALSE(RateUsUtils::ShouldShowRateUs());

    struct Case {
        DateTime now;
        bool due;
    };
    // The wait runs from 2 January, so day 60 is Wednesday 3 March and the first weekend after it
    // begins on 6 March. Each row only asks and records nothing, so the rows are measured from the
    // same date.
    const Case cases[] = {
        {{2027, 3, 2, 15, 0, 0}, false},   // 59 days, a Tuesday
        {{2027, 3, 6, 13, 59, 0}, false},  // 63 days, Saturday, before 14:00
        {{2027, 3, 6, 14, 0, 0}, true},    // Saturday afternoon
        {{2027, 3, 7, 20, 0, 0}, true},    // Sunday evening
        {{2027, 3, 8, 15, 0, 0}, false},   // Monday
    };
    for (const auto& c : cases) {
        DateTime::SetNowForTesting(c.now);
        EXPECT_EQ(RateUsUtils::ShouldShowRateUs(), c.due) << c.now.ToText();
    }
    RateUsUtils::UpdateRateUsInfo();
    EXPECT_EQ(RateUsUtils::GetRateUsShowsCount(), 1);

    // Outside Google Play the wait is 367 days.
    f.config.buildMarket = Configs::BuildMarket::AppGallery;
    // This is a Saturday afternoon more than 60 days after the last record, so the Google Play
    // rule would allow it. The longer wait alone keeps the prompt hidden.
    DateTime::SetNowForTesting(DateTime{2027, 6, 5, 15, 0, 0});
    EXPECT_FALSE(RateUsUtils::ShouldShowRateUs());
}

// Where the app's own dialog stands in for the store's flow, the prompt completes when the
// user answers, and counts once whether the answer recorded it ("later") or not (the store).
TEST(ReviewPrompt, AFlowCompletesWhenAnsweredAndEachPromptCountsOnce) {
    ReviewFixture f;
    f.Finish(6);
    std::function<void()> answer;
    // The flow stores the completion instead of calling it, so the test decides when the user
    // answers.
    auto flow = [&](std::function<void()> done) { answer = std::move(done); };
    DateTime::SetNowForTesting(DateTime{2027, 1, 2, 15, 0, 0});
    ReviewRequester::RequestIfDue(flow);
    ASSERT_TRUE(answer);
    EXPECT_EQ(Engine::ReviewPrompt::Current().Count(), 1);
    EXPECT_FALSE(Engine::Preferences::Shared().HasKey(RateUsUtils::RateUsInfoKey)) << "not before the answer";
    // This answer writes the record itself. The completion that follows must not count the prompt
    // again, so the count stays 0 and does not become 1.
    RateUsUtils::UpdateRateUsInfo();  // "later"
    // The stored function is emptied as it is called, so the later check on answer can pass only
    // if a second request filled it again.
    std::exchange(answer, nullptr)();
    EXPECT_EQ(RateUsUtils::GetRateUsShowsCount(), 0);

    DateTime::SetNowForTesting(DateTime{2027, 3, 6, 15, 0, 0});
    ReviewRequester::RequestIfDue(flow);
    ASSERT_TRUE(answer);
    RateUsUtils::MarkAsShown();  // the store
    // Here the answer left the record to the completion, which raises the count from 0 to 1.
    std::exchange(answer, nullptr)();
    EXPECT_EQ(RateUsUtils::GetRateUsShowsCount(), 1);
    EXPECT_FALSE(RateUsUtils::ShouldShowRateUs());
}

TEST(ReviewPrompt, AnUnreadableDateKeepsThePromptHiddenAndAHandledPromptWithoutARecordWritesOne) {
    ReviewFixture f;
    auto& prefs = Engine::Preferences::Shared();
    prefs.SetInt(RateUsUtils::RateUsShownKey, 1);
    prefs.SetString(RateUsUtils::RateUsInfoKey, R"({"dateStr":"soon","showsCount":3})");
    // This is a Saturday at 15:00, years after any earlier date, so weekday and hour would permit
    // a prompt and the unreadable date is what prevents it.
    DateTime::SetNowForTesting(DateTime{2030, 1, 5, 15, 0, 0});
    EXPECT_FALSE(RateUsUtils::ShouldShowRateUs());
    EXPECT_EQ(RateUsUtils::GetRateUsShowsCount(), 3);
    prefs.DeleteKey(RateUsUtils::RateUsInfoKey);
    // Asking has a side effect here: with the prompt marked as shown but no record present, the
    // call answers no and writes a fresh record with count 0.
    EXPECT_FALSE(RateUsUtils::ShouldShowRateUs());
    EXPECT_TRUE(prefs.HasKey(RateUsUtils::RateUsInfoKey));
    EXPECT_EQ(RateUsUtils::GetRateUsShowsCount(), 0);
}

}  // namespace
}  // namespace Vellumink::Core::Test
