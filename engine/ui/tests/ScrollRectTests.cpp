/*
 * Checks scrolling by watching where the content ends up when touches, wheel events and position
 * setters act on it. In the fixture anchoredPosition.y runs from 0 at the top to 2000 − 400 = 1600
 * at the bottom, while the normalised position runs the other way, from 1 to 0. Touches are queued
 * and take effect in the next Step, so gestures are spread over frames to give them a speed. One
 * test checks the damping and rubber-band functions alone, and another nests two scroll areas.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Vk::Test::UiFixture;

namespace {

// A 300 × 400 viewport over a 300 × 2000 content list anchored at its top.
struct ScrollFixture : ::testing::Test {
    UiFixture ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        World::BuildScope scope(ui.app.GetWorld());
        auto& view = ui.Child(*ui.canvasObject, "Scroll", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400});
        view.GetSceneObject().AddComponent<Image>();
        view.GetSceneObject().AddComponent<RectMask2D>();
        scroll = &view.GetSceneObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &ui.Child(view.GetSceneObject(), "Content", {0, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        // Stretches the content between the view's left and right edges, so the width of 0 given
        // above means the full 300 of the view.
        content->anchorMax = {1, 1};
        scroll->content.Reset(content);
    }
    // Flick: finger moves `dy` pixels (screen, up positive) over `frames` frames, then lifts.
    void Flick(float dy, int frames) {
        Vec2 a{270, 400};
        ui.Touch(1, PointerPhase::Down, a);
        ui.Step();
        for (int i = 1; i <= frames; ++i) {
            // The product is a float before the division, so steps stay fractional. The last move
            // lands on a + dy, the point where the finger lifts, so the release itself adds no
            // movement.
            ui.Touch(1, PointerPhase::Move, a + Vec2{0, dy * i / frames});
            ui.Step();
        }
        ui.Touch(1, PointerPhase::Up, a + Vec2{0, dy});
        ui.Step();
    }
};

}  // namespace

TEST_F(ScrollFixture, AFlickGlidesOnAndSlowsToAStop) {
    ui.Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);  // at the top
    // 200 pixels in 10 frames is 1200 pixels a second at the finger.
    Flick(200, 10);
    float atRelease = content->anchoredPosition.y;
    EXPECT_GT(atRelease, 150);
    EXPECT_GT(scroll->Velocity().y, 500);
    ui.app.RunFor(0.5);
    float later = content->anchoredPosition.y;
    EXPECT_GT(later, atRelease + 100);
    ui.app.RunFor(5);
    // Exactly zero, not just small: the glide has to end, or the position compared one second
    // later would still creep.
    EXPECT_EQ(scroll->Velocity().y, 0);
    float rest = content->anchoredPosition.y;
    ui.app.RunFor(1);
    EXPECT_EQ(content->anchoredPosition.y, rest);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0);
    // Strictly between both ends, so the content stopped by slowing down and not by reaching the
    // edge of its range.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollFixture, PullingPastTheStartStretchesLessAndSpringsBack) {
    ui.Step();
    ui.Touch(1, PointerPhase::Down, {270, 400});
    ui.Step();
    for (int i = 1; i <= 10; ++i) {
        ui.Touch(1, PointerPhase::Move, {270, 400.0f - 30 * i});  // pull the top down by 300
        ui.Step();
    }
    // Before the start the content sits below its resting place and its y is negative; the sign is
    // turned to give a length.
    float stretched = -content->anchoredPosition.y;
    EXPECT_GT(stretched, 20);
    EXPECT_LT(stretched, 300 * 0.5f);  // rubber band: far less than the finger
    EXPECT_NEAR(stretched, ScrollRect::RubberDelta(300, 400), 1);
    ui.Touch(1, PointerPhase::Up, {270, 100});
    ui.Step();
    ui.app.RunFor(0.5);  // five times the elasticity
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5);
    ui.app.RunFor(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    EXPECT_EQ(scroll->Velocity().y, 0);
    float settled = content->anchoredPosition.y;
    ui.app.RunFor(1);
    EXPECT_EQ(content->anchoredPosition.y, settled);
}

TEST_F(ScrollFixture, ClampedMovementNeverLeavesTheContentAndNormalisedPositionRoundTrips) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    ui.Step();
    Flick(-300, 5);  // towards before the start
    // An exact comparison: in Clamped mode not even a fraction of the 300-pixel pull may show.
    ui.Step();
    EXPECT_EQ(content->anchoredPosition.y, 0);
    std::vector<float> changes;
    scroll->onValueChanged.Add([&](Vec2 p) { changes.push_back(p.y); });
    scroll->SetVerticalNormalizedPosition(0);  // the bottom: content moved up by 1600
    EXPECT_NEAR(content->anchoredPosition.y, 1600, 1e-2);
    // (1 − 0.25) × 1600 = 1200.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition.y, 1200, 1e-2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4);
    // Gives the scroll area a frame to report the change, so the test does not depend on the
    // setter raising the event itself.
    ui.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.25f, 1e-4);
}

TEST(ScrollRectMathTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float v = 0, x = 100;
    // Two simulated seconds, twenty times the 0.1 passed as the smoothing time. Starting from 100,
    // a value below 0 at any frame would be an overshoot.
    for (int i = 0; i < 120; ++i) {
        x = ScrollRect::SmoothDamp(x, 0, v, 0.1f, 1.0f / 60);
        EXPECT_GE(x, 0);
    }
    EXPECT_NEAR(x, 0, 1e-3);
    EXPECT_EQ(ScrollRect::RubberDelta(0, 400), 0);
    // However far the pull, the stretch stays short of the view's size; the next check shows that
    // both directions stretch alike.
    EXPECT_LT(ScrollRect::RubberDelta(1e6f, 400), 400);
    EXPECT_EQ(ScrollRect::RubberDelta(-50, 400), -ScrollRect::RubberDelta(50, 400));
}

TEST_F(ScrollFixture, TheWheelScrollsTheViewUnderThePointerAndPinchesOnlyTheWorld) {
    ui.Step();
    ui.input.Queue(
        InputEvent::Wheel(-3, ui.input.ScreenToWindow({270, 480})));  // towards the user: down the list
    ui.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 3 * scroll->scrollSensitivity, 1e-3);
    EXPECT_EQ(ui.input.PointerCount(), 0);  // no simulated fingers over the UI
    // Ten notches back against three forward would carry the content past its start, yet the wheel
    // leaves no stretch there.
    ui.input.Queue(InputEvent::Wheel(10, ui.input.ScreenToWindow({270, 480})));  // far up: stops at the top
    ui.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    // The view covers x 120 to 420 and y 280 to 680, so this point misses it. The wheel then
    // becomes a pinch made with two simulated pointers.
    ui.input.Queue(InputEvent::Wheel(1, ui.input.ScreenToWindow({10, 10})));  // beside the view: the world
    ui.Step();
    EXPECT_EQ(ui.input.PointerCount(), 2);
}

TEST(NestedScrollTest, ASidewaysDragOnAVerticalListPagesTheHorizontalOneAroundIt) {
    UiFixture ui;
    ScrollRect *outer = nullptr, *inner = nullptr;
    RectTransform *pages = nullptr, *list = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        auto& o = ui.Child(*ui.canvasObject, "Pages", {0, 0}, {0, 0}, {0, 0}, {540, 960});
        o.pivot = {0, 0};
        o.GetSceneObject().AddComponent<Image>();
        outer = &o.GetSceneObject().AddComponent<ScrollRect>();
        outer->vertical = false;
        pages = &ui.Child(o.GetSceneObject(), "Content", {0, 0}, {0, 0}, {0, 0}, {540 * 3, 960});
        pages->pivot = {0, 0};
        outer->content.Reset(pages);
        // Fills the first page, so a finger on it touches the inner area first and the outer one
        // only as its ancestor.
        auto& i = ui.Child(pages->GetSceneObject(), "Grid", {0, 0}, {0, 0}, {0, 0}, {540, 960});
        i.pivot = {0, 0};
        i.GetSceneObject().AddComponent<Image>();
        inner = &i.GetSceneObject().AddComponent<ScrollRect>();
        inner->horizontal = false;
        list = &ui.Child(i.GetSceneObject(), "Cells", {0, 1}, {0, 1}, {0, 0}, {540, 3000});
        list->pivot = {0, 1};
        inner->content.Reset(list);
    }
    ui.Step();
    auto drag = [&](Vec2 from, Vec2 d) {
        ui.Touch(1, PointerPhase::Down, from);
        ui.Step();
        for (int k = 1; k <= 5; ++k) {
            // 5.0f keeps the fraction; with whole numbers k / 5 would be 0 until the last move.
            ui.Touch(1, PointerPhase::Move, from + d * (k / 5.0f));
            ui.Step();
        }
        ui.Touch(1, PointerPhase::Up, from + d);
        ui.Step();
    };
    drag({400, 480}, {-200, 10});  // sideways: the outer pages move, the inner list stays
    EXPECT_LT(pages->anchoredPosition.x, -150);
    EXPECT_EQ(list->anchoredPosition.y, 0);
    // Ends the glide left from the first drag; otherwise the pages would keep moving and the exact
    // comparison of pagesX would fail.
    outer->StopMovement();
    float pagesX = pages->anchoredPosition.x;
    // Starts at x = 100 because the pages have moved left by about 200: the grid's right edge is
    // now near 340, and x = 400 would miss it.
    drag({100, 480}, {10, 200});  // up the screen, on the grid: the inner list scrolls, the pages stay
    EXPECT_GT(list->anchoredPosition.y, 150);
    EXPECT_EQ(pages->anchoredPosition.x, pagesX);
}
