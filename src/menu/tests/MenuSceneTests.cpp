// The menu in the app shell, offline from the shipped catalogue: round trips to a picture,
// the return to the page it was opened from, and the coin path.
#include <gtest/gtest.h>

#include "src/app/tests/ShellTestFixture.h"
#include "src/core/CoinsManager.h"
#include "src/menu/PictureOpener.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/menu/TabsManager.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vellumink;
using App::Test::DeadServer;
using App::Test::ShellRun;
using Menu::ImageCellModel;
using Struct::GameSessionData;
using Struct::ItemType;

class MenuScene : public ::testing::Test {
protected:
    MenuScene() : run(dir / "data", DeadServer) {
        run.world.RegisterScene("ColoringScene", [this](Engine::Scene& s) {
            s.CreateObject("Coloring");
            ++coloringLoads;
        });
        run.Launch();
    }

    // The menu built and its cover gone.
    bool Built() {
        if (!run.Pump([&] { return run.MenuBuilt(); }))
            return false;
        run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.2);
        return true;
    }

    // The first cell of the given type on a built page, with that page's index.
    const ImageCellModel* FindCell(ItemType type, int* page = nullptr) {
        auto& models = run.Menu()->Models();
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (!models[i].items)
                continue;
            for (const auto& c : *models[i].items) {
                if (c.picType == type) {
                    if (page)
                        *page = static_cast<int>(i);
                    return &c;
                }
            }
        }
        return nullptr;
    }

    Menu::PictureOpener* Opener() { return run.world.FindObjectOfType<Menu::PictureOpener>(); }

    // Opens a cell's picture and comes back to a built menu.
    bool RoundTrip(const ImageCellModel& cell) {
        ImageCellModel copy = cell;  // the menu's lists go with its scene
        int before = coloringLoads;
        Opener()->OnPreviewClick(copy);
        if (!run.Pump([&] { return coloringLoads > before && !run.Menu(); }))
            return false;
        run.StepUntilTime(Engine::Time::TimeSinceStart() + 0.6);
        run.PressKey(Engine::KeyCode::Escape);
        return Built();
    }

    Vk::Test::TempDir dir;
    ShellRun run;
    int coloringLoads = 0;
};

TEST_F(MenuScene, TenRoundTripsLeaveOneUpdaterLoopRunning) {
    ASSERT_TRUE(Built());
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const ImageCellModel* cell = FindCell(ItemType::Free);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(RoundTrip(*cell));
    }
    auto* updater = Core::GameManager::Instance()->remoteDataUpdater.Get();
    ASSERT_NE(updater, nullptr);
    int passes = 0;
    updater->onDataRecycled.Add([&] { ++passes; }, this);
    // One loop passes every 5 s; a loop left from an earlier menu would double that.
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 20.5);
    updater->onDataRecycled.RemoveOwner(this);
    EXPECT_EQ(passes, 4);
}

TEST_F(MenuScene, ReturningShowsThePageThePictureWasOpenedFrom) {
    ASSERT_TRUE(Built());
    // Open a free picture from a page other than the first shown.
    auto* tabs = run.world.FindObjectOfType<Menu::TabsManager>();
    ASSERT_NE(tabs, nullptr);
    int start = tabs->HighlightedIndex();
    int target = -1;
    for (int i = 0; i < static_cast<int>(tabs->categoryTabs.size()) && target < 0; ++i) {
        if (i == start)
            continue;
        tabs->GoToTabSmooth(i);
        run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.0);
        auto& model = run.Menu()->Models()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(run.Pump([&] { return model.items.has_value(); }));
        for (const auto& c : *model.items) {
            if (c.picType == ItemType::Free && !c.xmlItem->isSpecial) {
                target = i;
                break;
            }
        }
    }
    ASSERT_GE(target, 0);
    const ImageCellModel* cell = nullptr;
    for (const auto& c : *run.Menu()->Models()[static_cast<std::size_t>(target)].items) {
        if (!cell && c.picType == ItemType::Free)
            cell = &c;
    }
    std::string name = cell->picName;
    ASSERT_TRUE(RoundTrip(*cell));
    EXPECT_EQ(Menu::MenuSessionData::previousCollection, target);
    ASSERT_NE(Menu::MenuSessionData::previousItem, nullptr);
    EXPECT_EQ(Menu::MenuSessionData::previousItem->itemName, name);
    tabs = run.world.FindObjectOfType<Menu::TabsManager>();
    EXPECT_EQ(tabs->HighlightedIndex(), target);
    EXPECT_NE(run.Menu()->VisiblePage(target), nullptr);
    // Opening recorded the picture as unlocked in the saved data.
    auto root = Struct::Items::Current();
    EXPECT_TRUE(root->HasUnlockedItem(Menu::MenuSessionData::previousItem->categoryId, name, ItemType::Free));
}

TEST_F(MenuScene, TheCoinPathAsksForCoinsAndOpensWhatIsPaidOrUnlocked) {
    ASSERT_TRUE(Built());
    const ImageCellModel* found = FindCell(ItemType::Coins);
    ASSERT_NE(found, nullptr);
    ImageCellModel cell = *found;
    ASSERT_GT(cell.price, 0);
    auto* dialog = run.world.FindObjectOfType<Menu::PurchasePictureForCoinsDialog>(true);
    ASSERT_NE(dialog, nullptr);
    auto* coins = Core::CoinsManager::Current();
    ASSERT_NE(coins, nullptr);

    // Too few coins: the dialog shows, the buy button only says so.
    coins->AddCoins(cell.price - 1 - coins->GetCoins());
    Opener()->OnPreviewClick(cell);
    EXPECT_TRUE(dialog->IsShowing());
    EXPECT_EQ(dialog->Price(), cell.price);
    dialog->OnBuyButtonClick();
    EXPECT_TRUE(dialog->IsNoticeShowing());
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 2.0);
    EXPECT_FALSE(dialog->IsNoticeShowing());
    EXPECT_EQ(coins->GetCoins(), cell.price - 1);
    EXPECT_EQ(coloringLoads, 0);

    // Enough coins but no internet: the no-internet notice, the coins untouched.
    coins->AddCoins(10);
    GameSessionData::isInternetAvailable = false;
    dialog->OnBuyButtonClick();
    EXPECT_TRUE(dialog->IsNoticeShowing());
    EXPECT_EQ(coins->GetCoins(), cell.price + 9);
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 2.0);

    // With the internet: paid, unlocked and opened.
    GameSessionData::isInternetAvailable = true;
    dialog->OnBuyButtonClick();
    EXPECT_EQ(coins->GetCoins(), 9);
    EXPECT_TRUE(Struct::Items::Current()->HasUnlockedItem(cell.categoryId, cell.picName, ItemType::Coins));
    ASSERT_TRUE(run.Pump([&] { return coloringLoads == 1; }));
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 0.6);
    run.PressKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(Built());

    // Unlocked already: a cell that still says Coins opens without the dialog or a charge.
    GameSessionData::isInternetAvailable = false;
    Opener()->OnPreviewClick(cell);
    dialog = run.world.FindObjectOfType<Menu::PurchasePictureForCoinsDialog>(true);
    EXPECT_FALSE(dialog && dialog->IsShowing());
    ASSERT_TRUE(run.Pump([&] { return coloringLoads == 2; }));
    EXPECT_EQ(Core::CoinsManager::Current()->GetCoins(), 9);
}

}  // namespace
