/*
 * Checks a store of typed values kept in one JSON file, which is read when the store is opened and
 * saved again on each real change. To see what reached the disk, the tests open a second store on
 * the same path. Content that cannot be parsed is first copied to a file with ".unreadable" added
 * to its name, and only then may a change replace it. When a save fails, the new value stays in
 * memory and the old file stays on disk. The fault hooks and the data folder outlive a test, so
 * they are cleared by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

TEST(PreferencesTest, AbsentKeysGiveTheDefaultsAndWriteNothing) {
    Vk::Test::TempDir dir;
    Preferences p(dir / "prefs.json");
    EXPECT_EQ(p.GetInt("SoundKey", 1), 1);
    EXPECT_EQ(p.GetInt("CoinsKey"), 0);
    EXPECT_FLOAT_EQ(p.GetFloat("BannerSizeKey", 130.0f), 130.0f);
    EXPECT_EQ(p.GetString("PlayerName", "guest"), "guest");
    EXPECT_FALSE(p.HasKey("SoundKey"));
    // Deleting a key that is not held is no change, so it must not create the file.
    p.DeleteKey("SoundKey");
    EXPECT_FALSE(Files::Exists(dir / "prefs.json"));
}

TEST(PreferencesTest, ValuesSurviveReopening) {
    Vk::Test::TempDir dir;
    {
        Preferences p(dir / "prefs.json");
        // Close to the largest int. A float would round it to 2147483648, so this shows that
        // integers do not pass through one.
        p.SetInt("SessionIdKey", 2147483645);
        p.SetInt("BoostersKey", -1);
        p.SetFloat("SliderVal", 0.1f);
        p.SetFloat("Whole", 3.0f);
        p.SetString("PlayerName", "Zoë \"quoted\"");
        p.SetString("Empty", "");
    }
    Preferences again(dir / "prefs.json");
    EXPECT_EQ(again.GetInt("SessionIdKey"), 2147483645);
    EXPECT_EQ(again.GetInt("BoostersKey", 7), -1);
    EXPECT_EQ(again.GetFloat("SliderVal"), 0.1f);
    EXPECT_EQ(again.GetFloat("Whole"), 3.0f);
    EXPECT_EQ(again.GetString("PlayerName"), "Zoë \"quoted\"");
    EXPECT_TRUE(again.HasKey("Empty"));
    // A key holds one kind: asking for another kind gives the default.
    EXPECT_EQ(again.GetInt("SliderVal", 9), 9);
    EXPECT_EQ(again.GetFloat("PlayerName", 2.5f), 2.5f);
    // The ".0" marks the value as a float in the file; a bare 3 would read back as an integer, and
    // the key would have changed its kind.
    EXPECT_NE(Vk::Test::ReadText(dir / "prefs.json").find("\"Whole\":3.0"), std::string::npos);
}

TEST(PreferencesTest, DeleteKeyAndDeleteAllAreSaved) {
    Vk::Test::TempDir dir;
    {
        Preferences p(dir / "prefs.json");
        p.SetInt("a", 1);
        p.SetInt("b", 2);
        p.DeleteKey("a");
    }
    {
        Preferences p(dir / "prefs.json");
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(p.GetInt("b"), 2);
        p.DeleteAll();
    }
    // A fresh store reads the file again, so the zero shows that the deletion was saved and not
    // just done in memory.
    EXPECT_EQ(Preferences(dir / "prefs.json").Count(), 0u);
}

TEST(PreferencesTest, UnreadableFileGivesDefaultsAndSurvivesUntilARealChange) {
    Vk::Test::TempDir dir;
    // Cut off inside the second key. The complete first pair is not rescued, which is why SoundKey
    // gives the default 1 below and not 0.
    const std::string broken = "{\"SoundKey\": 0, \"Coins";
    Vk::Test::WriteText(dir / "prefs.json", broken);
    // Installed before the store is opened, because the warning is logged while loading.
    LogCapture log;
    Preferences p(dir / "prefs.json");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json"));
    EXPECT_EQ(p.GetInt("SoundKey", 1), 1);
    p.DeleteKey("SoundKey");  // not a change: nothing held
    EXPECT_EQ(Vk::Test::ReadText(dir / "prefs.json"), broken);
    // The first real change: the damaged text moves to its copy and the file then holds just the
    // new value.
    p.SetInt("CoinsKey", 5);
    EXPECT_EQ(Preferences(dir / "prefs.json").GetInt("CoinsKey"), 5);
    EXPECT_EQ(Vk::Test::ReadText(dir / "prefs.json.unreadable"), broken);
}

TEST(PreferencesTest, DamagedFileStaysUntilItsCopyIsReallyOnDisk) {
    Vk::Test::TempDir dir;
    const std::string broken = "{\"CoinsKey\": 120, \"Sound";
    Vk::Test::WriteText(dir / "prefs.json", broken);
    Preferences p(dir / "prefs.json");
    // Starts after loading, so it holds only what the change below logs.
    LogCapture log;
    // Refuses each step for the ".unreadable" copy alone. Writing prefs.json itself would work, so
    // its unchanged content shows that the store held back on its own.
    Files::SetTargetFaultHookForTesting(
        [](WriteStep, const std::filesystem::path& target) { return target.extension() != ".unreadable"; });
    p.SetInt("CoinsKey", 5);
    // Clears the hook that looks at targets as well, so the copy can be written from here on.
    Files::SetFaultHookForTesting({});
    EXPECT_EQ(Vk::Test::ReadText(dir / "prefs.json"), broken);
    EXPECT_FALSE(Files::Exists(dir / "prefs.json.unreadable"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "left as it is"));
    EXPECT_FALSE(log.Contains("kept the unreadable"));
    EXPECT_EQ(p.GetInt("CoinsKey"), 5);
    // Once the copy can be written, the next change keeps it and then replaces the file.
    p.SetInt("SoundKey", 0);
    EXPECT_EQ(Vk::Test::ReadText(dir / "prefs.json.unreadable"), broken);
    Preferences again(dir / "prefs.json");
    // Set while saving was blocked, this value was held in memory and went to disk with the next
    // change.
    EXPECT_EQ(again.GetInt("CoinsKey"), 5);
    EXPECT_EQ(again.GetInt("SoundKey", 1), 0);
}

TEST(PreferencesTest, ValuesOfOtherKindsInTheFileAreSkipped) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "prefs.json",
                        R"({"a": [1], "b": 4, "c": true, "d": 1e20, "e": 1e300, "f": 18446744073709551615})");
    LogCapture log;
    Preferences p(dir / "prefs.json");
    EXPECT_EQ(p.GetInt("b"), 4);
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_FALSE(p.HasKey("c"));
    EXPECT_TRUE(p.HasKey("d"));   // a float
    EXPECT_FALSE(p.HasKey("e"));  // no float holds it
    EXPECT_FALSE(p.HasKey("f"));  // no int holds it
    // One warning each for the list, the boolean, 1e300, which is beyond a float's limit of about
    // 3.4e38, and the integer too large for int. The value 1e20 fits a float and is kept.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST(PreferencesTest, FailedSaveKeepsTheOldFileAndTheValueInMemory) {
    Vk::Test::TempDir dir;
    Preferences p(dir / "prefs.json");
    p.SetInt("a", 1);
    LogCapture log;
    // Only the last step fails: the new content is already written to the temporary file, but it
    // must not take the place of the old one.
    Files::SetFaultHookForTesting([](WriteStep s) { return s != WriteStep::Rename; });
    p.SetInt("a", 2);
    Files::SetFaultHookForTesting({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
    EXPECT_EQ(p.GetInt("a"), 2);
    EXPECT_EQ(Preferences(dir / "prefs.json").GetInt("a"), 1);
}

TEST(PreferencesTest, TextsThatAreNotUtf8AreSavedWithReplacements) {
    Vk::Test::TempDir dir;
    Preferences p(dir / "prefs.json");
    // The literal is split because the "e" that follows is a hexadecimal digit and would otherwise
    // become part of the escape. A lone 0xF6 byte is not valid UTF-8.
    p.SetString("PathToFileAvatar",
                "/home/z\xf6"
                "e/avatar.png");
    // A second key shows that one bad text does not stop the other values from being saved.
    p.SetInt("CoinsKey", 3);
    Preferences again(dir / "prefs.json");
    EXPECT_EQ(again.GetInt("CoinsKey"), 3);
    EXPECT_NE(again.GetString("PathToFileAvatar").find("avatar.png"), std::string::npos);
}

TEST(PreferencesTest, SharedStoreFollowsTheDataFolder) {
    Vk::Test::TempDir one, two;
    DataFolder::Set(one.Path());
    Preferences::Shared().SetInt("k", 1);
    DataFolder::Set(two.Path());
    // Shared() is called anew after each change of folder, since the values it gives belong to the
    // folder in force at that moment.
    EXPECT_FALSE(Preferences::Shared().HasKey("k"));
    DataFolder::Set(one.Path());
    EXPECT_EQ(Preferences::Shared().GetInt("k"), 1);
    DataFolder::Reset();
}
