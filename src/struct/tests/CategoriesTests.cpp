/*
 * Exercises the catalogue root built from tags and then filled with pictures. The helpers wrap XML
 * fragments in a root element and run them through the document readers, so parsing is part of the
 * path under test. Build comes first because it makes the categories that Fill sorts pictures
 * into. The clock is fixed for each test, which makes event windows repeatable, and the last test
 * joins the root with saved data to check session counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"

using namespace Vellumink::Struct;
using Engine::LogCapture;
using Engine::LogLevel;
using Vellumink::Utils::DateTime;

namespace {

class CategoriesTest : public ::testing::Test {
protected:
    // Now is 24 December 2026, 15:00, the instant at which one event window below starts and
    // another ends.
    void SetUp() override { DateTime::SetNowForTesting(DateTime{2026, 12, 24, 15, 0, 0}); }
    // The clock override and the current root outlive a single test, so left in place they would
    // leak into later ones.
    void TearDown() override {
        DateTime::SetNowForTesting(std::nullopt);
        Items::SetCurrent(nullptr);
    }

    static std::shared_ptr<Categories> Build(const std::string& tagsXml) {
        auto tags = ReadTagsDocument("<tags>" + tagsXml + "</tags>", "my_tags.xml");
        // EXPECT is used because a failing ASSERT returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_TRUE(tags) << tags.error;
        return Categories::BuildFromTags(tags.value);
    }
    static void Fill(Categories& root, const std::string& dataXml) {
        auto data = ReadDataDocument("<data>" + dataXml + "</data>", "my_data.xml");
        EXPECT_TRUE(data) << data.error;
        root.FillFromData(data.value);
    }
    static std::vector<std::string> Titles(const Categories& root) {
        std::vector<std::string> out;
        for (const auto& c : root.categories)
            out.push_back(c->categoryTitle + ":" + std::to_string(c->tabId));
        return out;
    }
    static std::vector<std::string> Names(const Category& c) {
        std::vector<std::string> out;
        for (const auto& i : c.items)
            out.push_back(i->itemName);
        return out;
    }
};

}  // namespace

// The window includes its start and excludes its end: with now at 15:00, startsNow is kept and
// endsNow is dropped. The past and ahead events lie outside, and broken has a start that cannot be
// read. Tabs are numbered over the categories that remain, so startsNow gets 1 and flowers 2.
TEST_F(CategoriesTest, EventCategoriesOutsideTheirWindowTakeNoTab) {
    LogCapture log;
    auto root = Build(R"(
        <tag categoryId="0">classic</tag>
        <tag categoryId="9" event="true" start_date="12/1/2026" end_date="12/20/2026">past</tag>
        <tag categoryId="8" event="true" start_date="1/1/2027 12:00:00 AM" end_date="2/1/2027">ahead</tag>
        <tag categoryId="7" event="true" start_date="12/24/2026 3:00:00 PM" end_date="12/31/2026">startsNow</tag>
        <tag categoryId="6" event="true" start_date="12/1/2026" end_date="12/24/2026 3:00 PM">endsNow</tag>
        <tag categoryId="5" event="true" start_date="soon" end_date="12/31/2026">broken</tag>
        <tag categoryId="1">flowers</tag>)");
    EXPECT_EQ(Titles(*root), (std::vector<std::string>{"classic:0", "startsNow:1", "flowers:2"}));
    EXPECT_EQ(root->CategoriesDictionary.size(), 3u);
    EXPECT_EQ(root->CategoriesDictionary.at("flowers"), 2);
    EXPECT_EQ(root->CategoriesDictionary.count("past"), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Deserialized Tags count = 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'broken'"));
    EXPECT_EQ(root->categories[1]->startDate, (DateTime{2026, 12, 24, 15, 0, 0}));
}

// The title match is case sensitive, so My is an ordinary category even with main set.
TEST_F(CategoriesTest, OnlyLowerCaseMyIsTheOwnGallery) {
    auto root =
        Build(R"(<tag categoryId="1" main="1">My</tag><tag categoryId="2">my</tag><tag>x</tag><tag>x</tag>)");
    ASSERT_EQ(root->categories.size(), 4u);
    EXPECT_FALSE(root->categories[0]->isMyGallery);
    EXPECT_TRUE(root->categories[0]->main);
    EXPECT_TRUE(root->categories[1]->isMyGallery);
    EXPECT_FALSE(root->categories[1]->isRecommendTag);
    EXPECT_EQ(root->CategoriesDictionary.at("x"), 2);  // a repeated title keeps its first tab
}

// In flowers, a and b share order 1 and keep document order, with c at 2 behind them. In animals,
// twice is listed once per matching tag, and its -1 does not carry it ahead of c at 0.
TEST_F(CategoriesTest, PicturesAreSortedStablyByTheirOrderInEachCategory) {
    auto root =
        Build(R"(<tag categoryId="1">flowers</tag><tag categoryId="2">animals</tag><tag>flowers</tag>)");
    LogCapture log;
    Fill(*root, R"(
        <picture name="c" category="1"><tags><tag name="flowers" order="2"/><tag name="animals" order="0"/></tags></picture>
        <picture name="a" category="1"><tags><tag name="flowers" order="1"/></tags></picture>
        <picture name="b" category="1"><tags><tag name="flowers" order="1"/></tags></picture>
        <picture name="twice" category="2"><tags><tag name="animals" order="5"/><tag name="animals" order="-1"/></tags></picture>
        <picture name="nowhere" category="2"><tags><tag name="birds" order="0"/></tags></picture>
        <picture name="untagged" category="2"/>
        <picture name="Flowers" category="1"><tags><tag name="Flowers" order="0"/></tags></picture>)");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Deserialized Items count = 7"));
    // Pictures that match no category, such as nowhere, untagged and the capitalised Flowers, are
    // still in the full list.
    EXPECT_EQ(root->allItems.size(), 7u);
    EXPECT_EQ(Names(*root->categories[0]), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Names(*root->categories[1]), (std::vector<std::string>{"c", "twice", "twice"}));
    EXPECT_TRUE(root->categories[2]->items.empty());  // the repeated title lists nothing
    // Shared, not copied.
    EXPECT_EQ(root->categories[0]->items[0].get(), root->allItems[1].get());
}

TEST_F(CategoriesTest, Lookups) {
    auto root = Build(R"(<tag categoryId="1">flowers</tag><tag categoryId="2">animals</tag>)");
    Fill(*root, R"(
        <picture name="rose" category="1" type="Free"/>
        <picture name="tulip" category="1" type="Coins" price="10"/>
        <picture name="lily" category="1" type="Coins"/>
        <picture name="cat" category="2" type="Ads"/>)");
    EXPECT_EQ(root->GetCollectionName(2), "animals");
    EXPECT_EQ(root->GetCollectionName(42), "");
    EXPECT_EQ(root->GetCategoryById(1)->categoryTitle, "flowers");
    EXPECT_EQ(root->GetCategoryById(3), nullptr);
    EXPECT_EQ(root->GetCountItems(1, ItemType::Coins), 2);
    EXPECT_EQ(root->GetCountItems(2, ItemType::Free), 0);
    EXPECT_EQ(root->GetCompletedCollectionsCount(), 0);

    auto found = root->FindItem(1, "rose");
    EXPECT_EQ(found.get(), root->allItems[0].get());
    // A name that differs in case finds nothing, and the answer is a new item carrying the
    // requested name, not null. It is not added to the catalogue, whose size stays at 4.
    auto bare = root->FindItem(1, "Rose");
    EXPECT_NE(bare.get(), root->allItems[0].get());
    EXPECT_EQ(bare->itemName, "Rose");
    EXPECT_EQ(bare->typeStr, "");
    EXPECT_EQ(root->allItems.size(), 4u);

    // Of the Coins pictures tulip and lily, the earlier one is returned; a catalogue with no Coins
    // picture gives null.
    ASSERT_NE(root->GetLastWeeklyPic(), nullptr);
    EXPECT_EQ(root->GetLastWeeklyPic()->itemName, "tulip");
    auto noCoins = Build(R"(<tag categoryId="1">flowers</tag>)");
    Fill(*noCoins, R"(<picture name="rose" category="1"/>)");
    EXPECT_EQ(noCoins->GetLastWeeklyPic(), nullptr);
}

// The total of 3 comes from a, b and c; d is left out as Coins, and e because collection 6 is not
// counted. Of the finished records a and c count, which gives 2.
TEST_F(CategoriesTest, SessionCountsLeaveOutCoinsAndOtherCollections) {
    auto root = Build(R"(<tag categoryId="0">classic</tag>)");
    Fill(*root, R"(
        <picture name="a" category="0" type="Free"/><picture name="b" category="0" type="Ads"/>
        <picture name="c" category="5" type="BySubscription"/><picture name="d" category="0" type="Coins"/>
        <picture name="e" category="6" type="Free"/>)");
    auto saved = std::make_shared<SavedData>();
    auto finished = [&](int id, const char* name, ItemType type) {
        ColoredItem r;
        r.collectionId = id;
        r.itemName = name;
        r.itemType = type;
        r.wasFinished = true;
        saved->coloredItems.push_back(r);
    };
    finished(0, "a", ItemType::Free);
    finished(0, "d", ItemType::Coins);
    finished(6, "e", ItemType::Free);
    finished(5, "c", ItemType::BySubscription);
    root->SetSavedData(saved);
    // The counters reach the catalogue and its saved data through the current root, so it must be
    // set before they are read.
    Items::SetCurrent(root);
    EXPECT_EQ(GameSessionData::allItems(), 3);
    EXPECT_EQ(GameSessionData::doneItems(), 2);
    EXPECT_EQ(GameSessionData::_itemsCounterClassic.adsAll(), 1);
    EXPECT_EQ(GameSessionData::_itemsCounterClassic.allFinished(), 1);
}
