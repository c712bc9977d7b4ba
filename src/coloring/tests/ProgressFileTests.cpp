/*
 * Tests how coloring progress is kept on disk: one file per picture in a folder per collection,
 * written by ByNumbersData or directly and read back as a record. Loading gives either a whole
 * record of the current version or nothing, with the reason in the log. The later tests break a
 * save half-way, first by failing single write steps and then by killing the saving process, and
 * expect a complete earlier or later record. Paths go through the data folder, which has to be set
 * before the tests run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ByNumbersProgressFile.h"
#include "src/coloring/tests/TestPictures.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

using namespace Test;
namespace fs = std::filesystem;

fs::path DataPath(const std::string& rel) {
    return Engine::DataFolder::Path(rel);
}

// Picture names become file names, so an empty name, a dot name or one with either kind of slash
// is refused in Path, and Save refuses it too.
TEST(ProgressFile, LivesInTheCollectionFolderAndRefusesEscapingNames) {
    EXPECT_EQ(*ByNumbersProgressFile::Path(12, "rose"), DataPath("12") / "rose.txt");
    EXPECT_EQ(*ByNumbersProgressFile::FreeModePath(12, "rose"), DataPath("12") / "rose_free.txt");
    Engine::LogCapture log;
    for (const char* bad : {"", ".", "..", "../cdata", "a/b", "a\\b"}) {
        EXPECT_FALSE(ByNumbersProgressFile::Path(1, bad)) << bad;
        EXPECT_FALSE(ByNumbersProgressFile::Save(1, bad, ByNumbersPreservationData(2, 1))) << bad;
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refused picture name '../cdata'"));
}

TEST(ProgressFile, SaveAndRestoreContinuesWhereTheUserLeft) {
    auto pic = SquaresPicture({{0, 0, 1, Red}, {2, 0, 1, Red}, {4, 0, 1, Green}});
    {
        ByNumbersData data(pic.layers, ColorsInfo::ForCount(2), 2, std::nullopt);
        EXPECT_EQ(data.SaveCurrentData(12, "rose"), 0);  // fresh record: 0, all false
        auto fresh = ParseByNumbersPreservationData(Vk::Test::ReadText(DataPath("12/rose.txt")), "t");
        ASSERT_TRUE(fresh);
        EXPECT_EQ(fresh.value.layersState, (std::vector<bool>{false, false, false}));
        data.SetColorById(0);
        ASSERT_TRUE(data.DoColorLayerId(0, {0.5f, 0.5f}));
        ASSERT_TRUE(data.DoColorLayerId(1, {2.5f, 0.5f}));
        // Two of three squares are 66.67 %, cut down to 66. The squares are equal in size, so
        // counting regions and weighing areas give the same share.
        EXPECT_EQ(data.SaveCurrentData(12, "rose"), 66);
    }
    auto loaded = ByNumbersProgressFile::Load(12, "rose");
    ASSERT_TRUE(loaded);
    ByNumbersData again(pic.layers, ColorsInfo::ForCount(2), 2, loaded);
    // Both red layers came back coloured, which leaves nothing for colour 0.
    EXPECT_EQ(again.GetFirstAvailableColorId(), 1);
    again.SetColorById(1);
    ASSERT_TRUE(again.DoColorLayerId(2, {4.5f, 0.5f}));
    // Tap numbers go on after the restored ones, 0 and 1, so a later replay keeps the order across
    // restarts.
    EXPECT_EQ(again.PreservationData().tapId, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(again.PreservationData().tapPosition[1], Engine::Vec2(2.5f, 0.5f));
    EXPECT_EQ(again.SaveCurrentData(12, "rose"), 100);

    ByNumbersProgressFile::Delete(12, "rose");
    EXPECT_FALSE(Engine::Files::Exists(DataPath("12/rose.txt")));
    EXPECT_FALSE(ByNumbersProgressFile::Load(12, "rose"));
}

TEST(ProgressFile, OtherVersionsAndDamagedFilesOpenEmpty) {
    struct Case {
        const char* what;
        std::string text;
        const char* log;
    };
    // A missing version reads as 0 and is refused like any other version than 2. The binary text
    // is given its length because it begins with a zero byte, where a plain C string would end.
    const Case cases[] = {
        {"version 1", R"({"tapId":[0],"tapPosition":[{"x":0,"y":0}],"apiVersion":1,"layersState":[true]})",
         "format version 1 ignored"},
        {"no version", R"({"layersState":[true]})", "format version 0 ignored"},
        {"truncated", R"({"tapId":[0],"tapPosition":[{"x":0,"y")", "not a JSON text"},
        {"empty", "", "not a JSON text"},
        {"binary", std::string("\x00\xff\x13", 3), "not a JSON text"},
        {"array", "[true]", "expected a JSON object"},
    };
    for (const auto& c : cases) {
        // The test writes the file itself, so it also has to create the folder.
        Engine::Files::CreateFolder(DataPath("3"));
        Vk::Test::WriteText(DataPath("3/p.txt"), c.text);
        Engine::LogCapture log;
        EXPECT_FALSE(ByNumbersProgressFile::Load(3, "p")) << c.what;
        EXPECT_TRUE(log.Contains(c.log)) << c.what;
        EXPECT_TRUE(log.Contains("3/p.txt")) << c.what;
    }
    // The next save overwrites the file with the current version.
    ByNumbersPreservationData rec(2, 1);
    rec.MarkAsColored(0, {1, 1}, -1);
    ASSERT_TRUE(ByNumbersProgressFile::Save(3, "p", rec));
    auto loaded = ByNumbersProgressFile::Load(3, "p");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->apiVersion, 2);
}

TEST(ProgressFile, FailedWriteKeepsThePreviousRecord) {
    ByNumbersPreservationData before(2, 2);
    before.MarkAsColored(0, {1, 1}, -1);
    ASSERT_TRUE(ByNumbersProgressFile::Save(5, "q", before));
    for (auto failing : {Engine::WriteStep::Open, Engine::WriteStep::Write, Engine::WriteStep::Flush,
                         Engine::WriteStep::Rename}) {
        // The hook is asked before each write step, and false makes that step fail. Going through
        // all four shows that the old file survives whether the failure comes at the start or at
        // the final rename.
        Engine::Files::SetFaultHookForTesting([failing](Engine::WriteStep s) { return s != failing; });
        ByNumbersPreservationData after(2, 2);
        after.MarkAsColored(1, {2, 2}, -1);
        Engine::LogCapture log;
        EXPECT_FALSE(ByNumbersProgressFile::Save(5, "q", after));
        // The hook is shared by the whole process; left in place, it would break later saves too.
        Engine::Files::SetFaultHookForTesting({});
        auto loaded = ByNumbersProgressFile::Load(5, "q");
        ASSERT_TRUE(loaded);
        // The old record has layer 0 coloured and the new one layer 1, so a mix-up would be seen.
        EXPECT_EQ(loaded->layersState, before.layersState);
    }
}

// Kills a child process at random moments while it saves two alternating records: the file
// read afterwards is always one of them, whole.
TEST(ProgressFile, KillingTheAppDuringSavesLeavesAWholeRecord) {
    const int layers = 3000;  // a mandala-sized record, so a write takes a while
    ByNumbersPreservationData a(2, layers), b(2, layers);
    // Record a colours the even layers and b the odd ones, so a file mixed from both would match
    // neither.
    for (int i = 0; i < layers; i += 2)
        a.MarkAsColored(i, {i * 0.5f, 1}, -1);
    for (int i = 1; i < layers; i += 2)
        b.MarkAsColored(i, {i * 0.25f, 2}, -1);
    // There must be a whole file before the first kill, since the child may die before its first
    // save is complete.
    ASSERT_TRUE(ByNumbersProgressFile::Save(7, "m", a));

    // The fixed seed repeats the same delays of 0 to 4 ms, though where a kill lands in a save
    // still depends on the machine.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> micros(0, 4000);
    for (int round = 0; round < 12; ++round) {
        // The pipe tells the parent that the child is running; otherwise a short delay could end
        // before the first save began.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            char go = 1;
            [[maybe_unused]] auto w = ::write(ready[1], &go, 1);
            // The loop has no end, so the child never returns into the test framework and leaves
            // only by the kill. It starts with b, which replaces the a saved above.
            for (int i = 0;; ++i)
                ByNumbersProgressFile::Save(7, "m", (i % 2) ? a : b);
        }
        ::close(ready[1]);
        char go = 0;
        // Blocks until the child has sent its byte, so the random delay counts from there.
        [[maybe_unused]] auto r = ::read(ready[0], &go, 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(micros(rng)));
        ::kill(child, SIGKILL);
        // The child is waited for before the file is read, so no save can still be running.
        int status = 0;
        ::waitpid(child, &status, 0);

        auto loaded = ByNumbersProgressFile::Load(7, "m");
        ASSERT_TRUE(loaded) << "round " << round;
        EXPECT_TRUE(loaded->layersState == a.layersState || loaded->layersState == b.layersState);
        EXPECT_TRUE(loaded->tapId == a.tapId || loaded->tapId == b.tapId);
    }
}

TEST(ProgressFile, SliderValueComesFromThePreferenceStore) {
    // With nothing stored yet, the slider is in the middle.
    EXPECT_FLOAT_EQ(ColoringProgress::StoredSliderValue(), 0.5f);
    // The areas are 9 and 1, so the small square is a tenth by area but half by count, which tells
    // the two measures apart.
    auto pic = SquaresPicture({{0, 0, 3, Red}, {5, 0, 1, Red}});
    {
        ByNumbersData data(pic.layers, ColorsInfo::ForCount(1), 2, std::nullopt);
        data.Progress().SetSliderValue(1.0f);
    }
    EXPECT_FLOAT_EQ(Engine::Preferences::Shared().GetFloat("SliderVal"), 1.0f);
    // This object is given no slider value, so it has to pick up the 1 stored by the one before.
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(1), 2, std::nullopt);
    ASSERT_TRUE(data.DoColorLayerId(1, {}));
    EXPECT_NEAR(data.currentProgress(), 0.1f, 1e-6f);  // area only: 1 of 10
}

}  // namespace
}  // namespace Vellumink::Coloring
