// The menu in the app shell, offline from the shipped catalogue: round trips to a picture,
// the return to the page it was opened from, and the coin path.
#include <gtest/gtest.h>

#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/base/DateTime.h"
#include "src/base/DeviceUtils.h"
#include "src/common/SceneTransitionManager.h"
#include "src/core/CoinsManager.h"
#include "src/dialogs/DownloadingBundleDialog.h"
#include "src/dialogs/SetAvatarDialog.h"
#include "src/menu/CategoryGridAdapter.h"
#include "src/menu/CategoryTab.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/menu/MenuArt.h"
#include "src/menu/PictureOpener.h"
#include "src/menu/ProfileAvatarSelector.h"
#include "src/menu/ProfileManager.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/menu/RemoteImageBehaviour.h"
#include "src/menu/TabsManager.h"
#include "src/remote/Pathes.h"
#include "src/struct/SavedData.h"
#include "tests/server/TestServer.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vellumink;
using App::Test::DeadServer;
using App::Test::ShellRun;
using Menu::ImageCellModel;
using Struct::GameSessionData;
using Struct::ItemType;

// Runs the whole app shell against a server address where nothing listens. The picture scene is
// replaced by an empty one that only counts its loads, so a test can tell that a picture was
// opened without running it.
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
        // The result points into the menu's own lists. It is good only while the menu scene lives
        // and its lists stay unchanged, so tests that go on to open a picture copy the cell or its
        // name first.
        auto& models = run.Menu()->Models();
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (!models[i].items)
                continue;
            for (const auto& c : *models[i].items) {
                // The import entry is a cell of the gallery but not a picture, so it must not be
                // taken for one, whatever type it carries.
                if (c.picType == type && !c.isImportEntry) {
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
        // The counter keeps rising over the whole test, so a trip is recognised by its growth and
        // not by a fixed number.
        int before = coloringLoads;
        Opener()->OnPreviewClick(copy);
        // Both conditions are needed: the picture scene has loaded and the menu is gone. Otherwise
        // the wait for the menu after the key press could be met by the old one.
        if (!run.Pump([&] { return coloringLoads > before && !run.Menu(); }))
            return false;
        run.StepUntilTime(Engine::Time::TimeSinceStart() + 0.6);
        run.PressKey(Engine::KeyCode::Escape);
        return Built();
    }

    // The folder is declared before the run because the run's data path lies inside it. It is also
    // removed after the run has ended.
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
    // The updater is fetched after the last trip. An earlier pointer might belong to something
    // that went away with a scene.
    auto* updater = Core::GameManager::Instance()->remoteDataUpdater.Get();
    ASSERT_NE(updater, nullptr);
    int passes = 0;
    updater->onDataRecycled.Add([&] { ++passes; }, this);
    // One loop passes every 5 s; a loop left from an earlier menu would double that.
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 20.5);
    // The handler refers to a local counter, so it is taken off, by the owner it was added with,
    // before the test returns. A second loop would have brought the count to about eight.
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
    // The loop ends at the first page that has a suitable picture. The starting page is skipped,
    // since coming back to it would prove nothing about remembering the page.
    for (int i = 0; i < static_cast<int>(tabs->categoryTabs.size()) && target < 0; ++i) {
        if (i == start)
            continue;
        tabs->GoToTabSmooth(i);
        run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.0);
        auto& model = run.Menu()->Models()[static_cast<std::size_t>(i)];
        // A page's list may be built only once the page comes into view, so after the scroll the
        // test waits for the list before reading it.
        ASSERT_TRUE(run.Pump([&] { return model.items.has_value(); }));
        for (const auto& c : *model.items) {
            if (c.picType == ItemType::Free && c.xmlItem && !c.xmlItem->isSpecial) {
                target = i;
                break;
            }
        }
    }
    ASSERT_GE(target, 0);
    const ImageCellModel* cell = nullptr;
    for (const auto& c : *run.Menu()->Models()[static_cast<std::size_t>(target)].items) {
        if (!cell && c.picType == ItemType::Free && c.xmlItem)
            cell = &c;
    }
    // The cell lies in lists that go with the menu scene, so the name is copied before the trip
    // for the comparison afterwards.
    std::string name = cell->picName;
    ASSERT_TRUE(RoundTrip(*cell));
    // The remembered collection is the index of the page, the same number as the tab's, and not
    // the category id.
    EXPECT_EQ(Menu::MenuSessionData::previousCollection, target);
    ASSERT_NE(Menu::MenuSessionData::previousItem, nullptr);
    EXPECT_EQ(Menu::MenuSessionData::previousItem->itemName, name);
    // The trip built a new menu, so the old tabs pointer must not be used any more.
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
    // This copy is used through two openings of the picture scene, long after the list it came
    // from is gone. It also keeps saying Coins after the purchase.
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
    // The balance was set by adding a difference: with a price of 30 and 100 coins, adding 30 - 1
    // - 100 = -71 leaves 29. The refused purchase must leave it there.
    EXPECT_EQ(coins->GetCoins(), cell.price - 1);
    EXPECT_EQ(coloringLoads, 0);

    // Enough coins but no internet: the no-internet notice, the coins untouched.
    coins->AddCoins(10);
    GameSessionData::isInternetAvailable = false;
    dialog->OnBuyButtonClick();
    EXPECT_TRUE(dialog->IsNoticeShowing());
    // Ten coins on top of price - 1 make price + 9, enough to buy, so only the missing internet
    // can have stopped the purchase.
    EXPECT_EQ(coins->GetCoins(), cell.price + 9);
    // The notice has to fade before the next attempt, so that the purchase starts from the plain
    // dialog.
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 2.0);

    // With the internet: paid, unlocked and opened.
    GameSessionData::isInternetAvailable = true;
    dialog->OnBuyButtonClick();
    // The price is taken exactly once: price + 9 less the price leaves 9, whatever the picture
    // costs.
    EXPECT_EQ(coins->GetCoins(), 9);
    EXPECT_TRUE(Struct::Items::Current()->HasUnlockedItem(cell.categoryId, cell.picName, ItemType::Coins));
    ASSERT_TRUE(run.Pump([&] { return coloringLoads == 1; }));
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 0.6);
    run.PressKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(Built());

    // Unlocked already: a cell that still says Coins opens without the dialog or a charge.
    GameSessionData::isInternetAvailable = false;
    // The internet is off and 9 coins are left. The opening therefore rests on the unlock in the
    // saved data and not on the type the cell carries.
    Opener()->OnPreviewClick(cell);
    // The menu was rebuilt after the purchase, so the dialog is looked up again. Finding none
    // counts as not showing.
    dialog = run.world.FindObjectOfType<Menu::PurchasePictureForCoinsDialog>(true);
    EXPECT_FALSE(dialog && dialog->IsShowing());
    ASSERT_TRUE(run.Pump([&] { return coloringLoads == 2; }));
    EXPECT_EQ(Core::CoinsManager::Current()->GetCoins(), 9);
}

// A small valid snapshot.
void WriteSnapshot(const std::filesystem::path& path) {
    // Four by four pixels of three channels, all with the value 200. The avatar test recognises
    // this picture by its width of 4.
    std::vector<std::uint8_t> pixels(4 * 4 * 3, 200);
    auto png = Engine::EncodePngBytes(pixels.data(), 4, 4, 3);
    // The snapshot folder of a collection may not exist yet in a fresh data folder, and writing
    // the file needs it.
    std::filesystem::create_directories(path.parent_path());
    Vk::Test::WriteText(path, std::string(png.begin(), png.end()));
}

// Filters hide cells instead of removing them, so the size of the list says nothing about what is
// on screen. Empty references are not counted.
int ActiveCells(const Menu::ProfileAvatarSelector& selector) {
    int n = 0;
    for (const auto& c : selector.avatars)
        n += c && c->GetSceneObject().ActiveSelf() ? 1 : 0;
    return n;
}

TEST_F(MenuScene, SnapshotsLoadNewestRequestFirstOneAFrame) {
    ASSERT_TRUE(Built());
    run.Step(30);  // the cells on screen have their previews
    auto& downloader = Menu::LocalImageDownloader::Instance(*run.Menu()->GetSceneObject().GetScene());
    std::vector<std::string> order;
    std::vector<std::uint64_t> frames;
    // All three requests are queued without a frame in between, so the order of loading is the
    // downloader's choice and not a matter of arrival time.
    for (const char* name : {"first", "second", "third"}) {
        auto path = Remote::Pathes::GetPathToPreviewByNumbers(7, name);
        WriteSnapshot(path);
        Menu::ImageRequest request;
        request.picName = name;
        request.url = "file://" + path.string();
        // The name is captured by value because the loop variable changes. The two lists are
        // captured by reference and outlive the wait below.
        request.onDone = [&order, &frames, name](std::shared_ptr<Engine::Texture2D>) {
            order.push_back(name);
            frames.push_back(Engine::Time::FrameCount());
        };
        downloader.Enqueue(std::move(request));
    }
    ASSERT_TRUE(run.Pump([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
    // Strictly rising frame numbers show that no two snapshots were finished in the same frame.
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
    // A second request for an unchanged snapshot comes from the cache at once.
    int decoded = downloader.DecodedCount();
    bool done = false;
    Menu::ImageRequest again;
    again.url = "file://" + Remote::Pathes::GetPathToPreviewByNumbers(7, "first").string();
    again.onDone = [&](std::shared_ptr<Engine::Texture2D>) { done = true; };
    downloader.Enqueue(std::move(again));
    // No frame has run since Enqueue, so the callback must have been called from inside it. The
    // unchanged decode count shows that the file was not decoded again.
    EXPECT_TRUE(done);
    EXPECT_EQ(downloader.DecodedCount(), decoded);
}

TEST_F(MenuScene, AvatarCellsComeFromFinishedAndFreeModeSnapshots) {
    ASSERT_TRUE(Built());
    auto root = Struct::Items::Current();
    // The records go straight into the saved list, past the methods that normally store progress,
    // so each can have just the mix of progress, mode and file the test needs.
    auto& colored = root->SavedData()->coloredItems;
    auto record = [&](std::int32_t id, const std::string& name, int progress, bool free) {
        Struct::ColoredItem r;
        r.collectionId = id;
        r.itemName = name;
        r.byNumbersProgress = progress;
        r.hasFreeMode = free;
        colored.push_back(r);
    };
    using Remote::Pathes;
    record(1, "both", 100, true);  // two cells, one under each filter
    WriteSnapshot(Pathes::GetPathToPreviewByNumbers(1, "both"));
    WriteSnapshot(Pathes::GetPathToPreviewFreeMode(1, "both"));
    record(1, "half", 50, false);  // no cell
    WriteSnapshot(Pathes::GetPathToPreviewByNumbers(1, "half"));
    record(2, "broken", 100, false);  // not an image: left out
    Vk::Test::WriteText(Pathes::GetPathToPreviewByNumbers(2, "broken"), "not a png");
    record(2, "missing", 100, false);  // no file: left out

    auto* profile = run.world.FindObjectOfType<Menu::ProfileManager>(true);
    ASSERT_NE(profile, nullptr);
    profile->OpenProfile();
    run.Step();
    auto* selector = run.world.FindObjectOfType<Menu::ProfileAvatarSelector>();
    ASSERT_NE(selector, nullptr);
    selector->Open();
    // Only the record named both gives cells, one from each of its snapshots. The half-finished
    // one, the unreadable one and the one without a file add none.
    ASSERT_EQ(selector->avatars.size(), 2u);
    using Filter = Menu::ProfileAvatarSelector::Filter;
    EXPECT_EQ(ActiveCells(*selector), 2);
    selector->ApplyFilter(Filter::ByNumbers);
    EXPECT_EQ(ActiveCells(*selector), 1);
    selector->ApplyFilter(Filter::Free);
    ASSERT_EQ(ActiveCells(*selector), 1);
    Menu::ProfileAvatarCell* free = nullptr;
    // Hidden cells stay in the list under a filter, so the free mode cell is found by being the
    // active one.
    for (auto& c : selector->avatars) {
        if (c->GetSceneObject().ActiveSelf())
            free = c.Get();
    }
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->isFreeModeAvatar);
    free->Select();
    EXPECT_EQ(Engine::Preferences::Shared().GetString(Struct::CommonStrings::PathToFileAvatar, ""),
              Pathes::GetPathToPreviewFreeMode(1, "both").string());
    EXPECT_TRUE(selector->avatars.empty());  // the selector closed
    ASSERT_TRUE(profile->avatarRaw);
    ASSERT_NE(profile->avatarRaw->texture, nullptr);
    // The width is that of the small snapshot, so the profile shows the chosen file itself.
    EXPECT_EQ(profile->avatarRaw->texture->Width(), 4);
}

TEST_F(MenuScene, StatisticsCountFinishedPicturesWithoutCoinPictures) {
    ASSERT_TRUE(Built());
    auto root = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
    ASSERT_NE(root, nullptr);
    // One free and one coin picture of the classic collection are finished.
    std::string freeName, coinName;
    for (const auto& item : root->allItems) {
        // Id 0 is the classic collection, the one whose statistics are read below.
        if (item->categoryId != 0)
            continue;
        if (freeName.empty() && item->type() == ItemType::Free)
            freeName = item->itemName;
        if (coinName.empty() && item->type() == ItemType::Coins)
            coinName = item->itemName;
    }
    ASSERT_FALSE(freeName.empty());
    ASSERT_FALSE(coinName.empty());
    root->SetItemWasFinished(0, freeName, ItemType::Free);
    // Both pictures are recorded as finished, yet the total below must be 1, which shows that the
    // coin picture was left out.
    root->SetItemWasFinished(0, coinName, ItemType::Coins);

    auto* profile = run.world.FindObjectOfType<Menu::ProfileManager>(true);
    ASSERT_NE(profile, nullptr);
    // The statistics are filled by a direct call, after the two records were stored, so the
    // profile need not be opened first.
    profile->FillStatistics();
    auto& classic = *profile->classicStats;
    EXPECT_EQ(classic.defTextFree->text, "1/" + std::to_string(root->GetCountItems(0, ItemType::Free)));
    EXPECT_FALSE(classic.defFreeDone->ActiveSelf());
    // This checks the ground for the next two lines: the shipped classic collection has no ad
    // pictures, so the count reads 0/0.
    EXPECT_EQ(root->GetCountItems(0, ItemType::Ads), 0);
    EXPECT_EQ(classic.defTextAds->text, "0/0");
    EXPECT_TRUE(classic.defAdsDone->ActiveSelf());  // 0 of 0 is done
    EXPECT_EQ(profile->doneText->text, "1");
    EXPECT_EQ(classic.title->text, "Classic");
}

TEST_F(MenuScene, TheAvatarDialogStoresTheSnapshotOfTheModeThenClosesItself) {
    ASSERT_TRUE(Built());
    // No picture has been opened here, so the session's collection and item are set by hand. The
    // dialog builds the snapshot path from them.
    GameSessionData::CollectionId = 2;
    GameSessionData::Item = std::make_shared<Struct::Item>("fox");
    auto* canvas = run.world.FindObjectOfType<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto& dialog = Dialogs::BuildSetAvatarDialog(canvas->GetSceneObject());
    // The same dialog object serves both passes, so the second one also shows that it returns to
    // its starting state after it has closed.
    for (bool byNumbers : {true, false}) {
        SCOPED_TRACE(byNumbers ? "by numbers" : "free mode");
        // The mode is given as a function, with the loop value captured by copy, so the answer
        // does not depend on the loop variable.
        dialog.isByNumbersMode = [byNumbers] { return byNumbers; };
        dialog.ShowDialog();
        EXPECT_TRUE(dialog.IsShowing());
        EXPECT_TRUE(dialog.common->ActiveSelf());
        EXPECT_EQ(dialog.avatarChangedIcon->localScale.x, 0);
        dialog.OnYesButtonClick();
        auto expected = byNumbers ? Remote::Pathes::GetPathToPreviewByNumbers(2, "fox")
                                  : Remote::Pathes::GetPathToPreviewFreeMode(2, "fox");
        EXPECT_EQ(Engine::Preferences::Shared().GetString(Struct::CommonStrings::PathToFileAvatar, ""),
                  expected.string());
        // The question disappears at once, while the dialog itself stays up to show the changed
        // icon.
        EXPECT_FALSE(dialog.common->ActiveSelf());
        // The times below count from just after the click: at 0.6 s the icon is full size, at 1.9
        // s the dialog is still open and at 2.6 s it has closed.
        double start = Engine::Time::TimeSinceStart();
        run.StepUntilTime(start + 0.6);
        EXPECT_NEAR(dialog.avatarChangedIcon->localScale.x, 1, 1e-3);  // grown, staying
        run.StepUntilTime(start + 1.9);
        EXPECT_TRUE(dialog.IsShowing());
        run.StepUntilTime(start + 2.6);  // shrunk after 1.5 s, then closed
        EXPECT_FALSE(dialog.IsShowing());
    }
}

TEST_F(MenuScene, AnOnlinePictureOfflineSaysItNeedsTheInternetInsteadOfOpening) {
    ASSERT_TRUE(Built());
    auto root = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
    std::shared_ptr<Struct::XmlItem> online;
    for (const auto& item : root->allItems) {
        // Coin pictures are passed over because they would lead to the purchase dialog and not to
        // the download.
        if (!online && item->isOnline && item->type() != ItemType::Coins)
            online = item;
    }
    ASSERT_NE(online, nullptr) << "the shipped catalogue lists online pictures";
    // The cell is made by hand, because offline an online picture may have no cell on any page.
    ImageCellModel cell;
    cell.categoryId = online->categoryId;
    cell.picName = online->itemName;
    cell.isOnline = true;
    cell.xmlItem = online;
    Opener()->OnPreviewClick(cell);
    auto* download = run.world.FindObjectOfType<Dialogs::DownloadingBundleDialog>(true);
    ASSERT_NE(download, nullptr);
    ASSERT_TRUE(run.Pump([&] { return download->IsShowing(); }));
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.0);
    EXPECT_NEAR(download->notLoadedStage->alpha, 1, 1e-3);  // "needs the internet"
    // The picture scene was not loaded at all, so the failed download ended in the dialog and not
    // in an empty picture.
    EXPECT_EQ(coloringLoads, 0);
    // The unlock was recorded before the check, as the open path says.
    EXPECT_TRUE(root->HasUnlockedItem(online->categoryId, online->itemName, ItemType::Free));
}

// Whether any text on screen reads the given localised key.
bool Shows(Engine::World& world, const char* key) {
    // The whole text has to equal the translation in the current language. A label that contains
    // it among other words does not count.
    std::string text = Engine::Localization::Current().Get(key);
    for (auto* t : world.FindObjectsOfType<Engine::Text>()) {
        if (t->text == text)
            return true;
    }
    return false;
}

TEST(MenuStatus, OnlyDocumentsReadFromTheServerMakeTheCatalogueCurrent) {
    // Nothing listens; then a server that answers the probe while every document fails.
    Vk::Test::TempDir dir;
    // This is the only file the server has. The probe succeeds, while every request for a document
    // fails.
    Vk::Test::WriteText(dir / "server/vellumink-data/internet_checker.txt", "ok");
    Vk::Test::TestServer probeOnly(dir / "server");
    for (std::string url : {std::string(DeadServer), probeOnly.Url()}) {
        SCOPED_TRACE(url);
        // Each address gets its own data folder, so nothing stored by the first run can influence
        // the second.
        Vk::Test::TempDir data;
        ShellRun run(data / "data", url);
        run.Launch();
        ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
        run.Step(2);
        // The flag follows the probe alone: it is true for the second server. The offline text
        // must show all the same, since no document was read.
        EXPECT_EQ(GameSessionData::isInternetAvailable, url != DeadServer);
        EXPECT_TRUE(Shows(run.world, "Menu/Offline"));
        EXPECT_FALSE(Shows(run.world, "Menu/UpToDate"));
    }
}

TEST(MenuOnline, AnOnlinePictureDownloadsFromItsCellThenOpens) {
    Vk::Test::TempDir dir;
    std::string assemble =
        Vk::Test::SourcePath("scripts/serve").string() + " --assemble " + (dir / "server").string();
    // The script lays out the server's folder. Without its files there would be nothing to
    // download, so the test stops here if it fails.
    ASSERT_EQ(std::system(assemble.c_str()), 0);
    Vk::Test::TestServer server(dir / "server");
    ShellRun run(dir / "data", server.Url());
    int coloringLoads = 0;
    run.world.RegisterScene("ColoringScene", [&](Engine::Scene& s) {
        s.CreateObject("Coloring");
        ++coloringLoads;
    });
    run.Launch();
    // The previews of the online pictures arrive and join the built pages.
    ImageCellModel cell;
    ASSERT_TRUE(run.Pump(
        [&] {
            auto* menu = run.Menu();
            if (!menu)
                return false;
            for (const auto& model : menu->Models()) {
                // The conditional yields a temporary copy of the list, or an empty one for a page
                // not built yet. The copy lives until the loop ends, so the cell is copied out
                // before returning.
                for (const auto& c : model.items ? *model.items : std::vector<ImageCellModel>{}) {
                    // A coin picture would open the purchase dialog, so a cell of another type is
                    // awaited.
                    if (c.isOnline && c.picType != ItemType::Coins) {
                        cell = c;
                        return true;
                    }
                }
            }
            return false;
        },
        60));
    ASSERT_TRUE(GameSessionData::isInternetAvailable);
    run.world.FindObjectOfType<Menu::PictureOpener>()->OnPreviewClick(cell);
    auto* download = run.world.FindObjectOfType<Dialogs::DownloadingBundleDialog>(true);
    ASSERT_NE(download, nullptr);
    ASSERT_TRUE(run.Pump([&] { return download->IsShowing(); }));
    ASSERT_TRUE(run.Pump([&] { return coloringLoads == 1; }, 30)) << "the download ends in the picture";
    EXPECT_FALSE(download->IsShowing());
    ASSERT_NE(GameSessionData::Item, nullptr);
    EXPECT_EQ(GameSessionData::Item->itemName, cell.picName);
    bool asked = false;
    // The request has to begin with the path: for collection 4 and a picture named fox that is
    // /content/4/fox. A match further inside does not count, and what follows the name is left
    // open.
    for (const auto& path : server.RequestLog())
        asked = asked || path.find("/content/" + std::to_string(cell.categoryId) + "/" + cell.picName) == 0;
    EXPECT_TRUE(asked) << "the picture's content came from the server";
}

TEST(MenuBadInput, ATagsDocumentWithoutRecordsGivesAnEmptyWorkingMenu) {
    Vk::Test::TempDir dir;
    // The document is written before the launch, so the app finds it already in its data folder
    // when it looks for the catalogue.
    Vk::Test::WriteText(dir / "data/my_tags.xml", "<tags></tags>\n");
    ShellRun run(dir / "data", DeadServer);
    run.Launch();
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); })) << "the menu shows without pages";
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.2);
    EXPECT_TRUE(run.Menu()->Models().empty());
    auto* cover = run.world.FindObjectOfType<Common::SceneTransitionManager>(true);
    // The search includes inactive objects, so the cover is found although it should be hidden by
    // now. Still being shown would mean that the empty menu never became usable.
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->IsShown());
}

TEST_F(MenuScene, APreviewThatIsNotAPngShowsTheErrorTextureWithAWarning) {
    ASSERT_TRUE(Built());
    const ImageCellModel* first = FindCell(ItemType::Free);
    ASSERT_NE(first, nullptr);
    ImageCellModel broken = *first;
    // The unreadable file stands where the picture's own progress snapshot is kept, so the cell
    // has a file to load but cannot decode it.
    Vk::Test::WriteText(Remote::Pathes::GetPathToPreviewByNumbers(broken.categoryId, broken.picName),
                        "not a png");
    ImageCellModel missing = *first;
    // The second model fails in another way: its name exists nowhere, so there is no preview to
    // read at all.
    missing.picName = "nowhere";
    missing.picUrl = Remote::Pathes::GetPreviewAddressablePath(missing.categoryId, missing.picName);
    for (const ImageCellModel* model : {&broken, &missing}) {
        SCOPED_TRACE(model->picName);
        auto& object = run.world.FindObjectOfType<Engine::Canvas>()->GetSceneObject().CreateChild("Probe");
        object.AddComponent<Engine::RectTransform>();
        auto& raw = object.AddComponent<Engine::RawImage>();
        auto& remote = object.AddComponent<Menu::RemoteImageBehaviour>();
        remote.rawImage.Reset(&raw);
        remote.loadingTexture = Menu::MenuArt::LoadingTexture();
        remote.errorTexture = Menu::MenuArt::ErrorTexture();
        int completed = 0;
        // The flag starts as true, so finding it false proves that the callback reported the
        // failure.
        bool succeeded = true;
        remote.Load(*model, [&](bool, bool success) {
            ++completed;
            succeeded = success;
        });
        ASSERT_TRUE(run.Pump([&] { return completed > 0; }));
        EXPECT_FALSE(succeeded);
        EXPECT_TRUE(remote.IsShowingError());
        // The probe object is removed and a frame run, so the second model starts with a fresh
        // object on the canvas.
        run.world.Destroy(object);
        run.Step();
    }
    // A cell bound to the broken snapshot logs the warning.
    Engine::LogCapture log;
    // Refreshing makes the pages bind their cells again, and one of them now meets the broken
    // snapshot. The capture starts first so that the warning is not missed.
    run.Menu()->OnRefreshButtonClick();
    ASSERT_TRUE(
        run.Pump([&] { return log.Contains(Engine::LogLevel::Warning, "ImageCell downloading error"); }));
}

TEST_F(MenuScene, TurningToAWideTabletRelaysEveryVisiblePageInThreeColumns) {
    // The device form follows the screen, as in the running app.
    Utils::DeviceUtils::SetScreenSizeSource([] {
        return Engine::Vec2{static_cast<float>(Engine::Screen::Width()),
                            static_cast<float>(Engine::Screen::Height())};
    });
    // The screen size source is global, so it must be put back for later tests. A destructor does
    // this even when an assertion leaves the test early.
    struct Reset {
        ~Reset() { Utils::DeviceUtils::SetScreenSizeSource(nullptr); }
    } reset;
    ASSERT_TRUE(Built());
    auto columnsOfVisiblePages = [&] {
        std::vector<int> columns;
        for (int i = 0; i < static_cast<int>(run.Menu()->Models().size()); ++i) {
            if (auto* page = run.Menu()->VisiblePage(i); page && page->grid)
                columns.push_back(page->grid->itemsPerRow);
        }
        return columns;
    };
    auto phone = columnsOfVisiblePages();
    // Without a visible page the loop below would check nothing and pass, so the list must not be
    // empty.
    ASSERT_FALSE(phone.empty());
    for (int c : phone)
        EXPECT_EQ(c, 2);
    Engine::Screen::SetSize(1536, 2048);
    // The new size takes effect while frames run, so a few are stepped before the columns are read
    // again.
    run.Step(6);
    auto tablet = columnsOfVisiblePages();
    ASSERT_FALSE(tablet.empty());
    for (int c : tablet)
        EXPECT_EQ(c, 3);
    Engine::Screen::SetSize(540, 960);
    run.Step(6);
    for (int c : columnsOfVisiblePages())
        EXPECT_EQ(c, 2);
}

// Tabs and pages of the shipped catalogue on a given day.
struct DayCase {
    const char* now;
    const char* present;
    const char* absent;
};

class MenuEventDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(MenuEventDays, EventsOutsideTheirDatesGetNoTabAndNoPageAndIndexesStillMatch) {
    auto now = Utils::DateTime::Parse(GetParam().now);
    ASSERT_TRUE(now.has_value());
    // The clock is fixed before the launch, because the menu chooses its events by the current
    // date while it is being built.
    Utils::DateTime::SetNowForTesting(*now);
    Vk::Test::TempDir dir;
    {
        // The run lives in an inner block, so the app has ended before the real clock comes back.
        ShellRun run(dir / "data", DeadServer);
        run.Launch();
        ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
        auto* tabs = run.world.FindObjectOfType<Menu::TabsManager>();
        ASSERT_NE(tabs, nullptr);
        auto& models = run.Menu()->Models();
        // The sizes must agree before the loop uses one index for both lists.
        ASSERT_EQ(tabs->categoryTabs.size(), models.size());
        for (std::size_t i = 0; i < models.size(); ++i) {
            ASSERT_TRUE(tabs->categoryTabs[i]);
            // The index counts only the tabs that exist. An event left out in the middle leaves no
            // gap, so a tab still leads to its own page.
            EXPECT_EQ(tabs->categoryTabs[i]->index, static_cast<int>(i));
            EXPECT_EQ(tabs->categoryTabs[i]->xmlTitle, models[i].categoryData->categoryTitle);
        }
        EXPECT_NE(tabs->GetTabByXmlTitle(GetParam().present), nullptr);
        EXPECT_EQ(tabs->GetTabByXmlTitle(GetParam().absent), nullptr);
    }
    Utils::DateTime::SetNowForTesting(std::nullopt);
}

// Each event is the present one on one day and the absent one on the other, so neither can pass by
// being shown always or never.
INSTANTIATE_TEST_SUITE_P(Days, MenuEventDays,
                         ::testing::Values(DayCase{"1/3/2027 12:00:00 PM", "christmas", "valentine"},
                                           DayCase{"2/5/2027 12:00:00 PM", "valentine", "christmas"}));

}  // namespace
