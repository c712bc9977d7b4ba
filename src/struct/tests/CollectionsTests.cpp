/*
 * Checks the JSON form of a collection root and the lookups on it. One test writes a root and
 * reads it back, and the others start from literal text. Completeness is tested last, by adding
 * finished records to the saved data that the root holds.
 */
#include <gtest/gtest.h>

#include "src/struct/Collections.h"

using namespace Vellumink::Struct;

TEST(CollectionsTest, FileWithoutCollectionsIsAnEmptyRoot) {
    auto root = Collections::FromText(R"({"apiVersion": 3})", "library.json");
    ASSERT_TRUE(root) << root.error;
    EXPECT_EQ(root.value->apiVersion, 3);
    EXPECT_TRUE(root.value->collections.empty());
    EXPECT_EQ(root.value->GetCompletedCollectionsCount(), 0);
    // An array is valid JSON but not an object, so reading it as a root fails.
    EXPECT_FALSE(Collections::FromText("[]", "library.json"));
}

TEST(CollectionsTest, FileFormRoundTripsWithFieldNamesAsKeys) {
    Collections root;
    root.apiVersion = 2;
    Collection c(4, "geometry");
    c.info.type = CollectionType::Temporary;
    c.info.leftColorStr = "#FF0000";
    c.info.tempInfo.leftFrameStr = "#00FF00";
    c.info.localizedNames.ruName = "Геометрия";
    auto item = std::make_shared<Item>("cube");
    item->categoryId = 4;
    item->offset = 0.5f;
    c.items.push_back(item);
    root.collections.push_back(c);
    std::string text = root.ToText();
    // The keys are the field names, and the collection type is written as a number, here 2 for
    // Temporary.
    for (const char* key :
         {"\"apiVersion\":2", "\"collectionId\":4", "\"collectionName\":\"geometry\"", "\"type\":2",
          "\"tempInfo\":{\"initiateDate\":\"\"", "\"localizedNames\":{\"ruName\":", "\"itemName\":\"cube\"",
          "\"offset\":0.5", "\"wasDownloaded\":false"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    }
    auto back = Collections::FromText(text, "library.json");
    ASSERT_TRUE(back);
    // Comparing the second text with the first covers the written fields that are not checked
    // singly.
    EXPECT_EQ(back.value->ToText(), text);
    const Collection* g = back.value->GetCollectionById(4);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->info.FromColor(), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(g->info.ToColor(), (Engine::Color32{255, 255, 255, 255}));  // empty text: white
    EXPECT_EQ(g->info.tempInfo.LeftFrameColor(), (Engine::Color32{0, 255, 0, 255}));
}

TEST(CollectionsTest, LookupsAndCompleteness) {
    auto root = Collections::FromText(
        R"({"collections":[{"collectionId":1,"collectionName":"a","items":[{"itemName":"x"},null,{"itemName":"y"}]},
                           {"collectionId":2,"collectionName":"empty","items":[]}]})",
        "library.json");
    ASSERT_TRUE(root);
    Collections& c = *root.value;
    // The null entry is skipped, so three entries give two items.
    EXPECT_EQ(c.GetCollectionById(1)->items.size(), 2u);
    EXPECT_EQ(c.GetCollectionName(1), "a");
    EXPECT_EQ(c.FindItem(1, "y").get(), c.GetCollectionById(1)->items[1].get());
    // An unknown collection still yields a bare item, so callers cannot tell a miss by testing for
    // null.
    auto bare = c.FindItem(77, "x");
    EXPECT_EQ(bare->itemName, "x");
    EXPECT_EQ(bare->offset, 0.0f);
    EXPECT_EQ(c.GetLastWeeklyPic(), nullptr);

    c.SetSavedData(std::make_shared<SavedData>());
    // A collection without pictures counts as complete, since nothing in it is left to finish.
    EXPECT_TRUE(c.IsComplete(2));
    EXPECT_FALSE(c.IsComplete(1));
    auto finish = [&](const char* name) {
        ColoredItem r;
        r.collectionId = 1;
        r.itemName = name;
        r.wasFinished = true;
        c.SavedData()->coloredItems.push_back(r);
    };
    finish("x");
    finish("y");
    EXPECT_TRUE(c.IsComplete(1));
    // The empty collection 2 is included in the count.
    EXPECT_EQ(c.GetCompletedCollectionsCount(), 2);
}
