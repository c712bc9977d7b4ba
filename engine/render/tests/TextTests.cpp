// Text: fitting labels into their box, drawing them batched, and the 2-D draw list.
#include <gtest/gtest.h>

#include "engine/render/tests/RenderTestSupport.h"
#include "tests/support/TestSupport.h"

namespace Vk::Test {
namespace {

using namespace Engine;

// Checks how text is fitted, batched and measured, and how the 2-D draw list builds and clips its
// quads. The label tests create objects in the fixture's world and either ask the label for its
// computed size or render a frame and inspect the pixels. Frames are 64 pixels high, so a camera
// of half-height 1 gives 32 pixels per world unit, from which the expected rows follow. The
// nine-slice and measuring tests need no frame and look at vertices and sizes directly.
const Color32 White{255, 255, 255, 255}, Black{0, 0, 0, 255}, Red{255, 0, 0, 255};

using TextTest = RenderTest;

// One fitting case: the text and the side of the square box, in world units.
struct FitCase {
    const char* text;
    float box;
};

// Joins the render fixture, which supplies the app, with the parameter interface that supplies
// GetParam().
class LabelFit : public TextTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LabelFit, TextFitsItsSquareBoxAndFillsOneSide) {
    auto& o = app->GetWorld().CreateObject("Label");
    auto& label = o.AddComponent<TextLabel>();
    label.SetText(GetParam().text);
    label.SetBoxSize(GetParam().box);
    Rect r = label.TextRect();
    float b = GetParam().box;
    // The small factor leaves room for float rounding when the text fills the box exactly.
    EXPECT_LE(r.width, b * 1.0001f);
    EXPECT_LE(r.height, b * 1.0001f);
    // As large as it can be: one side touches the box.
    EXPECT_NEAR(std::max(r.width, r.height), b, b * 1e-3);
    // The text rectangle is relative to the object, so a centred text has its middle at 0, 0.
    EXPECT_NEAR(r.Center().x, 0, b * 1e-3);
    EXPECT_NEAR(r.Center().y, 0, b * 1e-3);
}

// The cases cover narrow text, wide text and two lines, so that both height and width get to limit
// the size. Test names may not hold spaces or line breaks, hence CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, LabelFit,
                         ::testing::Values(FitCase{"7", 1}, FitCase{"12", 0.5f}, FitCase{"128", 3},
                                           FitCase{"Wide text", 2}, FitCase{"1\n2", 1}),
                         [](const auto& info) { return CaseName(info.param.text); });

TEST_F(TextTest, MaxFontSizeCapsTheFit) {
    auto& label = app->GetWorld().CreateObject("Label").AddComponent<TextLabel>();
    label.SetText("5");
    label.SetBoxSize(10);
    // The box of 10 leaves room for a larger digit, so the cap alone decides the result.
    label.SetMaxFontSize(2);
    EXPECT_FLOAT_EQ(label.FittedFontSize(), 2.0f);
}

// Counts the pixels of the image that are not the background colour.
int InkPixels(const PixelImage& img, Color32 background, Rect* bounds = nullptr) {
    // The bounds start inverted so that the first ink pixel sets all four. An image without ink
    // keeps them, and its rectangle has a negative size: a width of -1 - 64 + 1 = -64 for 64
    // columns.
    int n = 0, x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // The tolerance of 40 keeps faint edge pixels from counting as ink.
            if (!Near(img.At(x, y), background, 40)) {
                ++n;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    // Both end pixels belong to the ink, hence the + 1: columns 10 to 12 are 3 wide.
    if (bounds)
        *bounds = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                   static_cast<float>(y1 - y0 + 1)};
    return n;
}

TEST_F(TextTest, LabelDrawsInsideItsBoxAndManyLabelsTakeOneDrawCall) {
    MakeCamera(1, Color::White());
    for (int i = 0; i < 4; ++i) {
        auto& o = app->GetWorld().CreateObject("Label");
        // Centres fall at -0.75, -0.25, 0.25 and 0.75; boxes of 0.4 leave gaps of 0.1 and stay
        // within -1 .. 1.
        o.GetTransform().SetPosition({-0.75f + 0.5f * static_cast<float>(i), 0, 0});
        auto& l = o.AddComponent<TextLabel>();
        l.SetText(std::to_string(i + 1));
        l.SetBoxSize(0.4f);
    }
    PixelImage img = Frame();
    EXPECT_EQ(device->FrameStats().drawCalls, 1);
    Rect ink;
    EXPECT_GT(InkPixels(img, White, &ink), 20);
    // Everything within the row of boxes: y in -0.2 .. 0.2 world = rows 25.6 .. 38.4.
    EXPECT_GE(ink.y, 24);
    // Both row limits allow 1.6 pixels beyond the computed box for soft edges.
    EXPECT_LE(ink.y + ink.height, 40);
}

TEST_F(TextTest, LabelStaysCrispUnderDeepZoom) {
    auto& cam = MakeCamera(1, Color::White());
    auto& l = app->GetWorld().CreateObject("Label").AddComponent<TextLabel>();
    l.SetText("8");
    l.SetBoxSize(1);
    cam.orthographicSize = 0.02f;  // 50× zoom: the glyph's stroke is many pixels wide
    cam.GetTransform().SetPosition({0.0f, 0.0f, -10});
    PixelImage img = Frame();
    // A sharp edge: few pixels between paper and ink.
    int soft = 0, total = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            Color32 c = img.At(x, y);
            ++total;
            // Only mid-tones count as soft; values up to 40 pass as ink and from 215 as paper.
            if (c.r > 40 && c.r < 215)
                ++soft;
        }
    }
    EXPECT_LT(soft, total / 10);
}

TEST_F(TextTest, DrawListDrawsQuadsTextAndHonoursClipping) {
    MakeCamera(1, Color::White());
    bool built = false;
    auto& list = DrawList2D::Main();
    auto id = list.onBuild.Add([&](DrawList2D& l) {
        built = true;
        l.AddQuad(Rect{0, 0, 32, 64}, Color{1, 0, 0, 1});
        // The clip spans x 32 to 48 while the next quad spans 32 to 64, so x = 40 turns black and
        // x = 56 keeps the background.
        l.PushClipRect(Rect{32, 0, 16, 64});
        l.AddQuad(Rect{32, 0, 32, 64}, Color{0, 0, 0, 1});
        l.PopClipRect();
    });
    PixelImage img = Frame();
    // The callback holds a reference to a local variable, so it must be gone before the test ends.
    // Its removal also keeps the red quad out of the second frame, where only text may count as
    // ink.
    list.onBuild.Remove(id);
    EXPECT_TRUE(built);
    EXPECT_TRUE(Near(img.At(10, 10), Red));
    EXPECT_TRUE(Near(img.At(40, 10), Black));
    EXPECT_TRUE(Near(img.At(56, 10), White));  // clipped away
    // The list is emptied after drawing.
    EXPECT_TRUE(list.Empty());

    list.AddText(Rect{0, 0, 64, 64}, "Hi", TextStyle{24, Color::Black(), TextAlign::MiddleCenter});
    Rect ink;
    img = Frame();
    EXPECT_GT(InkPixels(img, White, &ink), 20);
    EXPECT_NEAR(ink.Center().x, 32, 4);
    EXPECT_NEAR(ink.Center().y, 32, 4);
}

TEST_F(TextTest, NineSliceKeepsCornersAndStretchesTheRest) {
    DrawList2D list;
    auto tex = std::make_shared<Texture2D>(8, 8);
    list.AddNineSlice(Rect{0, 0, 100, 50}, tex.get(), Rect{0, 0, 1, 1}, SliceBorder{2, 2, 2, 2}, 2,
                      Color::White());
    ASSERT_EQ(list.Vertices().size(), 9u * 4u);
    // The bottom-left corner quad is 4×4 pixels (border 2 × scale 2) and shows UV 0..0.25.
    const auto& v = list.Vertices();
    // Vertex 2 is the corner opposite the quad's origin. Its u is the border over the texture
    // width, 2 / 8 = 0.25.
    EXPECT_EQ(v[2].position, (Vec2{4, 4}));
    EXPECT_FLOAT_EQ(v[2].uv.x, 0.25f);
    // Hollow drops the centre; a rectangle smaller than the borders shrinks them evenly.
    DrawList2D hollow;
    // Two borders of 4 pixels need 8 but only 6 are there, so each shrinks to 3. The edge strips
    // between them then have no extent, which leaves the four corner quads.
    hollow.AddNineSlice(Rect{0, 0, 6, 6}, tex.get(), Rect{0, 0, 1, 1}, SliceBorder{2, 2, 2, 2}, 2,
                        Color::White(), DrawList2D::SliceCenter::Hollow);
    EXPECT_EQ(hollow.Vertices().size(), 4u * 4u);
    EXPECT_EQ(hollow.Vertices()[2].position, (Vec2{3, 3}));
}

TEST_F(TextTest, MeasureTextWrapsAtWordsAndBreaksLines) {
    Vec2 one = DrawList2D::MeasureText("word word word", 20);
    Vec2 wrapped = DrawList2D::MeasureText("word word word", 20, one.x * 0.5f);
    EXPECT_FLOAT_EQ(one.y, 20.0f);
    // Half the width cannot hold the whole text, so at least two lines of 20 are expected.
    EXPECT_GT(wrapped.y, 39.0f);
    EXPECT_LE(wrapped.x, one.x * 0.5f);
    EXPECT_FLOAT_EQ(DrawList2D::MeasureText("a\nb\nc", 10).y, 30.0f);
    // Broken UTF-8 neither crashes nor vanishes.
    EXPECT_GT(DrawList2D::MeasureText("\xC3", 10).x, 0.0f);
}

}  // namespace
}  // namespace Vk::Test
