// The start-up order from launch to the menu, on the virtual clock, offline; the first and
// second launch; the round trip to a picture and back behind the cover.
#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/common/SceneTransitionManager.h"
#include "src/common/SplashScreenManager.h"
#include "src/menu/MenuScene.h"
#include "src/menu/PictureOpener.h"
#include "src/struct/CommonStrings.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App::Test {
namespace {

using Struct::CommonStrings;
using Struct::GameSessionData;

// Same 1/60 s step that ShellRun advances by. StepUntilTime stops on the first frame at or past
// its target, so it can overshoot by up to a frame; the timing checks leave two frames on either
// side for that.
constexpr double Frame = 1.0 / 60.0;

// Looks the manager up afresh on each call, so no pointer to it is held across a scene change.
Common::SceneTransitionManager* Cover(Engine::World& w) {
    return w.FindObjectOfType<Common::SceneTransitionManager>(true);
}

TEST(ShellStartup, OfflineLaunchShowsTheShippedCatalogueAndHidesTheSplashAfterItsSequence) {
    Vk::Test::TempDir dir;
    ShellRun run(dir / "data", DeadServer);
    run.Launch();

    auto* gm = Core::GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(CommonStrings::NotFirstLaunchApp, -1), 0);
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(CommonStrings::SessionIdKey, 0), 1);
    auto* splash = run.world.FindObjectOfType<Common::SplashScreenManager>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->splashCanvasGroup->alpha, 1.0f);

    double firstSceneAt = -1;
    gm->uiManager->SetShowFirstSceneAction([&] { firstSceneAt = Engine::Time::TimeSinceStart(); });

    run.Step();  // the controller starts: menu asked for, catalogue loading, cover shown at once
    auto* cover = Cover(run.world);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsShown());
    EXPECT_EQ(cover->transitionImage->color.a, 1.0f);
    EXPECT_NE(run.world.GetScene(Menu::MenuSceneName), nullptr);

    ASSERT_TRUE(run.Pump([&] { return firstSceneAt >= 0; }));
    EXPECT_TRUE(run.MenuBuilt());
    EXPECT_TRUE(GameSessionData::wasTagsDeserialised);
    EXPECT_TRUE(GameSessionData::wasDataDeserialised);
    EXPECT_TRUE(GameSessionData::wasConfigsDeserialised);
    EXPECT_FALSE(GameSessionData::isInternetAvailable);
    // The shipped catalogue: every admitted category has a page, and the first built one has cells.
    auto& pages = run.Menu()->Models();
    ASSERT_EQ(pages.size(), gm->itemsData->categories.size());
    int cells = 0;
    for (const auto& p : pages)
        cells += p.items ? static_cast<int>(p.items->size()) : 0;
    EXPECT_GT(cells, 0);
    // Offline: nothing was downloaded into the data folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "data/my_tags.xml"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data/my_data.xml"));
    EXPECT_FALSE(std::filesystem::exists(dir / "data/my_configs.json"));

    // 0.3 s wait, 0.25 s delay, 0.4 s fade: the menu counts as loaded 0.95 s later.
    run.StepUntilTime(firstSceneAt + 0.95 - 2 * Frame);
    EXPECT_FALSE(GameSessionData::MenuWasLoaded);
    EXPECT_NE(run.world.FindObjectOfType<Common::SplashScreenManager>(), nullptr);
    run.StepUntilTime(firstSceneAt + 0.95 + 2 * Frame);
    EXPECT_TRUE(GameSessionData::MenuWasLoaded);
    run.Step();
    EXPECT_EQ(run.world.FindObjectOfType<Common::SplashScreenManager>(true), nullptr);

    // The cover fades over 1 s and then stops covering.
    run.StepUntilTime(firstSceneAt + 1.0 + 2 * Frame);
    EXPECT_FALSE(Cover(run.world)->IsShown());
    EXPECT_FALSE(Cover(run.world)->transitionImage->raycastTarget);
}

TEST(ShellStartup, NotFirstLaunchAppReadsZeroOnTheFirstRunAndOneOnTheNext) {
    Vk::Test::TempDir dir;
    {
        // The inner scope ends the first run before the second is built. Both use the same folder,
        // and the second constructor reloads the preferences, so the values it finds have to come
        // from the first run.
        ShellRun first(dir / "data", DeadServer);
        first.Launch();
        first.Step(3);
        EXPECT_EQ(Engine::Preferences::Shared().GetInt(CommonStrings::NotFirstLaunchApp, -1), 0);
    }
    ShellRun second(dir / "data", DeadServer);
    second.Launch();
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(CommonStrings::NotFirstLaunchApp, -1), 1);
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(CommonStrings::SessionIdKey, 0), 2);
}

TEST(ShellStartup, APictureOpensBehindTheCoverAndEscapeReturnsToARebuiltMenu) {
    Vk::Test::TempDir dir;
    ShellRun run(dir / "data", DeadServer);
    bool coloringBuilt = false;
    run.world.RegisterScene("ColoringScene", [&](Engine::Scene& s) {
        s.CreateObject("Coloring");
        coloringBuilt = true;
    });
    run.Launch();
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.2);
    ASSERT_TRUE(GameSessionData::MenuWasLoaded);

    // Open the first free picture of the first built page.
    const Menu::ImageCellModel* cell = nullptr;
    for (const auto& p : run.Menu()->Models()) {
        if (!p.items)
            continue;
        for (const auto& c : *p.items) {
            if (!cell && c.picType == Struct::ItemType::Free && !c.isImportEntry)
                cell = &c;
        }
    }
    ASSERT_NE(cell, nullptr);
    run.world.FindObjectOfType<Menu::PictureOpener>()->OnPreviewClick(*cell);
    // The content store answers the picture's download size first (nothing to download).
    ASSERT_TRUE(run.Pump([&] { return Cover(run.world)->IsShown(); }));
    EXPECT_FALSE(coloringBuilt);  // the cover fades in first (0.5 s)
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 0.6);
    EXPECT_TRUE(coloringBuilt);
    EXPECT_EQ(run.world.GetScene(Menu::MenuSceneName), nullptr);
    ASSERT_NE(GameSessionData::Item, nullptr);
    EXPECT_NE(Core::GameManager::Instance(), nullptr);  // the controller survives

    run.PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(Cover(run.world)->IsShown());
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
    EXPECT_EQ(run.world.GetScene("ColoringScene"), nullptr);
    EXPECT_FALSE(run.Menu()->Models().empty());
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.1);
    EXPECT_FALSE(Cover(run.world)->IsShown());
}

TEST(ShellStartup, EscapeInTheMenuWithNothingOpenQuitsTheApp) {
    Vk::Test::TempDir dir;
    ShellRun run(dir / "data", DeadServer);
    run.Launch();
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
    // Checked before the key press, so that the request seen afterwards can be put down to Escape.
    EXPECT_FALSE(run.app.QuitRequested());
    run.PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(run.app.QuitRequested());
}

}  // namespace
}  // namespace Vellumink::App::Test
