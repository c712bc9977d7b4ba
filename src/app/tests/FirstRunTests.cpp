// The first start of the app goes through the tutorial and ends in the menu; every later
// start goes straight to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include "src/app/tests/ShellTestFixture.h"

#include "src/menu/CategoriesGridAdapter.h"
#include "src/menu/MenuScene.h"
#include "src/struct/Categories.h"
#include "src/struct/CommonStrings.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/TutorialColoringManager.h"
#include "src/tutorial/TutorialScene.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App::Test {
namespace {

bool Loaded(Engine::World& world, const std::string& name) {
    return world.GetScene(name) != nullptr;
}

TEST(FirstRun, StartsWithTheTutorialLeavesItForTheMenuAndThenStartsInTheMenu) {
    Vk::Test::TempDir data;
    {
        ShellRun run(data.Path(), DeadServer);
        Tutorial::RegisterTutorialScene(run.world);
        run.Launch();
        auto* mode = static_cast<Tutorial::TutorialColoringManager*>(nullptr);
        ASSERT_TRUE(run.Pump([&] {
            mode = run.world.FindObjectOfType<Tutorial::TutorialColoringManager>();
            return mode && mode->StepsPlaced();
        }));
        EXPECT_TRUE(Loaded(run.world, Tutorial::DefaultTutorialSceneName));
        EXPECT_FALSE(Loaded(run.world, Menu::MenuSceneName));
        // The tutorial shows at once: the cover and the splash go.
        ASSERT_TRUE(run.Pump([&] { return Struct::GameSessionData::MenuWasLoaded; }));

        // The back key presses the tutorial's back button: the menu comes behind the cover.
        run.PressKey(Engine::KeyCode::Escape);
        ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
        EXPECT_FALSE(Loaded(run.world, Tutorial::DefaultTutorialSceneName));
        // The menu read the catalogue again when it woke: its pages are the new root's
        // categories, whose pictures the first pass enabled, not the replaced root's.
        auto root = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
        ASSERT_TRUE(root);
        ASSERT_FALSE(run.Menu()->Models().empty());
        for (const auto& model : run.Menu()->Models()) {
            bool current = std::find(root->categories.begin(), root->categories.end(), model.categoryData) !=
                           root->categories.end();
            EXPECT_TRUE(current) << "page " << model.title << " holds a category of a replaced catalogue";
        }
        bool anyCell = false;
        for (const auto& model : run.Menu()->Models())
            anyCell = anyCell || (model.items && !model.items->empty());
        EXPECT_TRUE(anyCell) << "every page empty";
        EXPECT_EQ(Engine::Preferences::Shared().GetInt(Struct::CommonStrings::FirstSessionKey, 1), 0);
    }
    ShellRun again(data.Path(), DeadServer);
    Tutorial::RegisterTutorialScene(again.world);
    again.Launch();
    ASSERT_TRUE(again.Pump([&] { return again.MenuBuilt(); }));
    EXPECT_FALSE(Loaded(again.world, Tutorial::DefaultTutorialSceneName));
}

TEST(FirstRun, WithoutATutorialSceneTheFirstStartOpensTheMenu) {
    Vk::Test::TempDir data;
    ShellRun run(data.Path(), DeadServer);
    run.Launch();
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
}

}  // namespace
}  // namespace Vellumink::App::Test
