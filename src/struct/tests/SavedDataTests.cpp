/*
 * Checks the saved progress both in memory and as the text of cdata.cd, inside a temporary folder
 * made for the test. Changes go in through Categories, which updates the SavedData record it was
 * given and writes the file. A restart is imitated by loading the file again and, where queries
 * matter, handing the result to a new Categories. Failing disks are imitated with fault hooks on
 * the file layer, which are cleared again before the test goes on to write normally.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::Struct;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class SavedDataTest : public ::testing::Test {
protected:
    // The data folder must point at the temporary directory before the load. No file exists there
    // yet, so root starts with an empty record, and handing over this first record writes nothing.
    void SetUp() override {
        Engine::DataFolder::Set(dir.Path());
        GameSessionData::ResetForTesting();
        root = std::make_shared<Categories>();
        root->SetSavedData(SavedData::Load(File()));
    }
    // The session state and the data folder are global, so they are put back here, while dir still
    // exists; the fixture's members are destroyed only after TearDown.
    void TearDown() override {
        GameSessionData::ResetForTesting();
        Engine::DataFolder::Reset();
    }
    std::filesystem::path File() const { return dir / "cdata.cd"; }
    std::string Text() const { return Vk::Test::ReadText(File()); }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const auto& r : root->SavedData()->coloredItems)
            out.push_back(r.itemName);
        return out;
    }

    Vk::Test::TempDir dir;
    std::shared_ptr<Categories> root;
};

}  // namespace

// Queries on unknown items answer false or 0 and must not create the file as a side effect. The
// first setter is what brings cdata.cd into being.
TEST_F(SavedDataTest, FirstStartAnswersNothingAndWritesNothing) {
    EXPECT_FALSE(root->HasFreeMode(0, "a", ItemType::Free));
    EXPECT_FALSE(root->HasUnlockedItem(0, "a", ItemType::Free));
    EXPECT_FALSE(root->HasInfoShowedItem(0, "a", ItemType::Free));
    EXPECT_FALSE(root->IsByNumbersModeItemWasStarted(0, "a"));
    EXPECT_EQ(root->GetStartedItemsCount(), 0);
    EXPECT_EQ(root->GetFinishedItemsCount(), 0);
    EXPECT_EQ(root->GetByNumbersModeItemProgress(0, "a"), 0);
    EXPECT_FALSE(Engine::Files::Exists(File()));
    root->SetByNumbersModeProgressOnItem(0, "a", 10, ItemType::Free);
    EXPECT_TRUE(Engine::Files::Exists(File()));
}

// Compares the whole text, so key order, spacing and the numeric form of the enums are all part of
// the file format. Free-mode progress stores lastColoringMode 2 without setting hasFreeMode, and
// unlocking goes into a separate list, leaving the coloured record alone.
TEST_F(SavedDataTest, FileIsOneLineWithTheKeysInOrder) {
    root->SetFreeModeProgressOnItem(3, "owl", 40, ItemType::Ads);
    root->SetUnlockedItem(3, "owl", ItemType::Ads);
    EXPECT_EQ(Text(),
              R"({"coloredItems":[{"collectionId":3,"itemName":"owl","itemType":1,"byNumbersProgress":0,)"
              R"("freeModeProgress":40,"lastColoringMode":2,"wasFinished":false,"wasInfoShowed":false,)"
              R"("hasFreeMode":false}],"unlockedItems":[{"collectionId":3,"itemName":"owl","itemType":1}],)"
              R"("lastReceivedDate":""})");
}

// A record is found by collection id and exact name. Any of the changes made here puts its record
// last, so the list runs from the least to the most recently changed.
TEST_F(SavedDataTest, ChangedRecordsMoveToTheEnd) {
    root->SetByNumbersModeProgressOnItem(0, "a", 10, ItemType::Free);
    root->SetByNumbersModeProgressOnItem(0, "b", 20, ItemType::Free);
    root->SetItemWasFinished(1, "c", ItemType::Free);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c"}));
    // The type passed in matters only when the record is created: "a" was made as Free and stays
    // Free although Coins is given here.
    root->SetByNumbersModeProgressOnItem(0, "a", 30, ItemType::Coins);  // another type: same record
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "c", "a"}));
    const ColoredItem* a = root->SavedData()->GetColoredItem(0, "a");
    EXPECT_EQ(a->byNumbersProgress, 30);
    EXPECT_EQ(a->itemType, ItemType::Free);
    EXPECT_EQ(a->lastColoringMode, ColoringMode::ByNumbers);
    root->SetItemFreeModeUnlocked(0, "b", ItemType::Free);
    // "b" has just moved behind "a", and "A" matches no record, so a new one is appended: c, a, b,
    // A.
    root->SetItemInfoWasShowed(0, "A", ItemType::Free);  // names match exactly
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a", "b", "A"}));
    EXPECT_TRUE(root->HasFreeMode(0, "b", ItemType::Ads));
    EXPECT_TRUE(root->HasInfoShowedItem(0, "A", ItemType::Free));
    EXPECT_FALSE(root->HasInfoShowedItem(0, "a", ItemType::Free));
    EXPECT_EQ(root->GetCompletedItemsCount(1), 1);
    EXPECT_EQ(root->GetFinishedItemsCount(), 1);
    EXPECT_EQ(root->SavedData()->GetFinishedItems().size(), 1u);

    // What was written is what is read.
    auto reread = SavedData::Load(File());
    // Comparing the JSON text of both objects covers every field that is written, without listing
    // them one by one.
    EXPECT_EQ(Engine::Json::ToText(*reread), Engine::Json::ToText(*root->SavedData()));
}

// A refresh zeroes both progress values but leaves free mode unlocked and the last mode as Free.
// It also counts as a change, so "a" moves behind "b".
TEST_F(SavedDataTest, RefreshClearsProgressAndAlwaysWrites) {
    root->SetByNumbersModeProgressOnItem(0, "a", 50, ItemType::Free);
    root->SetFreeModeProgressOnItem(0, "a", 20, ItemType::Free);
    root->SetItemFreeModeUnlocked(0, "a", ItemType::Free);
    root->SetByNumbersModeProgressOnItem(0, "b", 5, ItemType::Free);
    root->RefreshColoredItem(0, "a");
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
    const ColoredItem* a = root->SavedData()->GetColoredItem(0, "a");
    EXPECT_EQ(a->byNumbersProgress, 0);
    EXPECT_EQ(a->freeModeProgress, 0);
    EXPECT_TRUE(a->hasFreeMode);
    EXPECT_EQ(a->lastColoringMode, ColoringMode::Free);

    // With the file removed, its return proves that a write took place, even though no record
    // matches collection 9 and "none".
    std::filesystem::remove(File());
    root->RefreshColoredItem(9, "none");
    EXPECT_TRUE(Engine::Files::Exists(File()));
}

// Unlocking appends without looking for an earlier entry, so the same item twice gives two
// entries. Lookups compare the collection and the exact name but not the type, and an unlocked
// item does not count as started.
TEST_F(SavedDataTest, UnlockedEntriesRepeatAndIgnoreType) {
    root->SetUnlockedItem(2, "cat", ItemType::Coins);
    root->SetUnlockedItem(2, "cat", ItemType::Free);
    EXPECT_EQ(root->SavedData()->unlockedItems.size(), 2u);
    EXPECT_TRUE(root->HasUnlockedItem(2, "cat", ItemType::Ads));
    EXPECT_FALSE(root->HasUnlockedItem(2, "Cat", ItemType::Coins));
    EXPECT_EQ(root->GetStartedItemsCount(), 0);
}

TEST_F(SavedDataTest, FinishedIsUnknownUntilTheDataDocumentIsRead) {
    Vk::Test::WriteText(File(),
                        R"({"coloredItems":[{"collectionId":1,"itemName":"rose","wasFinished":true}]})");
    root = std::make_shared<Categories>();
    root->SetSavedData(SavedData::Load(File()));
    // The record already says wasFinished, but the answer stays false until the session flag
    // wasDataDeserialised is set.
    EXPECT_FALSE(root->HasFinishedItem(1, "rose", ItemType::Free));
    GameSessionData::wasDataDeserialised = true;
    EXPECT_TRUE(root->HasFinishedItem(1, "rose", ItemType::Free));
    // Missing keys took the defaults of a new record.
    const ColoredItem* r = root->SavedData()->GetColoredItem(1, "rose");
    EXPECT_EQ(r->lastColoringMode, ColoringMode::None);
    EXPECT_EQ(r->itemType, ItemType::Free);
}

// Whatever the file holds, Load returns a usable object and puts the original text into
// cdata.cd.unreadable. In the "one bad record" case the list survives: the good entry and the bad
// one each take a place, hence 2 records.
TEST_F(SavedDataTest, UnreadableFileIsKeptBesideAndTheLoadStartsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t records;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"truncated", R"({"coloredItems":[{"collectionId":1,"itemName":"ro)", 0},
        {"array", "[1,2,3]", 0},
        {"wrong kind of list", R"({"coloredItems":{"a":1},"unlockedItems":[]})", 0},
        {"one bad record", R"({"coloredItems":[{"itemName":"ok"},"bad"]})", 2},
        {"a number no double holds", R"({"coloredItems":[],"x":1e400})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the copy left by the previous case, so that the checks below cannot pass on an
        // old one.
        std::filesystem::remove(dir / "cdata.cd.unreadable");
        Vk::Test::WriteText(File(), c.text);
        LogCapture log;
        auto data = SavedData::Load(File());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->coloredItems.size(), c.records);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cdata.cd.unreadable"));
        EXPECT_EQ(Vk::Test::ReadText(dir / "cdata.cd.unreadable"), c.text);
        // The next write replaces cdata.cd; the copy stays.
        root = std::make_shared<Categories>();
        root->SetSavedData(data);
        // Any change will do here; it forces a write over the damaged cdata.cd.
        root->SetUnlockedItem(0, "x", ItemType::Free);
        EXPECT_EQ(Vk::Test::ReadText(dir / "cdata.cd.unreadable"), c.text);
        EXPECT_NE(Text(), c.text);
    }
}

// While the damaged text has no copy, cdata.cd is its sole holder, so changes must not overwrite
// it. The test fails the copy, makes a change, then lifts the failure and makes another.
TEST_F(SavedDataTest, DamagedFileStaysUntilItsCopyIsReallyOnDisk) {
    const std::string broken = R"({"coloredItems":[{"collectionId":1,"itemName":"ro)";
    Vk::Test::WriteText(File(), broken);
    // A hook that returns false makes that step fail. Only paths ending in .unreadable are hit, so
    // cdata.cd itself could still be written and its staying unchanged is a decision, not a disk
    // error.
    auto onlyTheCopyFails = [](Engine::WriteStep, const std::filesystem::path& target) {
        return target.extension() != ".unreadable";
    };
    LogCapture log;
    // Set before Load, because the load itself makes the first attempt at the copy.
    Engine::Files::SetTargetFaultHookForTesting(onlyTheCopyFails);
    auto data = SavedData::Load(File());
    EXPECT_FALSE(log.Contains("kept it as"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no copy of it could be kept"));
    root = std::make_shared<Categories>();
    root->SetSavedData(data);
    root->SetUnlockedItem(0, "x", ItemType::Free);
    // Clearing this hook lifts the one set by target as well, since the copy succeeds further
    // down.
    Engine::Files::SetFaultHookForTesting({});
    EXPECT_EQ(Text(), broken);
    EXPECT_FALSE(Engine::Files::Exists(dir / "cdata.cd.unreadable"));
    // The copy lands with the next change, and only then is the file replaced.
    root->SetUnlockedItem(0, "y", ItemType::Free);
    EXPECT_EQ(Vk::Test::ReadText(dir / "cdata.cd.unreadable"), broken);
    EXPECT_NE(Text().find("\"y\""), std::string::npos);
}

// SetUp already gave root its first record, so handing it another is a change and is written at
// once. A first record is taken as what was loaded and is not written; otherwise the empty one
// given to fresh would wipe the "x".
TEST_F(SavedDataTest, ReplacingTheRecordWritesIt) {
    auto other = std::make_shared<SavedData>();
    other->lastReceivedDate = "x";
    root->SetSavedData(other);
    EXPECT_NE(Text().find("\"lastReceivedDate\":\"x\""), std::string::npos);
    auto fresh = std::make_shared<Categories>();
    fresh->SetSavedData(std::make_shared<SavedData>());  // first record: not written
    EXPECT_NE(Text().find("\"x\""), std::string::npos);
}

TEST_F(SavedDataTest, AFailedWriteKeepsThePreviousFile) {
    root->SetByNumbersModeProgressOnItem(0, "a", 10, ItemType::Free);
    const std::string before = Text();
    LogCapture log;
    // Fails just the Write step, so the save with 99 breaks off and the file must still hold the
    // text with 10.
    Engine::Files::SetFaultHookForTesting([](Engine::WriteStep s) { return s != Engine::WriteStep::Write; });
    root->SetByNumbersModeProgressOnItem(0, "a", 99, ItemType::Free);
    Engine::Files::SetFaultHookForTesting({});
    EXPECT_EQ(Text(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cdata.cd"));
}

TEST_F(SavedDataTest, OperationsBeforeLoadingAreIgnored) {
    // This Categories never gets a record, so the setter has nothing to change: it logs a warning
    // and drops the call. SetUp wrote nothing either, so the missing file proves that no write
    // happened.
    auto empty = std::make_shared<Categories>();
    LogCapture log;
    empty->SetUnlockedItem(0, "a", ItemType::Free);
    EXPECT_FALSE(empty->HasUnlockedItem(0, "a", ItemType::Free));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "before the saved data was loaded"));
    EXPECT_FALSE(Engine::Files::Exists(File()));
}
