// The widget gallery, run as the program runs it: headless, on the virtual clock, driven by
// a script through the input system's queue, screenshots read back and checked by colour.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/render/Texture2D.h"
#include "src/app/AppOptions.h"
#include "src/app/AppRunner.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App {
namespace {

namespace fs = std::filesystem;

AppOptions Options(const fs::path& script, int w, int h) {
    AppOptions o;
    o.headless = true;
    o.fixedDt = true;
    o.width = w;
    o.height = h;
    o.scene = "widgets";
    o.script = script.string();
    return o;
}

TEST(WidgetGalleryRun, AScriptScrollsTheGalleryAndWritesItsScreenshots) {
    Vk::Test::TempDir dir;
    fs::path top = dir / "top.png", scrolled = dir / "scrolled.png";
    Vk::Test::WriteText(dir / "run.txt",
                        "wait 0.1\n"
                        "screenshot " +
                            top.string() +
                            "\n"
                            "drag 270 800 270 200 0.4\n"
                            "wait 1\n"
                            "screenshot " +
                            scrolled.string() +
                            "\n"
                            "quit\n");
    EXPECT_EQ(RunApp(Options(dir / "run.txt", 540, 960)), 0);
    ASSERT_TRUE(fs::exists(top));
    ASSERT_TRUE(fs::exists(scrolled));
    // The page moved: the two pictures differ, under the same title bar.
    std::string a = Vk::Test::ReadText(top), b = Vk::Test::ReadText(scrolled);
    EXPECT_TRUE(a != b);
    auto bytes = std::vector<std::uint8_t>(a.begin(), a.end());
    auto image = Engine::Texture2D::FromPng(bytes, top.string());
    ASSERT_TRUE(image) << image.error;
    Engine::Color32 bar = image.texture->GetPixel(270, 960 - 20);  // rows bottom-up
    EXPECT_NEAR(bar.r, 107, 3);
    EXPECT_NEAR(bar.g, 92, 3);
    EXPECT_NEAR(bar.b, 231, 3);
    Engine::Color32 page = image.texture->GetPixel(4, 480);  // the soft background beside the cards
    EXPECT_GT(page.r, 230);
    EXPECT_GT(page.b, 240);
}

TEST(WidgetGalleryRun, AMalformedScriptStopsBeforeTheFirstFrameWithItsLineNumber) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "bad.txt", "wait 0.1\ntap 10\n");
    testing::internal::CaptureStderr();
    int code = RunApp(Options(dir / "bad.txt", 540, 960));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("bad.txt:2: expected 'tap X Y'"), std::string::npos) << err;
}

}  // namespace
}  // namespace Vellumink::App
