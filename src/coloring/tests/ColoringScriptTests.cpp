// The program as a user runs it: vellumink opens a shipped mandala in the coloring scene
// headless, a recorded script taps a region of the selected colour, long-presses another,
// pinches in and out and quits; a second start finds the same regions coloured. The
// screenshots are checked by region colour (and kept in VK_COLORING_SHOTS when it is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/render/Texture2D.h"
#include "src/base/DateTime.h"
#include "src/base/DateTimeUtils.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

int RunProgram(const std::string& command) {
    int rc = std::system((command + " > /dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Whether most pixels of the 7 × 7 square around (x, y) pass the test (line art and label
// digits cover a few).
template <class Test>
bool Mostly(const fs::path& png, int x, int y, Test test) {
    std::string bytes = Vk::Test::ReadText(png);
    auto load = Engine::Texture2D::FromPng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), png.string());
    if (!load)
        return false;
    int yes = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            if (test(load.texture->GetPixel(x + dx, load.texture->Height() - 1 - (y + dy))))
                ++yes;
        }
    }
    return yes > 49 / 2;
}

TEST(ColoringProgram, ScriptedColouringSurvivesARestart) {
    if (!fs::exists(Vk::Test::AssetsPath("content/0/mandala_simple.asset"))) {
        GTEST_SKIP() << "the shipped pictures are not built in this build folder (target vk_pictures)";
    }
    Vk::Test::TempDir dir;
    const fs::path data = dir / "data";
    const std::string app = std::string(VK_APP_PROGRAM) +
                            " --headless --fixed-dt --size 540x960 --scene ColoringScene" +
                            " --picture 0/mandala_simple --data-dir " + data.string();
    // Two petals of the centre flower are of colour 1, selected at the start.
    Vk::Test::WriteText(dir / "first.script",
                        "wait 0.5\n"
                        "tap 270 602\n"  // the long-tap introduction's OK
                        "wait 0.3\n"
                        "tap 280 426\n"
                        "wait 0.5\n"
                        "hold 296 460 1.3\n"
                        "wait 0.5\n"
                        "pinch 270 448 2.5 0.6\n"
                        "wait 0.3\n"
                        "screenshot " +
                            (dir / "zoomed.png").string() +
                            "\n"
                            "pinch 270 448 0.3 0.6\n"
                            "wait 1.0\n"
                            "screenshot " +
                            (dir / "first.png").string() +
                            "\n"
                            "quit\n");
    ASSERT_EQ(RunProgram(app + " --script " + (dir / "first.script").string()), 0);
    Vk::Test::WriteText(dir / "second.script",
                        "wait 0.8\nscreenshot " + (dir / "second.png").string() + "\nquit\n");
    ASSERT_EQ(RunProgram(app + " --script " + (dir / "second.script").string()), 0);
    ASSERT_TRUE(fs::exists(dir / "first.png"));
    ASSERT_TRUE(fs::exists(dir / "second.png"));
    ASSERT_TRUE(fs::exists(data / "0" / "mandala_simple.txt"));

    auto pink = [](Engine::Color32 c) { return Near(c, {255, 173, 173, 255}, 16); };
    auto light = [](Engine::Color32 c) { return c.r + c.g + c.b > 3 * 200; };
    for (const char* shot : {"first.png", "second.png"}) {
        EXPECT_TRUE(Mostly(dir / shot, 280, 428, pink)) << shot << ": the tapped petal";
        EXPECT_TRUE(Mostly(dir / shot, 298, 458, pink)) << shot << ": the long-pressed petal";
        EXPECT_TRUE(Mostly(dir / shot, 289, 302, light)) << shot << ": a region of another colour";
    }
    if (const char* shots = std::getenv("VK_COLORING_SHOTS")) {
        for (const char* f : {"zoomed.png", "first.png", "second.png"}) {
            fs::copy_file(dir / f, fs::path(shots) / (std::string("script_") + f),
                          fs::copy_options::overwrite_existing);
        }
    }
}

// The frame as a user goes through it: the search booster until it runs out (the empty
// button asks for a video, which the advertising manager grants), a pinch out and the zoom-out
// button, the mode switch, and back to the menu.
TEST(ColoringProgram, ScriptedFrameFromSearchToTheMenu) {
    if (!fs::exists(Vk::Test::AssetsPath("content/0/mandala_simple.asset"))) {
        GTEST_SKIP() << "the shipped pictures are not built in this build folder (target vk_pictures)";
    }
    Vk::Test::TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    // Two searches left; today's gift and the long-tap introduction already seen.
    int today = Vellumink::Utils::DateTimeUtils::DayStamp(Vellumink::Utils::DateTime::Now());
    Vk::Test::WriteText(data / "prefs.json", "{\"BoostersKey\":" + std::to_string(today) +
                                                 ",\"LongtapFeatureShown\":1,\"SearchBoosterButton\":2}");
    auto shot = [&](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
    Vk::Test::WriteText(dir / "frame.script",
                        "wait 0.5\n"
                        "tap 485 747\n"  // search
                        "wait 1.0\n" +
                            shot("searched.png") +
                            "tap 485 747\n"
                            "wait 1.0\n" +
                            shot("searched_out.png") +
                            "tap 485 747\n"  // at zero: a video
                            "wait 1.0\n"
                            "pinch 270 455 0.4 0.6\n"
                            "wait 0.5\n"
                            "tap 490 135\n"  // zoom-out
                            "wait 1.5\n" +
                            shot("zoomed_out.png") +
                            "tap 270 50\n"  // the mode-switch booster
                            "wait 1.5\n" +
                            shot("free.png") +
                            "tap 48 50\n"  // back
                            "wait 2.5\n" +
                            shot("menu.png") + "quit\n");
    const std::string app = std::string(VK_APP_PROGRAM) +
                            " --headless --fixed-dt --size 540x960 --scene ColoringScene" +
                            " --picture 0/mandala_simple --data-dir " + data.string();
    ASSERT_EQ(RunProgram(app + " --script " + (dir / "frame.script").string()), 0);
    for (const char* f : {"searched.png", "searched_out.png", "zoomed_out.png", "free.png", "menu.png"})
        ASSERT_TRUE(fs::exists(dir / f)) << f;

    std::string prefs = Vk::Test::ReadText(data / "prefs.json");
    EXPECT_NE(prefs.find("\"BoostersUsedKey\":2"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"SearchBoosterButton\":1"), std::string::npos) << "the video's booster: " << prefs;
    EXPECT_NE(prefs.find("\"SwitchModesButton\":4"), std::string::npos) << prefs;

    auto dark = [](Engine::Color32 c) { return c.r + c.g + c.b < 3 * 90; };
    auto light = [](Engine::Color32 c) { return c.r + c.g + c.b > 3 * 200; };
    auto red = [](Engine::Color32 c) { return c.r > 190 && c.g < 110 && c.b < 110; };
    // Zoomed out, the picture is centred again: its hub in the middle of the view.
    EXPECT_TRUE(Mostly(dir / "zoomed_out.png", 270, 455, dark));
    EXPECT_TRUE(Mostly(dir / "zoomed_out.png", 10, 300, light)) << "the margin beside the picture";
    // Free mode: its palette's first colour in the bottom area.
    EXPECT_TRUE(Mostly(dir / "free.png", 127, 877, red));
    // The menu: the coloring scene's white bottom area is gone.
    EXPECT_TRUE(Mostly(dir / "free.png", 270, 955, light));
    EXPECT_FALSE(Mostly(dir / "menu.png", 270, 955, light));
    if (const char* shots = std::getenv("VK_COLORING_SHOTS")) {
        for (const char* f : {"searched.png", "searched_out.png", "zoomed_out.png", "free.png", "menu.png"}) {
            fs::copy_file(dir / f, fs::path(shots) / (std::string("frame_") + f),
                          fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace
