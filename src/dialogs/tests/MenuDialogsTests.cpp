// The dialogs as the scenes build them: the daily coins, the seasonal events, the content
// download, rate us and the settings panel, on the virtual clock.
#include <gtest/gtest.h>

#include "engine/content/ContentStore.h"
#include "engine/services/Browser.h"
#include "src/core/CoinsManager.h"
#include "src/core/GameManagerCore.h"
#include "src/dialogs/DialogScenes.h"
#include "src/dialogs/tests/DialogTestSupport.h"
#include "src/services/RateUsUtils.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Dialogs::Test {
namespace {

using Struct::GameSessionData;
using Utils::DateTime;

// Outlives the world, as the remote data updater's event does.
struct RecycledEvent {
    // This struct is the first base of the menu fixture, so it is destroyed after DialogFixture
    // and the application in it. Whatever in the world still refers to the event finds it alive.
    Engine::Event<> firstDataRecycled;
};

// The menu's dialogs under a running controller (its coin manager counts the daily coins).
struct MenuDialogsFixture : RecycledEvent, DialogFixture {
    Core::GameManagerCore* core = nullptr;
    Core::CoinsManager* coins = nullptr;
    MenuHooks hooks;
    MenuDialogs dialogs;
    std::vector<int> scrolledTo;

    MenuDialogsFixture() {
        // The session data is static and would otherwise carry over from the test before. It is
        // reset here and again in the destructor.
        GameSessionData::ResetForTesting();
        Engine::World::BuildScope scope(world);
        auto& controller = world.CreateObject("GameManager");
        core = &controller.AddComponent<Core::GameManagerCore>();
        coins = &controller.AddComponent<Core::CoinsManager>();
        core->coinsManager.Reset(coins);
        // Tests press buttons that open the store or a mail. With launching off nothing leaves the
        // test, and the addresses can still be read from Opened().
        Engine::Browser::Current().SetLaunchEnabled(false);
    }
    ~MenuDialogsFixture() {
        // The test clock is static as well, so a date set by one test would still hold in the next
        // without this.
        DateTime::SetNowForTesting(std::nullopt);
        GameSessionData::ResetForTesting();
    }
    Configs::GameConfig& Config() { return *Configs::GameConfig::Active(); }

    // Builds the menu's dialogs; `tabs` names the event tabs the menu has.
    void Build(std::vector<std::string> tabs = {}) {
        // The list is captured by value because the hook outlives Build and its parameter. Tabs
        // are numbered from 3, so {"christmas", "valentine"} gives 3 and 4, and a title that is
        // not listed gives -1.
        hooks.getTabByXmlTitle = [tabs](const std::string& title) {
            for (std::size_t i = 0; i < tabs.size(); ++i)
                if (tabs[i] == title)
                    return static_cast<int>(i) + 3;
            return -1;
        };
        hooks.scrollToTab = [this](int tab) { scrolledTo.push_back(tab); };
        hooks.onFirstDataRecycled = &firstDataRecycled;
        Engine::World::BuildScope scope(world);
        dialogs = BuildMenuDialogs(*canvas, hooks);
    }
    // Seconds become frames of 1/60 s. The added 0.5 rounds to the nearest frame, so a product
    // that lands just under a whole number does not lose one: 0.9 s is 54 frames.
    void RunFor(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    void SetEvent(const char* name, const char* start, const char* end) {
        // Replaces the whole JSON, so a second call would drop the event set by the first. A test
        // that needs two events writes them itself.
        Config().configsJson = {{"events", {{name, {{"start", start}, {"end", end}}}}}};
    }
};

TEST(DailyCoinsDialog, ShowsASecondAfterTheMenuStartsThenOnlyOnTheNextCalendarDay) {
    std::string stored;
    {
        // The fixture ends with this block, and its data folder with it. Only the stored text is
        // carried on to the later starts.
        MenuDialogsFixture f;
        DateTime::SetNowForTesting(DateTime{2026, 12, 23, 23, 30, 0});
        f.Build();
        // 0.9 s shows nothing and 1.1 s in all does, which brackets the one second delay.
        f.RunFor(0.9);
        EXPECT_FALSE(f.dialogs.getCoins->IsShowing());
        f.RunFor(0.2);
        EXPECT_TRUE(f.dialogs.getCoins->IsShowing());
        EXPECT_EQ(f.coins->GetCoins(), 1);  // added at once, before the button
        ASSERT_NE(f.dialogs.getCoins->SpawnedCoin(), nullptr);
        stored = Engine::Preferences::Shared().GetString(GetCoinsDialog::ForLaunchAppKey);
        ASSERT_FALSE(stored.empty());
    }
    // Later starts of the menu, with the day of the first showing stored.
    struct Case {
        // The rule is the calendar day and not 24 hours. The first showing was at 23:30, so 23:59
        // is too early, while 00:30, only an hour after that showing, is due.
        DateTime now;
        bool shows;
    } cases[] = {{{2026, 12, 23, 23, 59, 0}, false},  // the same day
                 {{2026, 12, 24, 0, 30, 0}, true}};   // the next day, one hour later
    for (const auto& c : cases) {
        MenuDialogsFixture f;
        // Must come after the fixture, which starts with an empty folder, and before the menu is
        // built and looks at the date.
        Engine::Preferences::Shared().SetString(GetCoinsDialog::ForLaunchAppKey, stored);
        DateTime::SetNowForTesting(c.now);
        f.Build();
        f.RunFor(1.2);
        EXPECT_EQ(f.dialogs.getCoins->IsShowing(), c.shows) << c.now.ToText();
        if (c.shows) {
            // Showing at 00:30 has stored the 24th as the new day, so 22:00 on the same date is
            // not due.
            DateTime::SetNowForTesting(DateTime{2026, 12, 24, 22, 0, 0});
            EXPECT_FALSE(GetCoinsDialog::IsDue(GetCoinsDialog::DialogType::ForLaunchApp));
        }
    }
}

// A damaged date must not cost the player the daily coins: it makes them due, whatever the clock
// says.
TEST(DailyCoinsDialog, AStoredDateThatDoesNotParseCountsAsLongAgo) {
    MenuDialogsFixture f;
    Engine::Preferences::Shared().SetString(GetCoinsDialog::ForLaunchAppKey, "not a date");
    f.Build();
    f.RunFor(1.2);
    EXPECT_TRUE(f.dialogs.getCoins->IsShowing());
}

// The coin was added when the dialog was shown. The button only starts the flight, so the total
// must still be 1 after the coin has arrived and the dialog has closed.
TEST(DailyCoinsDialog, CollectFliesTheCoinAndClosesWhenItArrives) {
    MenuDialogsFixture f;
    f.Build();
    f.RunFor(1.2);
    ASSERT_TRUE(f.dialogs.getCoins->IsShowing());
    f.dialogs.getCoins->OnGetCoinsClick();
    f.RunFor(0.3);
    EXPECT_FLOAT_EQ(f.dialogs.getCoins->canvasGroup->alpha, 0.0f);  // faded in 0.2 s
    f.RunFor(2.0);
    EXPECT_FALSE(f.dialogs.getCoins->IsShowing());
    EXPECT_EQ(f.coins->GetCoins(), 1);  // not counted twice
}

TEST(EventDialog, ChristmasShowsOnceScrollsToItsTabAndItsKeyGoesAfterThePeriod) {
    const std::string key = std::string(Utils::MenuUtils::EventDialogShownKeyPrefix) + "christmas";
    {
        MenuDialogsFixture f;
        DateTime::SetNowForTesting(DateTime{2026, 12, 20, 10, 0, 0});
        // Takes the daily coins out of the way, as they would go before the event. The clock is
        // set first because the mark uses the current date.
        GetCoinsDialog::MarkAsShown(GetCoinsDialog::DialogType::ForLaunchApp, DateTime::Now());
        f.SetEvent("christmas", "2026-12-15 00:00:00", "2027-01-07 00:00:00");
        f.Build({"christmas"});
        // The event dialog needs all three flags, so they are set before the data event is raised.
        GameSessionData::isInternetAvailable = true;
        GameSessionData::wasXmlTagsFileDownloaded = true;
        GameSessionData::wasXmlDataFileDownloaded = true;
        f.firstDataRecycled.Invoke();
        // Nothing after 0.4 s and the dialog after 0.6 s: the delay lies between the two.
        f.RunFor(0.4);
        EXPECT_FALSE(f.dialogs.events[0]->IsShowing());
        f.RunFor(0.2);
        ASSERT_TRUE(f.dialogs.events[0]->IsShowing());
        EXPECT_FALSE(f.dialogs.events[1]->IsShowing());  // valentine has no period
        EXPECT_TRUE(Engine::Preferences::Shared().HasKey(key));
        // Closing the dialog is what scrolls the menu. Christmas is the only tab, at index 0, so
        // the hook gets 3.
        f.dialogs.events[0]->CloseDialog();
        EXPECT_EQ(f.scrolledTo, std::vector<int>{3});
        // A second pass in the same period shows nothing.
        f.firstDataRecycled.Invoke();
        f.RunFor(1.0);
        EXPECT_FALSE(f.dialogs.events[0]->IsShowing());
    }
    {
        MenuDialogsFixture f;
        // The period ended at midnight on the 7th, so the 8th lies outside it.
        DateTime::SetNowForTesting(DateTime{2027, 1, 8, 10, 0, 0});
        f.SetEvent("christmas", "2026-12-15 00:00:00", "2027-01-07 00:00:00");
        EXPECT_FALSE(Utils::MenuUtils::ShouldShowEventDialog(Utils::EventDialogType::christmas));
        EXPECT_FALSE(Engine::Preferences::Shared().HasKey(key));
    }
}

// Each case breaks one of the four conditions and keeps the other three, so a failure points at a
// single condition.
TEST(EventDialog, NoEventDialogOfflineFromTheCacheOrWithoutItsTab) {
    struct Case {
        const char* name;
        bool internet, tagsDownloaded, dataDownloaded;
        std::vector<std::string> tabs;
    } cases[] = {{"offline", false, true, true, {"christmas"}},
                 {"tags from the cache", true, false, true, {"christmas"}},
                 {"data from the cache", true, true, false, {"christmas"}},
                 {"no christmas tab", true, true, true, {"easter"}}};
    for (const auto& c : cases) {
        MenuDialogsFixture f;
        DateTime::SetNowForTesting(DateTime{2026, 12, 20, 10, 0, 0});
        f.SetEvent("christmas", "2026-12-15 00:00:00", "2027-01-07 00:00:00");
        f.Build(c.tabs);
        GameSessionData::isInternetAvailable = c.internet;
        GameSessionData::wasXmlTagsFileDownloaded = c.tagsDownloaded;
        GameSessionData::wasXmlDataFileDownloaded = c.dataDownloaded;
        f.firstDataRecycled.Invoke();
        f.RunFor(1.0);
        EXPECT_FALSE(f.dialogs.events[0]->IsShowing()) << c.name;
        // Without its tab the dialog is not shown and its key is not written.
        EXPECT_FALSE(Engine::Preferences::Shared().HasKey(
            std::string(Utils::MenuUtils::EventDialogShownKeyPrefix) + "christmas"))
            << c.name;
    }
}

// On a first online start the day's coins and the event dialogs take turns: the coins first,
// each event once the dialog before it is put away, never two at once.
TEST(EventDialog, QueuesBehindTheDayCoinsAndAnotherEventNeverOnTop) {
    MenuDialogsFixture f;
    DateTime::SetNowForTesting(DateTime{2026, 12, 20, 10, 0, 0});
    // Valentine's period is stretched back to 1 December so that both events are running on the
    // 20th.
    f.Config().configsJson = {
        {"events",
         {{"christmas", {{"start", "2026-12-15 00:00:00"}, {"end", "2027-01-07 00:00:00"}}},
          {"valentine", {{"start", "2026-12-01 00:00:00"}, {"end", "2027-02-20 00:00:00"}}}}}};
    f.Build({"christmas", "valentine"});
    GameSessionData::isInternetAvailable = true;
    GameSessionData::wasXmlTagsFileDownloaded = true;
    GameSessionData::wasXmlDataFileDownloaded = true;
    f.firstDataRecycled.Invoke();  // before the coins' second has passed
    auto& coins = *f.dialogs.getCoins;
    auto& christmas = *f.dialogs.events[0];
    auto& valentine = *f.dialogs.events[1];
    int showing = 0;
    // Adds the three booleans, so 2 or more would mean dialogs on top of each other.
    auto count = [&] { return int(coins.IsShowing()) + christmas.IsShowing() + valentine.IsShowing(); };
    auto runWatching = [&](double seconds) {
        // Counts after every single frame and keeps the highest value, so an overlap that lasts
        // just one frame is caught too.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            f.Step();
            showing = std::max(showing, count());
        }
    };
    // The event's own delay has run out before the coins' second is over. Christmas still must not
    // show, because the coins are due first.
    runWatching(1.2);
    EXPECT_TRUE(coins.IsShowing());
    EXPECT_FALSE(christmas.IsShowing());
    runWatching(3.0);  // the coins wait for their button
    EXPECT_TRUE(coins.IsShowing());
    coins.OnGetCoinsClick();
    runWatching(2.5);  // the coin's flight, then the first event
    EXPECT_FALSE(coins.IsShowing());
    ASSERT_TRUE(christmas.IsShowing());
    EXPECT_FALSE(valentine.IsShowing());
    christmas.CloseDialog();
    // Closing Christmas lets Valentine in within half a second, with no new data event.
    runWatching(0.5);
    EXPECT_TRUE(valentine.IsShowing());
    valentine.CloseDialog();
    runWatching(0.5);
    EXPECT_EQ(count(), 0);
    // The peak has to be exactly 1: at no frame were two open, and at least one was seen.
    EXPECT_EQ(showing, 1) << "two dialogs were open at once";
    // Each event scrolled to its own tab when it closed, 0 + 3 and then 1 + 3.
    EXPECT_EQ(f.scrolledTo, (std::vector<int>{3, 4}));
}

// The panel is opened before the coins' second has passed and stays open well beyond it. Two
// frames after it closes the coins are there, so the delay is not started again.
TEST(DailyCoinsDialog, WaitsWhileTheSettingsPanelIsOpen) {
    MenuDialogsFixture f;
    f.Build();
    f.dialogs.settings->SetActive(true);
    f.RunFor(2.0);
    EXPECT_FALSE(f.dialogs.getCoins->IsShowing());
    f.dialogs.settings->SetActive(false);
    f.Step(2);
    EXPECT_TRUE(f.dialogs.getCoins->IsShowing());
}

// Star ids start at 0: id 2 is the third star and leads to the email stage, id 3 is the fourth and
// leads to the store stage.
TEST(RateUsDialog, ThreeStarsLeadToTheEmailStageFourToTheStore) {
    struct Case {
        int starId;
        bool email;
    } cases[] = {{2, true}, {3, false}, {0, true}, {4, false}};
    for (const auto& c : cases) {
        MenuDialogsFixture f;
        f.Build();
        auto& dialog = *f.dialogs.rateUs;
        dialog.ShowDialog();
        f.Step();
        EXPECT_FLOAT_EQ(dialog.emailStage->alpha, 0.0f);
        EXPECT_FLOAT_EQ(dialog.rateUsStage->alpha, 0.0f);
        dialog.OnStarClick(c.starId);
        // Fills 0.05 s apart, then 0.2 s, then the stage fades in over 0.1 s.
        f.RunFor(0.05 * c.starId + 0.2 + 0.15);
        EXPECT_FLOAT_EQ((c.email ? dialog.emailStage : dialog.rateUsStage)->alpha, 1.0f) << c.starId;
        EXPECT_FLOAT_EQ((c.email ? dialog.rateUsStage : dialog.emailStage)->alpha, 0.0f) << c.starId;
        // The chosen star and those before it are filled, so id 2 fills three of the five.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dialog.starsPanel->starsPanel[i].fill->GetSceneObject().ActiveSelf(), i <= c.starId);
    }
}

TEST(RateUsDialog, TheStoreStageOpensTheStoreAndMarksThePromptHandled) {
    MenuDialogsFixture f;
    f.Config().appData.supportEmail = "help@example.com";
    f.Build();
    auto& dialog = *f.dialogs.rateUs;
    dialog.ShowDialog();
    dialog.OnGoToMarket();
    EXPECT_EQ(Engine::Preferences::Shared().GetInt("RateUsShown"), 1);
    dialog.ShowDialog();
    dialog.OnSendEmailButtonClick();
    // Asserted first, since back() on an empty list is undefined.
    ASSERT_FALSE(Engine::Browser::Current().Opened().empty());
    const std::string& mail = Engine::Browser::Current().Opened().back();
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(mail.rfind("mailto:help@example.com?subject=", 0), 0u) << mail;
    EXPECT_NE(mail.find("%0D%0A"), std::string::npos) << mail;  // the body ends with CR LF
    // In a mailto address a plus is a plain plus sign, not a blank, so blanks have to be
    // percent-encoded.
    EXPECT_EQ(mail.find('+'), std::string::npos);
}

// The first back press moves from the stars to the postpone stage and records the prompt. The
// second only closes, so the count stays at 1.
TEST(RateUsDialog, BackOnTheStarsOffersLaterAndRecordsAPrompt) {
    MenuDialogsFixture f;
    f.Build();
    auto& dialog = *f.dialogs.rateUs;
    dialog.ShowDialog();
    f.Step();
    dialog.OnBackClick();
    f.RunFor(0.5);
    EXPECT_FLOAT_EQ(dialog.postponeStage->alpha, 1.0f);
    EXPECT_TRUE(Engine::Preferences::Shared().HasKey("RateUsInfoKey"));
    dialog.OnBackClick();  // now closes
    f.Step(2);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(Core::RateUsUtils::GetRateUsShowsCount(), 1);
}

// The shared dialogs over a content store of shipped files only.
struct DownloadFixture : DialogFixture {
    // The store takes its folder from the base's temporary directory, which is built before this
    // member. The constructor body then puts the one shipped file in it.
    Engine::ContentStore store{{.shippedFolder = dir / "shipped"}};
    DownloadingBundleDialog* download = nullptr;
    int opened = 0;

    DownloadFixture() {
        Vk::Test::WriteText(dir / "shipped/0/pic.txt", "x");
        Engine::World::BuildScope scope(world);
        auto& ui = canvas->AddComponent<Common::CommonUiManager>();
        // No test here accepts the consent, so its callback is left null.
        download = BuildSharedDialogs(*canvas, ui, nullptr).download;
        download->onSuccessDownloaded = [this] { ++opened; };
    }
};

// The share of bytes would be 0 / 0 here. It has to count as complete, or the bar would never fill
// and the picture would not open.
TEST(DownloadDialog, ZeroOfZeroBytesShowsAHundredPercentAndOpens) {
    DownloadFixture f;
    f.download->ShowDialog();
    f.download->DownloadAsset("0/pic.txt");  // shipped: 0 of 0 bytes, done at once
    f.Step();
    EXPECT_EQ(f.opened, 1);
    EXPECT_EQ(f.download->progressText->text, "100%");
    EXPECT_FLOAT_EQ(f.download->progressImage->fillAmount, 1.0f);
    EXPECT_FALSE(f.download->IsShowing());
}

TEST(DownloadDialog, AFailedDownloadShowsTheRetryStageAndOpensNothing) {
    DownloadFixture f;
    Engine::LogCapture log;
    f.download->ShowDialog();
    f.download->DownloadAsset("0/missing.txt");
    f.Step(3);
    EXPECT_EQ(f.opened, 0);
    EXPECT_TRUE(f.download->IsShowing());
    EXPECT_FLOAT_EQ(f.download->notLoadedStage->alpha, 1.0f);
    EXPECT_EQ(f.download->progressText->text, "0%");
    // Retry hides the stage and tries again (and fails again the same way).
    f.download->retryButton->onClick.Invoke();
    f.Step(3);
    EXPECT_FLOAT_EQ(f.download->notLoadedStage->alpha, 1.0f);
    EXPECT_EQ(f.opened, 0);
    // A failed try must leave no file in the cache, where it could pass for a finished download.
    EXPECT_FALSE(std::filesystem::exists(f.store.CachePath("0/missing.txt")));
}

// The click handlers have to change the stored values as well as the looks, so the test reads the
// preferences and the configuration and not just the switches.
TEST(SettingsPanel, TheFirstStartHasEverySwitchOnAndTheSwitchesFlipTheStoredValues) {
    MenuDialogsFixture f;
    f.sounds->InitSoundConfig();  // nothing stored: all on
    // Notifications belong to the game configuration and not to the sound one, so they are turned
    // on separately.
    f.Config().SetNotificationsState(true);
    f.Build();
    auto& settings = *f.dialogs.settings;
    settings.SetActive(true);
    f.Step(2);
    for (auto* toggle :
         {settings.music.Get(), settings.sound.Get(), settings.vibro.Get(), settings.notifications.Get()})
        EXPECT_TRUE(toggle->State());
    settings.OnMusicClick();
    settings.OnSoundClick();
    settings.OnNotificationsClick();
    auto& prefs = Engine::Preferences::Shared();
    // The default of -1 makes sure that a 0 was really written and the key is not merely missing.
    EXPECT_EQ(prefs.GetInt("MusicKey", -1), 0);
    EXPECT_EQ(prefs.GetInt("SoundKey", -1), 0);
    EXPECT_FALSE(f.Config().NotificationsOn());
    EXPECT_FALSE(settings.music->State());
    // A second click flips the switch back, so the stored value goes from 0 to 1.
    settings.OnSoundClick();
    EXPECT_EQ(prefs.GetInt("SoundKey", -1), 1);
    settings.Close();  // the back key
    EXPECT_FALSE(settings.GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Vellumink::Dialogs::Test
