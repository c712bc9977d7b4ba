/*
 * Checks what images and text hand to the painter and which object a raycast finds. Fill shapes
 * are tested as plain geometry by summing areas, while the drawing tests run a Step, let
 * Canvas::DrawAll write into a RecordingPainter and read its items, parents before children. The
 * painter keeps adding to its list, so the list has to be cleared before a further draw. Group and
 * text settings changed after the Step count at the next draw or query, without another frame. The
 * last test covers the sprite returned for an image file that can't be loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/UiSkin.h"
#include "engine/ui/tests/UiTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
using Vk::Test::RecordingPainter;
using Vk::Test::UiFixture;

namespace {
// Shoelace formula: half the absolute sum of the cross products along the edges. A 200 × 100
// rectangle gives a sum of 40000 and an area of 20000. The absolute value makes the winding order
// irrelevant, and a triangle written as four corners with one doubled works too, since the edge
// between the equal corners adds 0.
float PolygonArea(const Vec2 c[4]) {
    float a = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = c[i], q = c[(i + 1) % 4];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) * 0.5f;
}
// Adds up the pieces returned for a 200 × 100 rectangle, 20000 when full. Overlapping pieces would
// count twice and gaps would be missing from the sum.
float FilledArea(Image::FillMethod m, int origin, float amount, bool clockwise = true) {
    float area = 0;
    for (auto& p : Image::FillGeometry({0, 0, 200, 100}, {0, 0, 1, 1}, m, origin, amount, clockwise))
        area += PolygonArea(p.corners);
    return area;
}
}  // namespace

TEST(ImageTest, FillAmountsCoverTheirShareOfTheRectangle) {
    using M = Image::FillMethod;
    for (float amount : {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(amount);
        EXPECT_NEAR(FilledArea(M::Horizontal, 0, amount), 20000 * amount, 0.5);
        EXPECT_NEAR(FilledArea(M::Vertical, 1, amount), 20000 * amount, 0.5);
    }
    // Radial: corners sit at 45° in the unit square, so 1/8, 1/4, 1/2 are exact shares.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(amount);
        // Other angles don't cover their share: a 36° sweep takes 0.125 × tan 36° ≈ 0.091 of the
        // unit square, not 0.1, so this list keeps to multiples of an eighth. The share must be
        // the same from every side and in both directions.
        for (int origin = 0; origin < 4; ++origin) {
            EXPECT_NEAR(FilledArea(M::Radial360, origin, amount), 20000 * amount, 0.5);
            EXPECT_NEAR(FilledArea(M::Radial360, origin, amount, false), 20000 * amount, 0.5);
        }
    }
    // An amount of 0 gives no pieces at all, rather than one without area.
    EXPECT_TRUE(Image::FillGeometry({0, 0, 10, 10}, {0, 0, 1, 1}, M::Radial360, 0, 0, true).empty());
    // Horizontal from the right keeps the right part, uv along with it.
    auto right = Image::FillGeometry({0, 0, 200, 100}, {0, 0, 1, 1}, M::Horizontal, 1, 0.25f, true);
    ASSERT_EQ(right.size(), 1u);
    // A quarter of 200 is 50, so the piece starts at x = 150 and its texture at u = 0.75. An image
    // squeezed into the piece would start at u = 0.
    EXPECT_EQ(right[0].corners[0], Vec2(150, 0));
    EXPECT_NEAR(right[0].uv.x, 0.75f, 1e-6);
    // A quarter clockwise from the top covers the upper-right quadrant's half of the square.
    auto quarter = Image::FillGeometry({0, 0, 100, 100}, {0, 0, 1, 1}, M::Radial360, 2, 0.25f, true);
    // The area can't tell the direction of the sweep, but x can: counter-clockwise from the top
    // would lie at 50 or less. The slack takes up float rounding.
    for (auto& p : quarter)
        for (auto c : p.corners)
            EXPECT_GE(c.x, 50 - 1e-3);
}

TEST(GraphicTest, CanvasGroupAlphaMultipliesDownTheTreeAndZeroSkipsDrawing) {
    UiFixture ui;
    auto& outer = ui.Child(*ui.canvasObject, "Outer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    // A group applies to graphics on its own object as well as to those below it.
    outer.GetSceneObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& img = outer.GetSceneObject().AddComponent<Image>();
    img.color = {1, 0, 0, 0.8f};
    auto& inner = ui.Child(outer.GetSceneObject(), "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& innerGroup = inner.GetSceneObject().AddComponent<CanvasGroup>();
    innerGroup.alpha = 0.5f;
    inner.GetSceneObject().AddComponent<Image>();
    auto& label = ui.Child(inner.GetSceneObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    auto& text = label.GetSceneObject().AddComponent<Text>();
    text.text = "Привет, café";
    ui.Step();
    RecordingPainter p;
    Canvas::DrawAll(p);
    ASSERT_EQ(p.items.size(), 3u);
    // Each alpha is the graphic's own times that of the groups at and above it: 0.8 × 0.5 = 0.4
    // for the outer image, 0.5 × 0.5 = 0.25 for the inner image and its label.
    EXPECT_NEAR(p.items[0].color.a, 0.4f, 1e-6);
    EXPECT_NEAR(p.items[1].color.a, 0.25f, 1e-6);
    EXPECT_NEAR(p.items[2].color.a, 0.25f, 1e-6);
    EXPECT_EQ(p.items[2].text, "Привет, café");
    // The inner group now counts alone, which lifts the inner image from 0.25 to 0.5.
    innerGroup.ignoreParentGroups = true;
    p.items.clear();
    Canvas::DrawAll(p);
    EXPECT_NEAR(p.items[1].color.a, 0.5f, 1e-6);
    // At zero the inner image and the label are left out of the list instead of being drawn
    // transparent; the outer image remains.
    innerGroup.alpha = 0;
    p.items.clear();
    Canvas::DrawAll(p);
    EXPECT_EQ(p.items.size(), 1u);
}

TEST(GraphicTest, RaycastsFindTheTopmostTargetAndRespectGroupsMasksAndFlags) {
    UiFixture ui;
    auto& back = ui.Child(*ui.canvasObject, "Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    back.GetSceneObject().AddComponent<Image>();
    auto& front = ui.Child(back.GetSceneObject(), "Front", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    front.GetSceneObject().AddComponent<Image>();
    // The mask covers x = 70 to 120 and y = 280 to 330, the lower-left corner of back. Its child
    // reaches on to (370, 580) and so lies under the centre point too.
    auto& mask = ui.Child(back.GetSceneObject(), "Mask", {0, 0}, {0, 0}, {0, 0}, {50, 50});
    mask.GetSceneObject().AddComponent<RectMask2D>();
    auto& overflow = ui.Child(mask.GetSceneObject(), "Overflow", {0, 0}, {0, 0}, {0, 0}, {300, 300});
    overflow.GetSceneObject().AddComponent<Image>();
    ui.Step();
    Vec2 centre{270, 480};
    // Front wins although overflow comes later in the tree, because the centre is outside the
    // mask.
    EXPECT_EQ(Canvas::RaycastAll(centre), &front.GetSceneObject());
    EXPECT_EQ(Canvas::RaycastAll({90, 300}), &overflow.GetSceneObject());  // inside the mask
    EXPECT_EQ(Canvas::RaycastAll({350, 550}), &back.GetSceneObject());     // overflow outside its mask
    EXPECT_EQ(Canvas::RaycastAll({10, 10}), nullptr);
    front.GetSceneObject().GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(Canvas::RaycastAll(centre), &back.GetSceneObject());
    auto& group = back.GetSceneObject().AddComponent<CanvasGroup>();
    // The flag takes the whole subtree out of the raycast, so nothing is left at this point.
    group.blocksRaycasts = false;
    EXPECT_EQ(Canvas::RaycastAll(centre), nullptr);
    group.blocksRaycasts = true;
    group.alpha = 0;  // invisible but still blocking, as a full-screen cover should
    EXPECT_EQ(Canvas::RaycastAll(centre), &back.GetSceneObject());
    // A second canvas with a higher sorting order is on top.
    SceneObject* overlay = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        overlay = &ui.app.GetWorld().CreateObject("Overlay");
        // Cover is 20 × 20 around the centre, so the sorting order alone decides there: 5 loses to
        // 10 and wins against 0.
        overlay->AddComponent<Canvas>().sortingOrder = 5;
        ui.Child(*overlay, "Cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20})
            .GetSceneObject()
            .AddComponent<Image>();
    }
    ui.canvas->sortingOrder = 10;
    EXPECT_EQ(Canvas::RaycastAll(centre), &back.GetSceneObject());
    ui.canvas->sortingOrder = 0;
    EXPECT_EQ(Canvas::RaycastAll(centre)->Name(), "Cover");
}

TEST(GraphicTest, SlicedBordersScaleWithTheCanvasAndTextBestFitsItsBox) {
    UiFixture ui({1080, 1920});
    // 1080 / 540 and 1920 / 960 are both 2, so the result doesn't depend on how the scaler weighs
    // width and height.
    ui.canvasObject->AddComponent<CanvasScaler>().referenceResolution = {540, 960};  // scale 2
    auto& btn = ui.Child(*ui.canvasObject, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 60});
    auto& img = btn.GetSceneObject().AddComponent<Image>();
    img.type = Image::Type::Sliced;
    img.sprite = std::make_shared<Sprite>();
    img.sprite->rect = {0, 0, 64, 64};
    img.sprite->border = {24, 24, 24, 24};
    img.sprite->pixelsPerUnit = 2;  // a 64-pixel sprite is 32 units
    auto& label = ui.Child(btn.GetSceneObject(), "Label", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.Stretch();
    auto& text = label.GetSceneObject().AddComponent<Text>();
    text.text = "Continue";  // 8 characters, half a size each: fits 200 wide up to size 50
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 10;
    text.resizeTextMaxSize = 80;
    ui.Step();
    RecordingPainter p;
    Canvas::DrawAll(p);
    ASSERT_EQ(p.items.size(), 2u);
    EXPECT_EQ(p.items[0].kind, RecordingPainter::Item::Slice);
    // The border scale is the canvas scale over the sprite's pixels per unit. At 1, the 24-pixel
    // border stays 24 pixels wide on the screen.
    EXPECT_NEAR(p.items[0].borderScale, 1.0f, 1e-5);  // 2 px per unit / 2 px per unit
    EXPECT_NEAR(p.items[0].rect.width, 400, 1e-3);
    // Eight characters take 4 × size, and 4 × 50 = 200. The height of 60 and the maximum of 80
    // would both allow more.
    EXPECT_EQ(text.ResolvedFontSize(), 50);             // limited by the width
    EXPECT_NEAR(p.items[1].style.fontSize, 100, 1e-3);  // pixels
    // Two characters are only as wide as one size, so the height stops the growth at 60. The new
    // text counts without another Step.
    text.text = "Ok";
    EXPECT_EQ(text.ResolvedFontSize(), 60);  // limited by the height
}

TEST(SpriteLoadTest, AMissingOrBrokenImageGivesTheVisiblePlaceholderAndAnError) {
    Vk::Test::TempDir dir;
    // This file exists but holds no readable image, while missing.png is never written, so both
    // ways of failing are covered.
    Vk::Test::WriteText(dir / "broken.png", "\x89PNG not really");
    for (const char* name : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        // A new capture for each name keeps the error logged for one file from satisfying the
        // check for the other.
        LogCapture log;
        auto sprite = UiSkin::LoadSprite(dir / name);
        ASSERT_TRUE(sprite && sprite->texture);
        // Comparing textures rather than sprites leaves each load free to return a Sprite of its
        // own.
        EXPECT_EQ(sprite->texture, UiSkin::Placeholder()->texture);
        EXPECT_TRUE(log.Contains(LogLevel::Error, name));
    }
}
