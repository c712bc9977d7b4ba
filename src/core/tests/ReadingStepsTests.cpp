// The three reading steps: their order (tags before data, each event before its flag), the
// waits for downloads, the cached, shipped and damaged copies, and the configuration file.
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "src/core/tests/CoreTestSupport.h"

namespace Vellumink::Core::Test {
namespace {

using Struct::GameSessionData;

// Runs the game manager's reading of tags, data and configuration against files in the fixture's
// folder, then checks the events, flags, catalogue and log lines that result. A test puts its
// download flags and files in place before the call that reads them, LoadLocalItemsData or
// ReloadCatalogue, and uses Step to let the reading go on. Listeners turn the events into strings
// in order, so one vector comparison covers sequence and flag timing. The flags are static members
// of GameSessionData, not part of the manager.
const char* CachedTags = R"(<tags><tag en="Cached" categoryId="4">cached</tag></tags>)";
const char* CachedData = R"(<data>
  <picture name="kite" category="4" type="Free"><tags><tag name="cached" order="1"/></tags></picture>
</data>)";

struct ReadingSteps : ControllerFixture, ::testing::Test {
    std::vector<std::string> order;

    ReadingSteps() {
        // Each event notes whether its flag was already set when it was raised.
        gm->onTagsDeserialized.Add(
            [this] { order.push_back(GameSessionData::wasTagsDeserialised ? "tags(flag set)" : "tags"); });
        // One data event adds two entries: its own name, then whether the catalogue was already
        // filled. A listener may therefore rely on itemsData while it handles the event.
        gm->onDataDeserialized.Add([this] {
            order.push_back(GameSessionData::wasDataDeserialised ? "data(flag set)" : "data");
            order.push_back(gm->itemsData && !gm->itemsData->allItems.empty() ? "items" : "no items");
        });
        gm->onConfigDeserialized.Add([this] {
            order.push_back(GameSessionData::wasConfigsDeserialised ? "configs(flag set)" : "configs");
        });
    }
};

TEST_F(ReadingSteps, OfflineFirstStartReadsTheShippedDocumentsInOrderAndWritesNothing) {
    Engine::LogCapture log;
    NoDownloads();
    gm->LoadLocalItemsData();
    Step();
    // Comparing the whole vector also catches an event raised twice, or a flag set too early,
    // which would read "tags(flag set)".
    EXPECT_EQ(order, (std::vector<std::string>{"tags", "data", "items", "configs"}));
    EXPECT_TRUE(GameSessionData::wasTagsDeserialised);
    EXPECT_TRUE(GameSessionData::wasDataDeserialised);
    EXPECT_TRUE(GameSessionData::wasConfigsDeserialised);
    ASSERT_NE(gm->itemsData, nullptr);
    // More than one category tells the shipped catalogue from a small stand-alone document such as
    // CachedData, which has one.
    EXPECT_GT(gm->itemsData->categories.size(), 1u);
    EXPECT_EQ(Struct::Items::Current(), gm->itemsData);
    EXPECT_NE(gm->itemsData->SavedData(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "JSON Configs not found! Path: "));
    // Falling back to the shipped documents must not leave copies in the data folder, or a later
    // start would find them there as cached ones.
    for (const char* name : {"my_tags.xml", "my_data.xml", "my_configs.json", "cdata.cd"})
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / name)) << name;
}

TEST_F(ReadingSteps, TheDataStepWaitsForTheTagsStepOfItsPass) {
    // Data and configuration are downloaded; the tags download is still under way.
    GameSessionData::wasXmlDataFileDownloaded = true;
    GameSessionData::isXmlDataFileDownloading = false;
    GameSessionData::wasJsonConfigsFileDownloaded = true;
    GameSessionData::isJsonConfigsFileDownloading = false;
    // The 7 comes back at the end through GetAppVersionOnMarket, which proves that this file was
    // the one read.
    Vk::Test::WriteText(dir / "data/my_configs.json", R"({"version": {"google": 7}})");
    gm->LoadLocalItemsData();
    // The configuration is read at once, in the same frame; data waits for tags.
    EXPECT_EQ(order, (std::vector<std::string>{"configs"}));
    // Extra frames change nothing: the wait ends with the tags download, not after some number of
    // steps.
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"configs"}));
    // Clearing the in-progress flag is enough to release the tags step, and the data step follows
    // it within two frames.
    GameSessionData::isXmlTagsFileDownloading = false;
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"configs", "tags", "data", "items"}));
    EXPECT_EQ(gm->config().GetAppVersionOnMarket(), 7);
}

TEST_F(ReadingSteps, AReturnToTheMenuRebuildsTheCatalogueFromTheCacheWithFreshFlags) {
    NoDownloads();
    gm->LoadLocalItemsData();
    Step();
    auto first = gm->itemsData;
    // Marks the old items, so that an item carried over into the new catalogue would show up in
    // the last check.
    for (auto& item : first->allItems)
        item->enabled = true;
    // Written only after the first load, so that the first catalogue cannot come from these files.
    Vk::Test::WriteText(dir / "data/my_tags.xml", CachedTags);
    Vk::Test::WriteText(dir / "data/my_data.xml", CachedData);

    gm->ReloadCatalogue();  // no loader: the steps run straight away
    Step();
    ASSERT_NE(gm->itemsData, first);
    // ASSERT rather than EXPECT, because the next line indexes the first element.
    ASSERT_EQ(gm->itemsData->categories.size(), 1u);
    EXPECT_EQ(gm->itemsData->categories[0]->categoryTitle, "cached");
    ASSERT_EQ(gm->itemsData->allItems.size(), 1u);
    const auto& kite = gm->itemsData->allItems[0];
    EXPECT_FALSE(kite->enabled || kite->isDownloading || kite->wasDownloaded);
}

TEST_F(ReadingSteps, ADamagedCachedCopyFallsBackToTheShippedOne) {
    Engine::LogCapture log;
    // Two kinds of damage: this text breaks off inside a tag, while the data file below is well
    // formed but has the wrong root element.
    Vk::Test::WriteText(dir / "data/my_tags.xml", "<tags><tag en=");
    Vk::Test::WriteText(dir / "data/my_data.xml", "<html>captive portal</html>");
    NoDownloads();
    gm->LoadLocalItemsData();
    Step();
    EXPECT_TRUE(GameSessionData::wasDataDeserialised);
    EXPECT_GT(gm->itemsData->categories.size(), 1u);
    EXPECT_GT(gm->itemsData->allItems.size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Load Tags xml - "));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Load Data xml - "));
}

TEST_F(ReadingSteps, TheSavedDataIsReadWithTheDataStep) {
    Struct::SavedData saved;
    Struct::ColoredItem record;
    // Collection id and item name together identify the record; the lookup at the end passes the
    // same pair, 0 and "1_color", and expects 40.
    record.collectionId = 0;
    record.itemName = "1_color";
    record.byNumbersProgress = 40;
    saved.coloredItems.push_back(record);
    ASSERT_TRUE(saved.Save(dir / "data/cdata.cd"));
    NoDownloads();
    gm->LoadLocalItemsData();
    Step();
    EXPECT_EQ(gm->itemsData->GetByNumbersModeItemProgress(0, "1_color"), 40);
}

}  // namespace
}  // namespace Vellumink::Core::Test
