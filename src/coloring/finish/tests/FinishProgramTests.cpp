// The program end to end, offline on the shipped catalogue: a picture opened from the menu is
// coloured to the end (the F key), the finish screen replays it (skipped), the coin
// reward is collected, a next picture is taken from the grid, and back in the menu the first
// picture's cell shows its finished snapshot.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Texture2D.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

using Vk::Test::At;
using Vk::Test::ReadPng;

namespace fs = std::filesystem;

bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 10) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST(FinishProgram, ColoursToTheEndTakesANextPictureAndTheMenuShowsTheSnapshot) {
    Vk::Test::TempDir dir;
    auto data = dir.Path() / "data";
    fs::create_directories(data);
    // A returning user: the privacy documents accepted, the tutorial done.
    Vk::Test::WriteText(data / "prefs.json", "{\"ConsentCompletionStatusKey\": 1, \"FirstSessionKey\": 0}");
    auto shot = [&](const char* name) { return (dir.Path() / name).string(); };
    // The day's coins, the sunflower (the second cell), colour it all, watch the replay, skip
    // it, collect the coin, the first next picture, back to the menu.
    std::string script = "wait 4\ntap 270 655\nwait 3\ntap 400 450\nwait 3\nkey f\nwait 6\nscreenshot " +
                         shot("replay.png") + "\ntap 465 54\nwait 2.5\ntap 270 655\nwait 1\nscreenshot " +
                         shot("panel.png") + "\ntap 117 735\nwait 3\nscreenshot " + shot("next.png") +
                         "\nkey escape\nwait 3\nscreenshot " + shot("menu.png") + "\nquit\n";
    Vk::Test::WriteText(dir.Path() / "run.txt", script);
    std::string command = std::string(VK_APP_PROGRAM) + " --headless --fixed-dt --data-dir " + data.string() +
                          " --content-server http://127.0.0.1:9/ --script " +
                          (dir.Path() / "run.txt").string() + " >" + (dir.Path() / "log.txt").string() +
                          " 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Vk::Test::ReadText(dir.Path() / "log.txt");

    auto replay = ReadPng(shot("replay.png"));
    auto panel = ReadPng(shot("panel.png"));
    auto next = ReadPng(shot("next.png"));
    auto menu = ReadPng(shot("menu.png"));
    ASSERT_TRUE(replay && panel && next && menu);
    EXPECT_TRUE(Near(At(*replay, 425, 54), 224, 219, 252)) << "the skip button during the replay";
    EXPECT_TRUE(Near(At(*panel, 50, 563), 107, 92, 231)) << "the share button";
    EXPECT_TRUE(Near(At(*panel, 120, 900), 255, 255, 255)) << "the panel's sheet, no black band";
    EXPECT_FALSE(Near(At(*next, 50, 563), 107, 92, 231)) << "the finish screen is gone";
    EXPECT_TRUE(fs::exists(data / "1/sunflower.png"));
    // The sunflower's cell: its coloured sky, not the white of an uncoloured picture.
    auto sky = At(*menu, 330, 380);
    EXPECT_GT(sky.b, sky.r + 30) << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);
}

}  // namespace
}  // namespace Vellumink::Coloring
