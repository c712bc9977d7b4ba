/*
 * Runs the built programs as separate processes through the shell and checks them by exit code and
 * by the files they leave. Each test works in its own TempDir, so output of one run cannot satisfy
 * another. The render test feeds a hand-made two-region picture through the asset tool and samples
 * pixels of the PNG it writes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/render/Texture2D.h"
#include "engine/vector/PictureAsset.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace Vk::Test {
namespace {

using Vk::Test::ReadPng;

using namespace Engine;

int RunProgram(const std::string& command) {
    int status = std::system((command + " >/dev/null 2>&1").c_str());
    // A program killed by a signal gives -1, so a crash can never match an expected exit code such
    // as 0, 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A 2:1 picture: a red colourable region on the left, a blue one on the right.
std::filesystem::path WritePicture(const TempDir& dir) {
    Vector::VectorPicture p;
    p.canvas = {0, 0, 200, 100};
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the rectangle.
    auto rect = [](float x0, float x1, Color32 c, float depth) {
        Vector::Shape s;
        s.vertices = {{x0, 0}, {x1, 0}, {x1, 100}, {x0, 100}};
        s.indices = {0, 1, 2, 0, 2, 3};
        s.bounds = Rect::MinMax({x0, 0}, {x1, 100});
        s.depth = depth;
        s.fill = c;
        return s;
    };
    p.layers.push_back({"a", {rect(0, 100, {255, 0, 0, 255}, 0)}, false});
    p.layers.push_back({"b", {rect(100, 200, {0, 0, 255, 255}, 1)}, false});
    auto path = dir / "two.asset";
    EXPECT_EQ(Vector::SavePictureAsset(p, path), "");
    return path;
}

TEST(Programs, AppRunsHeadlessAndRefusesUnknownFlags) {
    TempDir data;
    EXPECT_EQ(RunProgram(std::string(VK_APP_PROGRAM) + " --headless --data-dir " + data.Path().string()), 0);
    EXPECT_EQ(RunProgram(std::string(VK_APP_PROGRAM) + " --no-such-flag"), 2);
}

TEST(Programs, AStartRemovesWhatKilledWritesLeftBehind) {
    TempDir data;
    // The child exits at once and is reaped below, which yields a process id that was real but no
    // longer belongs to a running process.
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string tag = ".tmp-" + std::to_string(dead) + "-7";
    // The leftovers lie at three depths: the data folder itself, a numbered folder and the preview
    // cache. WriteText creates the missing parent folders.
    WriteText(data / (".cdata.cd" + tag), "{");
    WriteText(data / "3" / (".owl.txt" + tag), "{");
    WriteText(data / "content-cache/Previews/3" / (".owl.png" + tag), "x");
    // Another running process's temporary (this test's own) stays.
    const std::string live = ".prefs.json.tmp-" + std::to_string(getpid()) + "-1";
    WriteText(data / live, "{");
    EXPECT_EQ(RunProgram(std::string(VK_APP_PROGRAM) + " --headless --data-dir " + data.Path().string()), 0);
    EXPECT_FALSE(std::filesystem::exists(data / (".cdata.cd" + tag)));
    EXPECT_FALSE(std::filesystem::exists(data / "3" / (".owl.txt" + tag)));
    EXPECT_FALSE(std::filesystem::exists(data / "content-cache/Previews/3" / (".owl.png" + tag)));
    EXPECT_TRUE(std::filesystem::exists(data / live));
}

TEST(Programs, AppScreenshotIsWrittenAtTheAskedSize) {
    TempDir dir;
    auto shot = dir / "shot.png";
    ASSERT_EQ(
        RunProgram(std::string(VK_APP_PROGRAM) + " --headless --size 90x160 --screenshot " + shot.string()),
        0);
    auto png = ReadPng(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 90);
    EXPECT_EQ(png->Height(), 160);
}

TEST(Programs, RenderVerbFitsTheCanvasAndPaintsWhite) {
    TempDir dir;
    auto asset = WritePicture(dir);
    std::string tool = VK_ASSETS_PROGRAM;
    ASSERT_EQ(
        RunProgram(tool + " render " + asset.string() + " " + (dir / "src.png").string() + " --size 100 100"),
        0);
    auto src = ReadPng(dir / "src.png");
    ASSERT_TRUE(src);
    // The 2:1 canvas fills the width, centred: rows 25..75 hold it, the rest is transparent.
    // (Texture rows are bottom-up.)
    EXPECT_EQ(src->GetPixel(20, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(src->GetPixel(80, 50), (Color32{0, 0, 255, 255}));
    // A 200x100 canvas scaled by 0.5 is 100x50, leaving 25 empty rows above and below; row 10
    // falls in such a margin.
    EXPECT_EQ(src->GetPixel(50, 10).a, 0);

    ASSERT_EQ(RunProgram(tool + " render " + asset.string() + " " + (dir / "white.png").string() +
                         " --size 100 100 --colors white"),
              0);
    auto white = ReadPng(dir / "white.png");
    ASSERT_TRUE(white);
    // The same point was red in the source colours, so this shows that the option changes the
    // fill.
    EXPECT_EQ(white->GetPixel(20, 50), (Color32{255, 255, 255, 255}));

    // A zero width is refused as a usage error before the asset is loaded, so out.png is not
    // written to the working folder. A well-formed command whose input is missing exits with 1
    // instead.
    EXPECT_EQ(RunProgram(tool + " render " + asset.string() + " out.png --size 0 10"), 2);
    EXPECT_EQ(RunProgram(tool + " render " + (dir / "missing.asset").string() + " " +
                         (dir / "x.png").string() + " --size 10 10"),
              1);
}

}  // namespace
}  // namespace Vk::Test
