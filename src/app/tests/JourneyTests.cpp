// One journey a user takes, on the real program and the real content server (assembled by
// scripts/serve, served on 127.0.0.1), from a fresh data folder: the tutorial with each of its
// gestures, the menu's first-start dialogs, a collection, a picture coloured with taps, a hold
// and drag and the search booster, then to the end; the finish screen and its replay, a next
// picture painted in free mode with undo and redo, the menu's cells and "My Works", the
// profile and an avatar, settings with the music off, the background and back, and a quit.
// Started again, online and then offline from the cache, everything is as it was and the
// day's coins are not given twice. Screenshots of every step are kept in VK_JOURNEY_SHOTS
// when it is set.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "src/struct/CommonStrings.h"
#include "src/tutorial/tests/TutorialScript.h"
#include "tests/server/TestServer.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App::Test {
namespace {

using Vk::Test::At;
using Vk::Test::ReadPng;

namespace fs = std::filesystem;

::testing::AssertionResult Near(Engine::Color32 c, int r, int g, int b, int tolerance = 12) {
    if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// The log's error lines, one a line.
std::string ErrorLines(const std::string& log) {
    std::istringstream in(log);
    std::string line, errors;
    while (std::getline(in, line))
        if (line.starts_with("[error]"))
            errors += line + "\n";
    return errors;
}

bool Has(const std::string& log, const std::string& fragment) {
    return log.find(fragment) != std::string::npos;
}

class Journey : public Tutorial::Test::TutorialScriptTest {
protected:
    void SetUp() override {
        TutorialScriptTest::SetUp();
        shots = std::getenv("VK_JOURNEY_SHOTS") ? fs::path(std::getenv("VK_JOURNEY_SHOTS")) : dir / "shots";
        fs::create_directories(shots);
        serverDir = dir / "server";
        std::string assemble =
            Vk::Test::SourcePath("scripts/serve").string() + " --assemble " + serverDir.string();
        ASSERT_EQ(std::system(assemble.c_str()), 0);
    }

    std::string Shot(const std::string& name) { return "screenshot " + (shots / name).string() + "\n"; }
    std::shared_ptr<Engine::Texture2D> Look(const std::string& name) { return ReadPng(shots / name); }

    // One run of the program; its log (stdout and stderr) is returned.
    std::string Run(const std::string& name, const std::string& server, const std::string& script,
                    const std::string& flags = "") {
        Vk::Test::WriteText(dir / (name + ".txt"), script);
        fs::path log = dir / (name + ".log");
        std::string command = "SDL_AUDIODRIVER=dummy " + std::string(VK_VELLUMINK_PROGRAM) +
                              " --headless --data-dir " + (dir / "data").string() + " --content-server " +
                              server + " " + flags + " --script " + (dir / (name + ".txt")).string() + " >" +
                              log.string() + " 2>&1";
        int status = std::system(command.c_str());
        std::string text = Vk::Test::ReadText(log);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << "\n" << text;
        return text;
    }

    int Pref(const char* key) {
        return Engine::Preferences(dir / "data" / Engine::Preferences::FileName).GetInt(key, -1);
    }

    Vk::Test::TempDir dir;
    fs::path shots;
    fs::path serverDir;
};

// The menu after the start: the last page shown, "My Works" reached by the tab strip.
std::string ToMyWorks(const std::string& shot) {
    return "drag 100 297 500 297 0.3\nwait 1\ntap 77 297\nwait 1.5\n" + shot;
}

TEST_F(Journey, ANewUserColoursTwoPicturesAndFindsThemAgainOnlineAndOffline) {
    Vk::Test::TestServer server(serverDir);
    auto shot = [&](const char* name) { return Shot(std::string("a") + name); };
    std::string script = FollowEveryHint(shot);
    ASSERT_FALSE(script.empty());
    script +=
        // The menu's first start: the privacy documents, then the day's coins and the served
        // Christmas event, in an order the network decides.
        "wait 5\n" + Shot("b01_consent.png") + "tap 270 888\nwait 8\n" + Shot("b02_dialogs.png") +
        // Back closes every dialog; the event's may come a little later and is closed by its
        // cross (without it, the tap lands on a tab, which the next steps leave anyway).
        "key escape\nwait 3\ntap 461 303\nwait 1.5\n" + Shot("b03_menu.png") +
        // "All" from the tab strip, then two swipes to the Classic collection; its first picture.
        "drag 100 297 500 297 0.3\nwait 1\ntap 181 297\nwait 1.5\n" + Shot("b04_all.png") +
        "drag 450 600 90 600 0.25\nwait 1.5\ndrag 450 600 90 600 0.25\nwait 1.5\n" +
        Shot("b05_collection.png") + "tap 150 450\nwait 3\n" + Shot("b06_picture.png") +
        // The long-press notice put away; the sky tapped (colour 1); colour 4 (third once 1
        // is done) held and dragged over both leaves; the search booster finds a region of
        // the colour selected next.
        "tap 270 602\nwait 1\ntap 442 495\nwait 0.5\n" + Shot("b07_tapped.png") +
        "tap 269 889\nwait 0.3\ndown 219 514\nwait 1.1\nmove 318 492 0.8\n" + Shot("b08_dragging.png") +
        "up\nwait 0.5\ntap 63 889\nwait 0.3\ntap 484 746\nwait 2\n" + Shot("b09_search.png") +
        // The rest to the end (the development key F), the replay skipped, the coin taken.
        "key f\nwait 6\n" + Shot("b10_replay.png") + "tap 465 54\nwait 2.5\n" + Shot("b11_coin.png") +
        "tap 270 655\nwait 1\n" + Shot("b12_finish.png") +
        // The replay asked for, then a next picture from the grid.
        "tap 270 563\nwait 2\n" + Shot("b13_replaying.png") + "wait 8\n" + Shot("b14_replayed.png") +
        "tap 117 722\nwait 3\n" + Shot("b15_next.png") +
        // Free mode: orange on the crown, undo, redo.
        "tap 270 50\nwait 2\n" + Shot("b16_free.png") + "tap 184 876\nwait 0.3\ntap 270 470\nwait 1\n" +
        Shot("b17_painted.png") + "tap 61 824\nwait 1\n" + Shot("b18_undone.png") + "tap 110 824\nwait 1\n" +
        Shot("b19_redone.png") +
        // Back to the menu, "My Works", the profile and an avatar (the middle one of the three
        // pictures: the tutorial's, the flower, the free-mode one), the settings.
        "key escape\nwait 4\n" + Shot("b20_menu.png") + ToMyWorks(Shot("b21_my_works.png")) +
        "tap 438 37\nwait 1.5\n" + Shot("b22_profile.png") + "tap 330 240\nwait 1.5\n" +
        Shot("b23_avatars.png") + "tap 270 245\nwait 1.5\n" + Shot("b24_avatar_chosen.png") +
        "tap 47 47\nwait 1.5\n" + Shot("b25_profile_back.png") + "tap 496 37\nwait 1.5\n" +
        Shot("b26_settings.png") + "tap 439 385\nwait 0.5\n" + Shot("b27_music_off.png") +
        "tap 461 255\nwait 1\n" +
        // The background and back, then quit.
        "background\nwait 2\nforeground\nwait 1\n" + Shot("b28_foreground.png") + "quit\n";
    std::string first = Run("first", server.Url(), script);
    for (const char* line : {"starting with the tutorial", "Tutorial: pinch step", "Tutorial: long-tap step",
                             "Tutorial: the picture is finished", "Load Tags xml - Success"})
        EXPECT_TRUE(Has(first, line)) << line;
    EXPECT_EQ(ErrorLines(first), "") << "a normal run";
    const int coins = Pref(Struct::CommonStrings::CoinsKey);
    EXPECT_GE(coins, 2) << "the day's coin and the finish's";
    EXPECT_EQ(Pref(Struct::CommonStrings::MusicKey), 0) << "music off";
    EXPECT_TRUE(Has(Vk::Test::ReadText(dir / "data" / Engine::Preferences::FileName), "PathToFileAvatar"))
        << "an avatar chosen";
    EXPECT_TRUE(fs::exists(dir / "data/0/1_color.png")) << "the first picture's snapshot";
    EXPECT_TRUE(fs::exists(dir / "data/0/tutorial.png")) << "the tutorial picture's snapshot";
    auto finish = Look("b12_finish.png");
    ASSERT_TRUE(finish);
    EXPECT_TRUE(Near(At(*finish, 50, 563), 107, 92, 231)) << "the finish panel's share button";

    // Started again the same day: the menu as it was, no coins given twice.
    std::string again =
        Run("again", server.Url(),
            "wait 5\n" + Shot("c01_menu.png") + ToMyWorks(Shot("c02_my_works.png")) + "quit\n");
    EXPECT_EQ(ErrorLines(again), "");
    EXPECT_FALSE(Has(again, "starting with the tutorial"));
    EXPECT_EQ(Pref(Struct::CommonStrings::CoinsKey), coins);
    EXPECT_EQ(Pref(Struct::CommonStrings::MusicKey), 0);

    // And offline, from the cache: the same, and the first picture opens with its colours.
    std::string offline = Run("offline", "http://127.0.0.1:9/",
                              "wait 5\n" + Shot("d01_menu.png") + ToMyWorks(Shot("d02_my_works.png")) +
                                  "tap 400 450\nwait 3\n" + Shot("d03_picture.png") + "quit\n");
    EXPECT_EQ(ErrorLines(offline), "") << "offline is no fault";
    EXPECT_TRUE(Has(offline, "No internet access"));
    EXPECT_EQ(Pref(Struct::CommonStrings::CoinsKey), coins);
}

}  // namespace
}  // namespace Vellumink::App::Test
