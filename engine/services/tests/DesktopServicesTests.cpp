/*
 * Runs the desktop services against a temporary folder and checks what they return, count and
 * write. The fixture points the shared services folder there before each test and clears it
 * afterwards. Most tests call a service through Current() and then read its records back with
 * ReadJsonLines.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/services/Services.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// The exact line counts and file numbers below hold only because each test has its own folder and
// Application. The members are destroyed in reverse order, so app goes before dir.
class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override { SetServicesFolder(dir.Path()); }
    void TearDown() override { SetServicesFolder({}); }
    Vk::Test::TempDir dir;
    Application app;
};

TEST_F(DesktopServicesTest, NotificationsAreRecordedAndNeedAChannel) {
    auto& n = Notifications::Current();
    LogCapture log;
    EXPECT_FALSE(n.Schedule({.id = 1, .channel = "channel_1", .title = "t"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "channel 'channel_1' is not registered"));
    n.RegisterChannel({.id = "channel_1", .name = "Reminders"});
    EXPECT_TRUE(n.Schedule({.id = 1, .channel = "channel_1", .title = "Come back", .fireTime = 1800000000}));
    n.Cancel(1);
    auto lines = ReadJsonLines("notifications.jsonl");
    // The refused Schedule wrote nothing, so the three lines are the channel, the schedule and the
    // cancel, in that order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["action"], "schedule");
    EXPECT_EQ(lines[1]["fireTime"], 1800000000);
    EXPECT_EQ(lines[2]["action"], "cancel");
    EXPECT_EQ(n.ScheduledCount(), 0);
}

TEST_F(DesktopServicesTest, AnalyticsAndAdsAreJsonLines) {
    Analytics::Current().LogEvent("picture_start", {{"name", std::string("1_color")}, {"id", 0LL}});
    Analytics::Current().SetUserProperty("coins", 25LL);
    bool granted = false;
    Advertising::Current().ShowRewarded("hint", [&](bool ok) { granted = ok; });
    // Checked straight after the call, so the reward callback has to run before ShowRewarded
    // returns.
    EXPECT_TRUE(granted);
    auto lines = ReadJsonLines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "picture_start");
    EXPECT_EQ(lines[0]["params"]["name"], "1_color");
    EXPECT_EQ(lines[1]["value"], 25);
    EXPECT_EQ(ReadJsonLines("ads.jsonl").size(), 1u);
}

TEST_F(DesktopServicesTest, ShareWritesTheImageAndText) {
    auto path = Share::Current().ShareImage("\x89PNG fake", "Look at my picture");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Vk::Test::ReadText(path), "\x89PNG fake");
    // The number is 1 because this is the first share counted by this Application's module.
    EXPECT_EQ(Vk::Test::ReadText(dir / "shared/share-1.txt"), "Look at my picture");
}

TEST_F(DesktopServicesTest, BrowserRefusesUnsafeAddresses) {
    auto& b = Browser::Current();
    // Otherwise the accepted addresses would really be opened on a machine that has xdg-open.
    b.SetLaunchEnabled(false);
    struct Case {
        const char* url;
        bool ok;
    };
    // The file and javascript addresses fail on their prefix; the two refused https ones fail on a
    // space and on a newline.
    for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"mailto:help@example.com", true},
                          Case{"file:///etc/passwd", false}, Case{"https://a.com/x; rm -rf ~", false},
                          Case{"javascript:alert(1)", false}, Case{"https://a.com/\n", false}}) {
        EXPECT_EQ(b.OpenUrl(c.url), c.ok) << c.url;
    }
    // Only the two accepted addresses are kept, since a refusal returns before anything is stored.
    EXPECT_EQ(b.Opened().size(), 2u);
    Vibration::Current().Vibrate();
    ReviewPrompt::Current().Request();
    EXPECT_EQ(Vibration::Current().Count(), 1);
    EXPECT_EQ(ReadJsonLines("review.jsonl").size(), 1u);
}

}  // namespace
