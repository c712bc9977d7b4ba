// Free mode as a user plays it, on the real program headless: from the menu the sunflower
// opens, the mode switch goes to free mode, a palette colour, a colour from the wheel and one
// taken with the pipette paint three regions, an undo takes the last one back and a redo
// puts it again; a second start opens the picture and its free-mode tab shows the same
// colours.
// The screenshots are checked by region colour (and kept in VK_COLORING_SHOTS when set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "engine/render/Texture2D.h"
#include "engine/storage/Preferences.h"
#include "src/struct/CommonStrings.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;

int RunProgram(const std::string& command) {
    int rc = std::system((command + " > /dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The colour at a point given from the top-left, as the script's taps are.
Color32 At(const fs::path& png, int x, int y) {
    std::string bytes = Vk::Test::ReadText(png);
    auto load = Engine::Texture2D::FromPng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), png.string());
    if (!load)
        return {0, 0, 0, 0};
    return load.texture->GetPixel(x, load.texture->Height() - 1 - y);
}

bool Orange(Color32 c) {
    return c.r > 220 && c.g > 110 && c.g < 180 && c.b < 60;
}
bool Cyan(Color32 c) {
    return c.r < 90 && c.g > 220 && c.b > 220;
}
bool White(Color32 c) {
    return c.r > 245 && c.g > 245 && c.b > 245;
}

// Script lines: tap x y, then wait.
std::string Tap(int x, int y, double wait = 0.6) {
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(wait) + "\n";
}

TEST(FreeModeProgram, PaintingWithEveryToolSurvivesARestart) {
    if (!fs::exists(Vk::Test::AssetsPath("content/1/sunflower.asset"))) {
        GTEST_SKIP() << "the shipped pictures are not built in this build folder (target vk_pictures)";
    }
    Vk::Test::TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    // A user past the privacy page and the tutorial: the app starts in the menu.
    Engine::Preferences prefs(data / Engine::Preferences::FileName);
    prefs.SetInt(Vellumink::Struct::CommonStrings::ConsentCompletionStatusKey, 1);
    prefs.SetInt(Vellumink::Struct::CommonStrings::FirstSessionKey, 0);
    const std::string app = std::string(VK_APP_PROGRAM) +
                            " --headless --fixed-dt --size 540x960 --data-dir " + data.string() +
                            " --content-server http://127.0.0.1:9/";
    auto shot = [&](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
    // The day's coins are collected (the button is over a gutter of the menu when there are
    // none), then the sunflower opens: the second cell of the menu's first page. Its first
    // opening shows the long-press hint; the brush at the top switches to free mode.
    const std::string open = "wait 4\n" + Tap(270, 655, 3) + Tap(400, 450, 3);
    const int leaf[] = {215, 555}, hill[] = {100, 650}, otherLeaf[] = {320, 630}, petal[] = {240, 305};
    Vk::Test::WriteText(dir / "first.script",
                        open + Tap(270, 602, 0.5) + Tap(270, 50, 0.8) +
                            // The palette's orange on the left leaf.
                            Tap(184, 877, 0.3) + Tap(leaf[0], leaf[1]) +
                            // The wheel, a point on its left rim (cyan), added and painted.
                            Tap(349, 824) + Tap(60, 577, 0.2) + shot("wheel.png") + Tap(394, 667) +
                            Tap(hill[0], hill[1]) +
                            // The pipette takes the leaf's orange onto the other leaf.
                            Tap(165, 824, 0.3) + Tap(leaf[0], leaf[1], 0.3) +
                            Tap(otherLeaf[0], otherLeaf[1]) + shot("piped.png") + Tap(61, 824) +
                            shot("undone.png") + Tap(110, 824) + shot("first.png") + "quit\n");
    ASSERT_EQ(RunProgram(app + " --script " + (dir / "first.script").string()), 0);
    // The picture opens by numbers; its free-mode tab is the second, and the dialog that
    // tells both versions are kept is confirmed.
    Vk::Test::WriteText(dir / "second.script",
                        open + Tap(312, 50, 1.0) + Tap(270, 635, 1.0) + shot("second.png") + "quit\n");
    ASSERT_EQ(RunProgram(app + " --script " + (dir / "second.script").string()), 0);
    if (const char* shots = std::getenv("VK_COLORING_SHOTS")) {
        for (const char* f : {"wheel.png", "piped.png", "undone.png", "first.png", "second.png"}) {
            if (fs::exists(dir / f))
                fs::copy_file(dir / f, fs::path(shots) / (std::string("free_program_") + f),
                              fs::copy_options::overwrite_existing);
        }
    }
    ASSERT_TRUE(fs::exists(data / "1" / "sunflower_free.txt"));

    EXPECT_TRUE(Cyan(At(dir / "wheel.png", 393, 502))) << "the wheel's preview";
    EXPECT_TRUE(Orange(At(dir / "piped.png", otherLeaf[0], otherLeaf[1])));
    EXPECT_TRUE(White(At(dir / "undone.png", otherLeaf[0], otherLeaf[1]))) << "the undo";
    for (const char* name : {"first.png", "second.png"}) {
        fs::path png = dir / name;
        EXPECT_TRUE(Orange(At(png, leaf[0], leaf[1]))) << name << ": the palette's colour";
        EXPECT_TRUE(Cyan(At(png, hill[0], hill[1]))) << name << ": the wheel's colour";
        EXPECT_TRUE(Orange(At(png, otherLeaf[0], otherLeaf[1]))) << name << ": the pipette's colour, redone";
        EXPECT_TRUE(White(At(png, petal[0], petal[1]))) << name << ": a petal never painted";
    }
}

}  // namespace
