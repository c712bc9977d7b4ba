// Previews: the preview camera's square framing, the two colour looks, and the verb's failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/vector/PictureAsset.h"
#include "src/preprocessing/tests/RegionGenerator.h"
#include "tests/support/TestSupport.h"
#include "tools/assets_pipeline/AssetLoader.h"
#include "tools/assets_pipeline/PreviewRenderer.h"
#include "tools/assets_pipeline/PreviewVerb.h"

namespace Vellumink::Assets {
namespace {

namespace fs = std::filesystem;
using Engine::Color32;

const Color32 Red{220, 30, 30}, Green{30, 200, 60}, White{255, 255, 255}, Ink{20, 20, 20};

// Takes two opposite corners, lowest first. The depth is set by the caller because it separates
// the regions, at 0 and 1, from the line art at 4000.
Engine::Vector::Layer Rect(float x0, float y0, float x1, float y1, Color32 fill, float depth) {
    auto layer =
        Preprocessing::Testing::MakeLayer({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {0, 1, 2, 0, 2, 3});
    layer.shapes.front().fill = fill;
    layer.shapes.front().depth = depth;
    return layer;
}

// Two square regions side by side (landscape) or stacked (portrait), and a line-art dot in
// the middle of the first.
Engine::Vector::VectorPicture Oblong(bool portrait) {
    // Both forms have a short side of 2, so the preview shows a 2 by 2 square of the picture. The
    // dot is centred on (1, 1) in either form.
    Engine::Vector::VectorPicture p;
    if (portrait) {
        p.canvas = {0, 0, 2, 4};
        p.layers = {Rect(0, 0, 2, 2, Red, 0), Rect(0, 2, 2, 4, Green, 1),
                    Rect(0.9f, 0.9f, 1.1f, 1.1f, Ink, 4000)};
    } else {
        p.canvas = {0, 0, 4, 2};
        p.layers = {Rect(0, 0, 2, 2, Red, 0), Rect(2, 0, 4, 2, Green, 1),
                    Rect(0.9f, 0.9f, 1.1f, 1.1f, Ink, 4000)};
    }
    return p;
}

// Allows a difference of 3 per channel for rounding in the rendering. The bytes are promoted to
// int before subtracting, so a negative difference does not wrap. Alpha is not compared.
bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

// 32 pixels across 2 units make 16 pixels per unit, which turns the pixel positions in the tests
// into picture positions. The background stays at its default white.
Engine::PixelImage Render(const Engine::Vector::VectorPicture& p, PreviewColors colors, float offset) {
    PreviewOptions o;
    o.size = 32;
    o.colors = colors;
    o.offset = offset;
    std::string error;
    auto image = RenderPreview(p, o, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : Engine::PixelImage{};
}

// With no offset the square covers x 1 to 3, so the seam at x 2 falls on column 16 and each half
// shows one colour.
TEST(Preview, SquareAroundTheCentreOfALandscapePicture) {
    const auto img = Render(Oblong(false), PreviewColors::Source, 0);
    ASSERT_EQ(img.width, 32);
    ASSERT_EQ(img.height, 32);
    EXPECT_EQ(img.channels, 3);
    EXPECT_TRUE(Near(img.At(4, 16), Red));     // x 1.25
    EXPECT_TRUE(Near(img.At(28, 16), Green));  // x 2.75
    EXPECT_TRUE(Near(img.At(4, 2), Red));      // the full height is shown
}

TEST(Preview, OffsetShiftsAlongTheLongSide) {
    // An offset of 1 moves the square to x 2 to 4, all within the green region.
    const auto right = Render(Oblong(false), PreviewColors::Source, 1.0f);
    EXPECT_TRUE(Near(right.At(2, 16), Green));
    EXPECT_TRUE(Near(right.At(30, 16), Green));
    // An offset of -1 covers x 0 to 2, which puts the dot at (1, 1) in the middle of the image. It
    // spans about three pixels there, so pixel 16 lies inside it.
    const auto left = Render(Oblong(false), PreviewColors::Source, -1.0f);
    EXPECT_TRUE(Near(left.At(16, 16), Ink));  // the dot at the square's centre
    EXPECT_TRUE(Near(left.At(30, 4), Red));
    // Portrait: the offset moves up and down; image rows run top-down.
    const auto low = Render(Oblong(true), PreviewColors::Source, -1.0f);
    // The square covers y 0 to 2, so the top and bottom rows are both red.
    EXPECT_TRUE(Near(low.At(16, 2), Red));
    EXPECT_TRUE(Near(low.At(16, 30), Red));
    const auto centred = Render(Oblong(true), PreviewColors::Source, 0.0f);
    // The square covers y 1 to 3. Row 4 is a quarter unit below the top, at y 2.75 in the green
    // region, and row 28 is at y 1.25 in the red one.
    EXPECT_TRUE(Near(centred.At(16, 4), Green));
    EXPECT_TRUE(Near(centred.At(16, 28), Red));
}

// The offset frames the red region with its dot: the region turns white and the dot keeps its ink.
TEST(Preview, WhiteLookKeepsLineArt) {
    const auto img = Render(Oblong(false), PreviewColors::White, -1.0f);
    EXPECT_TRUE(Near(img.At(4, 4), White));
    EXPECT_TRUE(Near(img.At(16, 16), Ink));
}

// Uses real asset files and the real loader, so these tests cover the path from disk to PNG.
class PreviewVerb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Engine::Vector::SavePictureAsset(Oblong(false), dir / "oblong.asset"), "");
        // This file exists but has the wrong content, which is a different failure from the
        // missing.asset case.
        Vk::Test::WriteText(dir / "broken.asset", "not a picture");
    }
    int Run(std::vector<std::string> args) { return RunPreviewVerb(args, LoadAssetFile); }
    std::string Path(const std::string& name) { return (dir / name).string(); }
    Vk::Test::TempDir dir;
};

TEST_F(PreviewVerb, WritesAPng) {
    // Sets every option away from its default, and the offset is a whole number to show that it
    // need not have a decimal point.
    ASSERT_EQ(Run({Path("oblong.asset"), Path("oblong.png"), "--size", "24", "--colors", "source", "--offset",
                   "1", "--background", "#102030"}),
              0);
    const std::string png = Vk::Test::ReadText(dir / "oblong.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(PreviewVerb, FailuresExplainThemselvesAndWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // The first seven cases are command-line errors: no size, values that do not parse or fall out
    // of range, and an option at the end without its value. The last three have a valid command
    // line and fail on a bad input, an absent input and an output folder that does not exist.
    const std::vector<Case> cases = {
        {{Path("oblong.asset"), Path("out.png")}, 2},
        {{Path("oblong.asset"), Path("out.png"), "--size", "0"}, 2},
        {{Path("oblong.asset"), Path("out.png"), "--size", "12x"}, 2},
        {{Path("oblong.asset"), Path("out.png"), "--size", "16", "--colors", "grey"}, 2},
        {{Path("oblong.asset"), Path("out.png"), "--size", "16", "--offset", "left"}, 2},
        {{Path("oblong.asset"), Path("out.png"), "--size", "16", "--background", "red"}, 2},
        {{Path("oblong.asset"), Path("out.png"), "--size"}, 2},
        {{Path("broken.asset"), Path("out.png"), "--size", "16"}, 1},
        {{Path("missing.asset"), Path("out.png"), "--size", "16"}, 1},
        {{Path("oblong.asset"), Path("no/such/out.png"), "--size", "16"}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.args), c.code) << ::testing::PrintToString(c.args);
    EXPECT_FALSE(fs::exists(dir / "out.png"));
    // Upper and lower case digits mix freely, and the colour comes out opaque.
    EXPECT_EQ(ParseHexColor("#a0B0c0"), (Color32{0xa0, 0xb0, 0xc0, 255}));
    // Five digits are refused, not padded.
    EXPECT_FALSE(ParseHexColor("#a0b0c"));
}

}  // namespace
}  // namespace Vellumink::Assets
