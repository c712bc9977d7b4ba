// The cells of a category page from the catalogue and the saved data, and the pictures that
// arrive later merged into built pages.
#include <gtest/gtest.h>

#include "src/base/DateTime.h"
#include "src/menu/CellsBuilder.h"
#include "src/struct/SavedData.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vellumink;
using Menu::CategoryModel;
using Menu::ImageCellModel;
using Struct::ItemType;
using Struct::XmlItem;

// Each test builds its own small catalogue in memory through AddCategory and AddPicture. The
// temporary folder is declared before the catalogue, so it exists before the saved data path is
// set and outlives the catalogue.
class CellsBuilderTest : public ::testing::Test {
protected:
    CellsBuilderTest() {
        root = std::make_shared<Struct::Categories>();
        root->SetSavedDataPath(dir / "cdata.cd");
        root->SetSavedData(std::make_shared<Struct::SavedData>());
    }

    std::shared_ptr<Struct::Category> AddCategory(std::int32_t id, const std::string& title) {
        auto c = std::make_shared<Struct::Category>();
        c->categoryId = id;
        c->categoryTitle = title;
        // The tab is the index the category is about to take, so it has to be read before the
        // push: the first category gets 0, the second 1.
        c->tabId = static_cast<std::int32_t>(root->categories.size());
        root->categories.push_back(c);
        return c;
    }

    // A picture on the device unless said otherwise.
    std::shared_ptr<XmlItem> AddPicture(Struct::Category& c, const std::string& name, bool onDevice = true,
                                        const std::string& type = "Free", std::int32_t price = 0) {
        auto item = std::make_shared<XmlItem>(name);
        item->categoryId = c.categoryId;
        item->typeStr = type;
        item->price = price;
        item->enabled = onDevice;
        // Every picture starts as new, so a test that finds the mark gone knows that BuildCells
        // dropped it.
        item->isNew = true;
        c.items.push_back(item);
        return item;
    }

    static std::vector<std::string> Names(const std::vector<ImageCellModel>& cells) {
        std::vector<std::string> names;
        for (const auto& c : cells)
            names.push_back(c.picName);
        return names;
    }

    Vk::Test::TempDir dir;
    std::shared_ptr<Struct::Categories> root;
};

TEST_F(CellsBuilderTest, PicturesInCategoryOrderWithoutThoseNotOnTheDevice) {
    auto c = AddCategory(4, "animals");
    AddPicture(*c, "owl");
    auto later = AddPicture(*c, "heron", false);
    auto downloaded = AddPicture(*c, "fox", false);
    // Neither heron nor fox is enabled. The download flag alone decides that fox is listed and
    // heron is not.
    downloaded->wasDownloaded = true;
    auto cells = Menu::CellsBuilder::BuildCells(*root, *c, c->tabId);
    EXPECT_EQ(Names(cells), (std::vector<std::string>{"owl", "fox"}));
    // The id is the place in the built list, not in the category: fox is the third item added, but
    // with heron left out it is cell 1.
    EXPECT_EQ(cells[1].picId, 1);
    EXPECT_EQ(cells[1].picUrl, "Previews/4/fox.png");
    EXPECT_EQ(cells[1].tabName, "animals");
    EXPECT_TRUE(downloaded->enabled);  // listed pictures are enabled
    EXPECT_FALSE(later->enabled);
}

TEST_F(CellsBuilderTest, UnlockedAndColouredPicturesDropTheirPriceAndNewMark) {
    auto c = AddCategory(2, "flowers");
    AddPicture(*c, "rose", true, "Coins", 30);
    AddPicture(*c, "tulip", true, "Coins", 40);
    AddPicture(*c, "lily");
    // The unlock is stored under the type the picture was sold as, Coins, although its cell then
    // turns to Free.
    root->SetUnlockedItem(2, "tulip", ItemType::Coins);
    root->SetByNumbersModeProgressOnItem(2, "lily", 50, ItemType::Free);
    auto cells = Menu::CellsBuilder::BuildCells(*root, *c, c->tabId);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].picType, ItemType::Coins);
    EXPECT_EQ(cells[0].price, 30);
    EXPECT_TRUE(cells[0].isNew);
    EXPECT_EQ(cells[1].picType, ItemType::Free);
    EXPECT_EQ(cells[1].price, 0);
    EXPECT_TRUE(cells[1].isUnlocked);
    EXPECT_EQ(cells[2].progress, 50);
    EXPECT_FALSE(cells[2].isNew);
}

TEST_F(CellsBuilderTest, SpecialPicturesShowOnlyWhileTheirEventRuns) {
    auto now = Utils::DateTime::Now();
    auto event = AddCategory(9, "christmas");
    event->isEvent = true;
    event->startDate = now.AddDays(-1);
    event->endDate = now.AddDays(1);
    auto all = AddCategory(0, "all");
    auto snowman = AddPicture(*all, "snowman");
    // AddPicture gave it the id of the page, 0. The picture sits on that page but belongs to
    // collection 9, and this id ties it to the event's dates.
    snowman->categoryId = 9;
    snowman->isSpecial = true;
    auto lonely = AddPicture(*all, "lonely");
    lonely->categoryId = 5;  // no event of that collection
    lonely->isSpecial = true;
    AddPicture(*all, "plain");
    EXPECT_EQ(Names(Menu::CellsBuilder::BuildCells(*root, *all, all->tabId)),
              (std::vector<std::string>{"snowman", "plain"}));
    // The event began a day ago and now ended an hour ago, so snowman has to leave the list while
    // plain stays.
    event->endDate = now.AddSeconds(-3600);
    EXPECT_EQ(Names(Menu::CellsBuilder::BuildCells(*root, *all, all->tabId)),
              (std::vector<std::string>{"plain"}));
}

TEST_F(CellsBuilderTest, TheGalleryListsEveryColouredPictureMostRecentFirst) {
    auto gallery = AddCategory(100, "my");
    gallery->isMyGallery = true;
    root->SetByNumbersModeProgressOnItem(1, "first", 100, ItemType::Free);
    root->SetByNumbersModeProgressOnItem(2, "second", 40, ItemType::Free);
    // The third record comes from free mode, so the expected order also shows that both modes feed
    // the same list by recency.
    root->SetFreeModeProgressOnItem(3, "third", 10, ItemType::Free);
    auto all = Menu::CellsBuilder::BuildCells(*root, *gallery, gallery->tabId);
    // The way to import the user's own picture comes first, then the pictures.
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(all[0].isImportEntry);
    EXPECT_EQ(all[0].tabId, gallery->tabId);
    std::vector<Menu::ImageCellModel> cells(all.begin() + 1, all.end());
    EXPECT_EQ(Names(cells), (std::vector<std::string>{"third", "second", "first"}));
    EXPECT_EQ(cells[1].progress, 40);
    EXPECT_EQ(cells[2].progress, 100);  // finished pictures stay listed
    EXPECT_EQ(cells[0].categoryId, 3);
    // The import entry takes no id: the first picture is 0 although it stands second in the full
    // list.
    EXPECT_EQ(cells[0].picId, 0);
    // None of the three was ever added to the catalogue. The gallery lists them from the saved
    // progress alone, so there is no item to point to.
    EXPECT_EQ(cells[0].xmlItem, nullptr);
    EXPECT_FALSE(cells[0].isImportEntry);
}

TEST_F(CellsBuilderTest, DownloadedPicturesJoinBuiltPagesAtTheRightPlace) {
    struct Case {
        bool notFirstLaunch;
        std::vector<std::string> expected;
    };
    // The two cases differ only in where the new picture lands: at the very front on a later run,
    // between a and the online picture web on the first.
    for (const Case& k : {Case{true, {"new", "a", "web", "b"}}, Case{false, {"a", "new", "web", "b"}}}) {
        SCOPED_TRACE(k.notFirstLaunch ? "later run" : "first run");
        // Without this the second case would add its category at index 2, and models[0] would no
        // longer stand for it.
        root->categories.clear();
        auto c = AddCategory(1, "birds");
        AddPicture(*c, "a");
        AddPicture(*c, "web")->isOnline = true;
        AddPicture(*c, "b");
        auto fresh = AddPicture(*c, "new", false);
        auto unbuilt = AddCategory(2, "fish");
        // This picture is downloaded too, but its page has no list yet. The insertion must not
        // create one, or the page would hold carp alone.
        AddPicture(*unbuilt, "carp", false)->wasDownloaded = true;

        std::vector<CategoryModel> models(2);
        models[0].items = Menu::CellsBuilder::BuildCells(*root, *c, c->tabId);
        models[0].needShowRefreshButton = true;
        // The flag is set only after the page was built, so the list held a, web and b, and the
        // new picture can only come in through the insertion.
        fresh->wasDownloaded = true;
        EXPECT_TRUE(Menu::CellsBuilder::InsertDownloadedItems(*root, models, k.notFirstLaunch));
        EXPECT_EQ(Names(*models[0].items), k.expected);
        EXPECT_FALSE(models[0].needShowRefreshButton);
        EXPECT_FALSE(models[1].items.has_value());  // picked up when first built
        EXPECT_TRUE(fresh->enabled);
        // Nothing new the second time.
        EXPECT_FALSE(Menu::CellsBuilder::InsertDownloadedItems(*root, models, k.notFirstLaunch));
    }
}

}  // namespace
