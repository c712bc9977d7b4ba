// Advertising and analytics: the rewarded request granted at once, the interstitial that is
// skipped once after the review prompt, the start that waits for consent, and the events as
// they reach the analytics file.
#include <gtest/gtest.h>

#include "engine/services/ServicesFolder.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/tests/ServicesTestSupport.h"
#include "src/struct/Categories.h"

namespace Vellumink::Core::Test {
namespace {

// The status is a plain field, so a test can change the answer between two calls, as the analytics
// test does when it moves from InProcess to NoShowNeeded.
struct FixedConsent : ConsentManagerBase {
    ConsentStatus status = ConsentStatus::NoShowNeeded;
    ConsentStatus Status() const override { return status; }
};

// The analytics file also carries lines with a "property" key and no "event". They are left out
// here, so an index into the result counts events alone, in the order they were written.
std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    for (auto& line : Engine::ReadJsonLines("analytics.jsonl")) {
        if (line.contains("event"))
            events.push_back(line);
    }
    return events;
}

TEST(AdsManager, RewardedIsGrantedAtOnceOnlyAfterTheServicesStarted) {
    ServicesFixture f;
    f.config.isFirstSession = false;
    auto& ads = f.Add<GooglePlayAdsManager>();
    int complete = 0, closed = 0, notLoaded = 0;
    // The lambda counts each callback separately, so the checks can tell which of the three ran
    // and how often.
    auto ask = [&] {
        ads.ShowRewarded(
            RewardedAdType::GetBooster, [&] { ++complete; }, [&] { ++closed; }, [&] { ++notLoaded; },
            "booster");
    };
    ask();  // before the start
    EXPECT_EQ(notLoaded, 1);
    EXPECT_EQ(complete, 0);
    // The requested type is recorded even though the request itself was turned down.
    EXPECT_EQ(ads.rewardedAdTypeNowShowed, RewardedAdType::GetBooster);
    f.Step();  // Start: no consent manager, so the services start
    EXPECT_TRUE(ads.adsInitializationCompleted);
    ask();
    EXPECT_EQ(complete, 1);  // synchronously, before the call returned
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(notLoaded, 1);

    // AppGallery: none of the actions ever runs.
    auto& gallery = f.Add<AppGalleryAdsManager>();
    f.Step();
    gallery.ShowRewarded(
        RewardedAdType::GetAdPicture, [&] { ++complete; }, [&] { ++closed; }, [&] { ++notLoaded; }, "finish");
    // The 2 is made up of one notLoaded and one complete from the Google Play requests above. A
    // callback run by this manager would raise the sum to 3.
    EXPECT_EQ(complete + closed + notLoaded, 2);
}

TEST(AdsManager, TheFirstSessionWithTheTutorialAndOpenConsentDoNotStartTheServices) {
    ServicesFixture f;
    f.config.isFirstSession = true;
    // Both flags are set before the step, because the step runs the manager's start and that is
    // where they decide.
    f.config.scenesConfig.hasTutorial = true;
    auto& first = f.Add<GooglePlayAdsManager>();
    f.Step();
    EXPECT_FALSE(first.adsInitializing);

    // With the first session over, open consent is the one thing left to hold back the second
    // manager.
    f.config.isFirstSession = false;
    auto& consent = f.Add<FixedConsent>();
    consent.status = ConsentStatus::ShowNeeded;
    auto& waiting = f.Add<GooglePlayAdsManager>();
    // The consent manager is attached before the step. Without one the services would start at
    // once, as the rewarded test shows.
    waiting.consentManager.Reset(&consent);
    f.Step();
    EXPECT_FALSE(waiting.adsInitializing);
    waiting.Init();  // what the consent flow calls once accepted
    EXPECT_TRUE(waiting.adsInitializationCompleted);
}

TEST(AdsManager, AnInterstitialRightAfterTheReviewPromptIsSkippedOnce) {
    ServicesFixture f;
    auto& ads = f.Add<GooglePlayAdsManager>();
    f.Step();
    // The capture begins after the start, so the log checks see only what the calls below write.
    Engine::LogCapture log;
    ads.HideNextInterstitial();
    // This call uses up the flag and returns before the log line. The flag is then false, so the
    // next call goes through to the log.
    ads.TryShowInterstitial();
    EXPECT_FALSE(ads.hideNextInterstitial);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Try show interstitial ad."));
    ads.TryShowInterstitial();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Try show interstitial ad."));
}

TEST(AnalyticsManager, EventsBeforeTheStartAreDroppedAndConsentHoldsTheStart) {
    ServicesFixture f;
    auto& consent = f.Add<FixedConsent>();
    // The open status is in place before the step, so neither the start nor the explicit
    // InitAnalytics call below can get past it.
    consent.status = ConsentStatus::InProcess;
    auto& analytics = f.Add<AnalyticsManager>();
    analytics.consentManager.Reset(&consent);
    f.Step();
    // An event logged while inactive is thrown away and not queued, which is why the list below
    // begins with app_start.
    analytics.LogProfileOpen();
    analytics.InitAnalytics();  // consent still open: declined
    EXPECT_FALSE(analytics.IsActive());
    EXPECT_FALSE(analytics.analyticsInitializing);
    consent.status = ConsentStatus::NoShowNeeded;
    analytics.InitAnalytics();
    EXPECT_TRUE(analytics.IsActive());
    analytics.LogOnRestartClick();
    auto events = Events();
    ASSERT_EQ(events.size(), 2u);  // app_start and the restart, not the earlier profile
    EXPECT_EQ(events[0]["event"], "app_start");
    EXPECT_TRUE(events[0]["params"].contains("session"));
    EXPECT_EQ(events[1]["event"], "on_restart_click");
    // The user properties, with the start version stored first.
    EXPECT_EQ(Engine::Preferences::Shared().GetString("StartVersion"), "1.0.0");
    bool pushOn = false;
    // The raw lines are read here because Events() filters out those that hold user properties.
    for (auto& line : Engine::ReadJsonLines("analytics.jsonl")) {
        if (line.value("property", "") == "push_on")
            pushOn = true;
    }
    EXPECT_TRUE(pushOn);
}

TEST(AnalyticsManager, EventPropertiesAsTheFeaturesReportThem) {
    ServicesFixture f;
    // Both tags share category 0. That lets the preview check further down show which of the two
    // supplies the category name.
    auto tags = Struct::ReadTagsDocument(
        R"(<tags><tag en="Mandalas" categoryId="0">first</tag><tag en="M" categoryId="0">mandala</tag></tags>)",
        "tags");
    ASSERT_TRUE(tags) << tags.error;
    auto root = Struct::Categories::BuildFromTags(tags.value);
    // The saved data is attached before any progress is recorded on the catalogue, and the
    // catalogue becomes the current one before the events that count its pictures.
    root->SetSavedData(std::make_shared<Struct::SavedData>());
    root->SetByNumbersModeProgressOnItem(0, "started", 40, Struct::ItemType::Free);
    Struct::Items::SetCurrent(root);
    auto& analytics = f.Add<AnalyticsManager>();
    f.Step();
    analytics.InitAnalytics();

    // "number" of pic_start: the started count, plus one for a picture without progress.
    Struct::GameSessionData::Item = std::make_shared<Struct::Item>("started");
    analytics.LogItemStart("Mandalas", "started", Struct::ItemType::Free, "mandala");
    // With one picture started, "started" reports 1 because it already has progress, while "fresh"
    // reports 1 + 1 = 2.
    Struct::GameSessionData::Item = std::make_shared<Struct::Item>("fresh");
    analytics.LogItemStart("Mandalas", "fresh", Struct::ItemType::Coins, "mandala");
    analytics.LogOnStarsClick(-1);
    analytics.LogOnStarsClick(3);
    analytics.LogOnPreviewClick("p", Struct::ItemType::Coins, 0);
    analytics.LogBoosterUse("Mandalas", "p", 0.5f, 3, Struct::BoosterType::Hint);
    analytics.LogEventDialogWasShowed(Utils::EventDialogType::christmas);
    // The count of 99 is far from the expected 1, so the check would notice if the argument were
    // reported.
    analytics.LogItemDone(99, "Mandalas", "p");

    auto events = Events();
    // Nine is app_start plus the eight calls above, so events[n] belongs to the n-th call.
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events[1]["params"]["number"], 1);
    EXPECT_EQ(events[1]["params"]["pic_type"], "Free");
    EXPECT_EQ(events[2]["params"]["number"], 2);
    EXPECT_EQ(events[2]["params"]["place"], "mandala");
    EXPECT_EQ(events[3]["event"], "rate_us");
    // The star argument is a zero-based index reported plus one: -1 becomes 0 stars without
    // success, and 3 becomes 4 stars with success.
    EXPECT_EQ(events[3]["params"]["stars_amount"], 0);
    EXPECT_EQ(events[3]["params"]["success"], false);
    EXPECT_EQ(events[4]["params"]["stars_amount"], 4);
    EXPECT_EQ(events[4]["params"]["success"], true);
    EXPECT_EQ(events[5]["params"]["pic_category"], "mandala");  // the last tag of that collection
    EXPECT_EQ(events[6]["params"]["booster_type"], "Hint");
    EXPECT_EQ(events[7]["event"], "christmas_dialog_showed");
    // No picture has been finished in this catalogue, so the number is 0 + 1.
    EXPECT_EQ(events[8]["params"]["number"], 1);  // finished count + 1, not the passed count
}

}  // namespace
}  // namespace Vellumink::Core::Test
