// The promotion block of the menu, offline from the shipped catalogue on the virtual clock: its
// pages turn by themselves and come round again, a tap on the picture of the week goes where
// that picture's state says, the seasonal background is chosen by date and device form, and the
// countdown starts again at midnight.
#include <gtest/gtest.h>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/base/DateTime.h"
#include "src/menu/PromoBlockManager.h"
#include "src/menu/PromoPages.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/menu/TabsManager.h"
#include "src/menu/TimerManager.h"
#include "src/ui/HorizontalScrollSnapPalette.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vellumink;
using App::Test::DeadServer;
using App::Test::ShellRun;
using Utils::DateTime;

// The shipped catalogue's picture of the week: its first coin-priced picture.
constexpr int WeeklyCollection = 3;
constexpr const char* WeeklyName = "peacock";

// A launch on a data folder that may hold the user's record of the weekly picture.
struct PromoRun {
    Vk::Test::TempDir dir;
    std::unique_ptr<ShellRun> run;
    int coloringLoads = 0;

    // byNumbers and free: the picture's progress; unlocked: bought before.
    explicit PromoRun(int byNumbers = 0, int free = 0, bool unlocked = false) {
        App::Test::MarkTutorialDone(dir / "data");
        if (byNumbers || free || unlocked) {
            std::string record = fmt::format(
                R"({{"collectionId":{},"itemName":"{}","itemType":3,"byNumbersProgress":{},"freeModeProgress":{},)"
                R"("lastColoringMode":1,"wasFinished":{},"wasInfoShowed":false,"hasFreeMode":{}}})",
                WeeklyCollection, WeeklyName, byNumbers, free, byNumbers == 100 ? "true" : "false",
                free > 0 ? "true" : "false");
            std::string unlockedRecord =
                unlocked ? fmt::format(R"({{"collectionId":{},"itemName":"{}","itemType":3}})",
                                       WeeklyCollection, WeeklyName)
                         : "";
            Vk::Test::WriteText(dir / "data/cdata.cd", R"({"coloredItems":[)" + record +
                                                           R"(],"unlockedItems":[)" + unlockedRecord +
                                                           R"(],"lastReceivedDate":""})");
        }
        // The day's coins taken already: no dialog over the block.
        run = std::make_unique<ShellRun>(dir / "data", DeadServer);
        Engine::Preferences::Shared().SetString("GetCoinsForLaunchAppKey", DateTime::Now().Date().ToText());
        run->world.RegisterScene("ColoringScene", [this](Engine::Scene& s) {
            s.CreateObject("Coloring");
            ++coloringLoads;
        });
    }

    // Launches, then waits for the menu and its cover to be gone.
    bool Built() {
        run->Launch();
        if (!run->Pump([&] { return run->MenuBuilt(); }))
            return false;
        run->StepUntilTime(Engine::Time::TimeSinceStart() + 1.2);
        return true;
    }
    Menu::PromoBlockManager* Block() const { return run->world.FindObjectOfType<Menu::PromoBlockManager>(); }
    Common::HorizontalScrollSnapPalette* Scroller() const { return Block()->promoPagesScroller.Get(); }
    Menu::PromoPageWeeklyPic* Weekly() const { return Block()->weeklyPage.Get(); }
    int PageOf(const Engine::SceneObject& page) const {
        auto* container = Block()->promoPagesContainer.Get();
        for (int i = 0; container && i < container->ChildCount(); ++i)
            if (&container->Child(i) == &page)
                return i;
        return -1;
    }
    // A click in window pixels, through the input path.
    void Tap(Engine::Vec2 at) {
        run->input.Queue(Engine::InputEvent::MouseMoveTo(at));
        run->input.Queue(Engine::InputEvent::Mouse(Engine::MouseButton::Left, true, at));
        run->Step();
        run->input.Queue(Engine::InputEvent::Mouse(Engine::MouseButton::Left, false, at));
        run->Step(2);
    }
    // The weekly page brought into view and tapped in its middle.
    void TapWeekly() {
        Scroller()->GoToScreen(PageOf(Weekly()->GetSceneObject()));
        run->StepUntilTime(Engine::Time::TimeSinceStart() + 1.0);
        auto rect = Weekly()->GetSceneObject().GetComponent<Engine::RectTransform>()->ScreenRect();
        Tap(run->input.ScreenToWindow(rect.Center()));
    }
    bool CoinDialogShowing() const {
        auto* dialog = run->world.FindObjectOfType<Menu::PurchasePictureForCoinsDialog>(true);
        return dialog && dialog->IsShowing();
    }
};

TEST(PromoBlock, PagesTurnByThemselvesEveryFiveSecondsAndComeRoundAgain) {
    PromoRun p;
    ASSERT_TRUE(p.Built());
    auto* scroller = p.Scroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_FLOAT_EQ(scroller->timeBetweenPagesSwiping, 5);
    EXPECT_TRUE(scroller->IsAutoScrolling());
    const int pages = scroller->Screens();
    ASSERT_GE(pages, 2) << "the information page and the picture of the week";
    // The page turns, each about five seconds after the one before, over every page and back to
    // the first.
    std::vector<double> turns;
    std::vector<int> order{scroller->CurrentPage()};
    double end = Engine::Time::TimeSinceStart() + 5.5 * (pages + 1);
    while (Engine::Time::TimeSinceStart() < end) {
        p.run->Step();
        // A page counts once the glide to it is over.
        if (!scroller->IsGliding() && scroller->CurrentPage() != order.back()) {
            order.push_back(scroller->CurrentPage());
            turns.push_back(Engine::Time::TimeSinceStart());
        }
    }
    ASSERT_GE(turns.size(), static_cast<std::size_t>(pages));
    for (std::size_t i = 1; i < turns.size(); ++i)
        EXPECT_NEAR(turns[i] - turns[i - 1], 5.0, 0.6) << "turn " << i;
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i], (order[i - 1] + 1) % pages) << "turn " << i;
}

TEST(PromoBlock, TheWeeklyPictureNotBoughtAsksForCoinsEvenWithSomeProgress) {
    for (int progress : {0, 30}) {
        SCOPED_TRACE(progress);
        PromoRun p(progress);
        ASSERT_TRUE(p.Built());
        ASSERT_NE(p.Weekly(), nullptr);
        ASSERT_TRUE(p.run->Pump([&] { return p.Weekly()->wasPicLoaded; }));
        EXPECT_FALSE(p.CoinDialogShowing());
        p.TapWeekly();
        EXPECT_TRUE(p.CoinDialogShowing());
        EXPECT_EQ(p.coloringLoads, 0);
    }
}

TEST(PromoBlock, TheWeeklyPictureFinishedNeverAsksForCoinsAndBoughtItOpens) {
    {
        // Finished: the "weekly" tab, which this catalogue does not have; the list stays.
        PromoRun p(100, 0, true);
        ASSERT_TRUE(p.Built());
        ASSERT_TRUE(p.run->Pump([&] { return p.Weekly()->wasPicLoaded; }));
        auto* tabs = p.run->world.FindObjectOfType<Menu::TabsManager>();
        ASSERT_NE(tabs, nullptr);
        int page = tabs->HighlightedIndex();
        p.TapWeekly();
        p.run->StepUntilTime(Engine::Time::TimeSinceStart() + 1.0);
        EXPECT_FALSE(p.CoinDialogShowing());
        EXPECT_EQ(p.coloringLoads, 0);
        EXPECT_EQ(tabs->HighlightedIndex(), page);
    }
    {
        // Bought, with more free-mode progress: that snapshot is the preview, and a tap opens it.
        PromoRun p(10, 40, true);
        std::vector<std::uint8_t> pixels(2 * 2 * 4, 200);
        auto png = Engine::EncodePngBytes(pixels.data(), 2, 2, 4);
        ASSERT_FALSE(png.empty());
        auto snapshot =
            p.dir / "data" / std::to_string(WeeklyCollection) / (std::string(WeeklyName) + "_free.png");
        std::filesystem::create_directories(snapshot.parent_path());
        Vk::Test::WriteText(snapshot, std::string(png.begin(), png.end()));
        ASSERT_TRUE(p.Built());
        ASSERT_TRUE(p.run->Pump([&] { return p.Weekly()->wasPicLoaded; }));
        ASSERT_TRUE(p.Weekly()->preview->texture);
        EXPECT_EQ(p.Weekly()->preview->texture->Width(), 2) << "the free-mode snapshot";
        p.TapWeekly();
        EXPECT_TRUE(p.run->Pump([&] { return p.coloringLoads == 1; }));
        EXPECT_FALSE(p.CoinDialogShowing());
    }
}

TEST(PromoBlock, TheSeasonalBackgroundIsTheFirstRunningEventForTheDeviceForm) {
    Configs::GameConfig config;
    Configs::GameConfig::SetActive(&config);
    auto event = [](const char* start, const char* end) {
        return nlohmann::json{{"start", start}, {"end", end}};
    };
    DateTime::SetNowForTesting(DateTime{2027, 2, 10, 12, 0, 0});
    config.configsJson = {{"events",
                           {{"valentine", event("2/1/2027 12:00:00 AM", "2/16/2027 12:00:00 AM")},
                            {"christmas", event("12/1/2026 12:00:00 AM", "2/11/2027 12:00:00 AM")}}}};
    EXPECT_EQ(Menu::PromoBlockManager::EventBackgroundFileName(false), "christmas_back.png");
    EXPECT_EQ(Menu::PromoBlockManager::EventBackgroundFileName(true), "christmas_back_tablet.png");
    DateTime::SetNowForTesting(DateTime{2027, 2, 12, 12, 0, 0});  // christmas is over
    EXPECT_EQ(Menu::PromoBlockManager::EventBackgroundFileName(false), "valentine_back.png");
    DateTime::SetNowForTesting(DateTime{2027, 2, 16, 0, 0, 0});  // the end itself is outside
    EXPECT_EQ(Menu::PromoBlockManager::EventBackgroundFileName(false), "");
    DateTime::SetNowForTesting(std::nullopt);
    Configs::GameConfig::SetActive(nullptr);
}

TEST(PromoBlock, TheCountdownShowsTheSecondsToMidnightThenStartsAgain) {
    Vk::Test::TempDir dir;
    Engine::Application app;
    DateTime::SetNowForTesting(DateTime{2027, 1, 3, 23, 59, 58});
    Menu::TimerManager* timer = nullptr;
    {
        Engine::World::BuildScope scope(app.GetWorld());
        timer = &app.GetWorld().CreateObject("Timer").AddComponent<Menu::TimerManager>();
    }
    int dayChanges = 0;
    timer->onDayChange.Add([&] { ++dayChanges; });
    app.Step(1.0 / 60.0);
    EXPECT_EQ(timer->Shown(), "00:00:02");
    // Midnight passed by a second: from about 24 hours again, and one day change.
    DateTime::SetNowForTesting(DateTime{2027, 1, 4, 0, 0, 1});
    for (int i = 0; i < 4 * 60; ++i)
        app.Step(1.0 / 60.0);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(timer->Shown().substr(0, 3), "23:") << timer->Shown();
    DateTime::SetNowForTesting(std::nullopt);
}

}  // namespace
