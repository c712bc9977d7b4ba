/*
 * Checks where rectangles end up through anchors and offsets, the canvas scale, layout groups and
 * content fitters. y runs upwards from the bottom-left corner, so something hung from the top has
 * y = parent top - offset - height. The transform tests read positions straight after a change,
 * while the group and fitter tests first run a layout pass with ForceRebuildLayoutImmediate or
 * Canvas::PrepareAll. Unless a test asks for another screen, the canvas is 540 × 960 with a scale
 * of 1.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Vk::Test::UiFixture;

namespace {
// Compares the four values one by one, so a failure names the one that is off, and allows a
// thousandth of a unit for float rounding.
void ExpectRect(const Rect& r, Rect e) {
    EXPECT_NEAR(r.x, e.x, 1e-3);
    EXPECT_NEAR(r.y, e.y, 1e-3);
    EXPECT_NEAR(r.width, e.width, 1e-3);
    EXPECT_NEAR(r.height, e.height, 1e-3);
}
}  // namespace

TEST(RectTransformTest, AnchorsPivotsAndOffsetsPlaceRectanglesInTheParent) {
    UiFixture ui;
    ui.Step();
    SceneObject& root = *ui.canvasObject;
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect canvasRect;
    };
    // With both anchors at one point the size is taken as it is; with anchors apart it is added to
    // the span between them. The inset case thus gives 540 - 40 = 500 by 960 - 100 = 860, and the
    // top bar 540 + 0 by 0 + 120. The position moves the pivot away from the anchor: in the
    // top-left case y = 960 - 20 - 50 = 890.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 890, 100, 50}},
        {"bottom-right, pivot at its corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {475, 5, 60, 40}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 500, 860}},
        {"top bar: stretched across, fixed height",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 120},
         {0, 840, 540, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = root.CreateChild(c.name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.pos;
        rt.sizeDelta = c.size;
        ExpectRect(rt.CanvasRect(), c.canvasRect);
        ExpectRect(rt.ScreenRect(), c.canvasRect);  // scale factor 1
    }
}

TEST(RectTransformTest, OffsetsNestingScaleAndScreenToLocalAgree) {
    UiFixture ui;
    ui.Step();
    auto& panel = ui.Child(*ui.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    // The scale works about the pivot, here the centre at (270, 480), so the panel grows equally
    // to all sides.
    panel.localScale = {2, 2};
    auto& inner = ui.Child(panel.GetSceneObject(), "Inner", {0, 0}, {0, 0}, {10, 10}, {50, 20});
    // The panel spans 70 … 470 × 280 … 680 at twice its size; the inner corner is 10 units in.
    ExpectRect(inner.CanvasRect(), {90, 300, 100, 40});
    // The point is (50, 20) pixels from the inner corner, which is also its pivot. The parent's
    // scale of 2 halves that to (25, 10).
    Vec2 local = inner.ScreenToLocal({90 + 50, 300 + 20});
    EXPECT_NEAR(local.x, 25, 1e-3);
    EXPECT_NEAR(local.y, 10, 1e-3);
    inner.SetOffsetMin({0, 0});
    inner.SetOffsetMax({100, 100});
    // Offsets and GetRect use unscaled units, so the width reads 100 although the rectangle covers
    // 200 on the canvas.
    ExpectRect(inner.GetRect(), {0, 0, 100, 100});
    EXPECT_EQ(inner.OffsetMin(), Vec2(0, 0));
    EXPECT_EQ(inner.OffsetMax(), Vec2(100, 100));
}

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Blending in log space gives a weighted geometric mean: at 0.5 the tablet gets √(1.4222 ×
    // 1.0667) ≈ 1.2317. A plain average would be 1.2444, well outside the tolerance of 1e-4.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},  // a phone at half the reference width
        {{540, 960}, 1, 0.5f},  // same aspect: either way
        {{1536, 2048}, 0, 1536.0f / 1080},
        {{1536, 2048}, 1, 2048.0f / 1920},
        {{1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleFor(c.screen, {1080, 1920}, c.match), c.scale, 1e-4);
    }
    UiFixture ui({1536, 2048});
    auto& scaler = ui.canvasObject->AddComponent<CanvasScaler>();
    // Matching the height pins the canvas to 1920 units, and the width follows from the shape of
    // the screen: 1536 / 1.0667 = 1440.
    scaler.matchWidthOrHeight = 1;
    ui.Step();
    Canvas::PrepareAll();
    EXPECT_NEAR(ui.canvas->scaleFactor, 2048.0f / 1920, 1e-4);
    EXPECT_NEAR(ui.canvas->Size().y, 1920, 1e-2);
    EXPECT_NEAR(ui.canvas->Size().x, 1536 / (2048.0f / 1920), 1e-2);
    auto& bar = ui.Child(*ui.canvasObject, "Bar", {0, 1}, {0, 1}, {0, 0}, {100, 100});
    bar.pivot = {0, 1};
    // A hundred units are about 106.7 pixels here, so the bar hangs from y = 2048 down to about
    // 1941.3.
    ExpectRect(bar.ScreenRect(),
               {0, 2048 - 100 * 2048.0f / 1920, 100 * 2048.0f / 1920, 100 * 2048.0f / 1920});
}

TEST(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndFlexibleSpace) {
    UiFixture ui;
    auto& panel = ui.Child(*ui.canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400});
    auto& group = panel.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // The first two values pad the sides and the last two the top and bottom, which leaves the
    // rows 300 - 20 = 280 in width.
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childForceExpandWidth = true;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        auto& r = ui.Child(panel.GetSceneObject(), "Row", {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto& e = r.GetSceneObject().AddComponent<LayoutElement>();
        e.preferredHeight = 50;
        if (i == 2)
            e.flexibleHeight = 1;  // takes what is left
        rows.push_back(&r);
    }
    auto& hidden = ui.Child(panel.GetSceneObject(), "Ignored", {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // Without this the child would take a slot and a gap of its own and shorten the last row.
    hidden.GetSceneObject().AddComponent<LayoutElement>().ignoreLayout = true;
    ui.Step();
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    Rect p = panel.CanvasRect();
    ExpectRect(rows[0]->CanvasRect(), {p.x + 10, p.y + 400 - 20 - 50, 280, 50});
    ExpectRect(rows[1]->CanvasRect(), {p.x + 10, p.y + 400 - 20 - 105, 280, 50});
    // The flexible row gets its preferred 50 plus all the spare height: 400 less 40 of padding,
    // 100 for the other rows and two gaps of 5 makes 250, which ends exactly at the bottom
    // padding.
    float rest = 400 - 40 - 50 - 50 - 10;
    ExpectRect(rows[2]->CanvasRect(), {p.x + 10, p.y + 20, 280, rest});
    ExpectRect(hidden.GetRect(), {0, 0, 10, 10});
}

TEST(LayoutTest, HorizontalGroupAlignsFixedChildrenAndAFitterSizesToContent) {
    UiFixture ui;
    auto& bar = ui.Child(*ui.canvasObject, "Bar", {0, 0}, {0, 0}, {0, 0}, {10, 60});
    auto& group = bar.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // The group only places the children and leaves them at 40 × 20 and 60 × 40. The fitter widens
    // the bar from 10 to 120 and, with just the horizontal fit set, its height stays 60.
    group.childControlWidth = group.childControlHeight = false;
    group.childAlignment = TextAlign::MiddleCenter;
    group.spacing = 10;
    group.padding = {5, 5, 0, 0};
    auto& fitter = bar.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& a = ui.Child(bar.GetSceneObject(), "A", {0, 0}, {0.5f, 0.5f}, {0, 0}, {40, 20});
    auto& b = ui.Child(bar.GetSceneObject(), "B", {0, 0}, {0.5f, 0.5f}, {0, 0}, {60, 40});
    ui.Step();
    Canvas::PrepareAll();
    EXPECT_NEAR(bar.Size().x, 5 + 40 + 10 + 60 + 5, 1e-3);
    ExpectRect(a.CanvasRect(), {5, 20, 40, 20});  // centred vertically in 60
    // The padding, the first child and the gap put this one at x = 5 + 40 + 10 = 55, and centring
    // puts it at y = (60 - 40) / 2 = 10.
    ExpectRect(b.CanvasRect(), {55, 10, 60, 40});
}

TEST(LayoutTest, GridFillsRowsFromTheTopLeftAndFitsItsHeight) {
    UiFixture ui;
    // The grid hangs by its top edge, so the height set by the fitter extends downwards and the
    // first row stays at the top of the canvas.
    auto& grid = ui.Child(*ui.canvasObject, "Grid", {0, 1}, {0, 1}, {0, 0}, {430, 0});
    auto& g = grid.GetSceneObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 80};
    g.spacing = {10, 10};
    g.padding = {5, 5, 5, 5};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Four columns need 5 + 4 × 100 + 3 × 10 + 5 = 440 units, more than the grid's 430. The fixed
    // count and not the width decides where a row ends.
    g.constraintCount = 4;
    grid.GetSceneObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i)
        cells.push_back(&ui.Child(grid.GetSceneObject(), "Cell", {0, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    ui.Step();
    Canvas::PrepareAll();
    EXPECT_NEAR(grid.Size().y, 5 + 80 + 10 + 80 + 5, 1e-3);
    ExpectRect(cells[0]->CanvasRect(), {5, 960 - 5 - 80, 100, 80});
    ExpectRect(cells[3]->CanvasRect(), {5 + 330, 960 - 5 - 80, 100, 80});
    // Counted from 0, cell 5 is column 1 of row 1: x = 5 + 110 = 115, and y = 960 - 5 - 80 - 10 -
    // 80 = 785.
    ExpectRect(cells[5]->CanvasRect(), {5 + 110, 960 - 5 - 170, 100, 80});
}

TEST(LayoutTest, WrappedTextGrowsInHeightForItsWidth) {
    UiFixture ui;
    auto& label = ui.Child(*ui.canvasObject, "Label", {0, 1}, {0, 1}, {0, 0}, {90, 10});
    auto& text = label.GetSceneObject().AddComponent<Text>();
    text.fontSize = 20;  // the estimate: 10 units a character
    text.text = "one two three four";
    label.GetSceneObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    ui.Step();
    Canvas::PrepareAll();
    // The width of 90 holds nine characters. "one two" has seven, but adding "three" makes 13, and
    // "three four" has ten, one too many. Three lines of 20 give 60, in place of the height of 10
    // set above.
    EXPECT_NEAR(label.Size().y, 60, 1e-3);  // "one two" / "three" / "four"
}
