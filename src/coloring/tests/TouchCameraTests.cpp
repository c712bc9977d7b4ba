/*
 * Checks how the touch camera sets its limits and turns clicks, long presses and drags into taps,
 * painting and movement. The tests call its input handlers directly and compare what the listeners
 * recorded, so no real input events are involved. The expected numbers follow from one setup: a
 * 500 × 1000 screen, bars of 100 and 200 pixels, and a 20 × 10 picture. Animations advance only
 * when a test steps or runs the application.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/ui/GeneralUiManager.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// Builds the camera, touch camera and UI manager on one object and records each callback in a
// list. GoogleTest makes a new fixture for every test, so the lists start empty. The world inside
// app owns the components behind the raw pointers.
class TouchCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(500, 1000);  // 1:2 portrait
        auto& o = app.GetWorld().CreateObject("Main Camera");
        cam = &o.AddComponent<Engine::Camera>();
        touch = &o.AddComponent<CustomTouchCamera>();
        touch->SetCamera(cam);
        ui = &o.AddComponent<GeneralUiManager>();
        ui->topBoundaryPx = 100;
        ui->bottomBoundaryPx = 200;
        touch->updateZoomAction = &zoom;
        zoom.Add([this](float t) { thresholds.push_back(t); });
        touch->onTap.Add([this](Vec2 p, float tol) { taps.push_back({p.x, p.y, tol}); });
        touch->onLongTapProgress.Add([this](float p) { progress.push_back(p); });
        touch->onLongTap.Add([this](Vec2 p) { longTaps.push_back(p); });
        app.Step(0.01);
        // The screen size, camera and bar heights must be in place by now, because the limits are
        // worked out from them and from the picture's width and height.
        touch->Init(ui, {20, 10});
    }
    // The screen size is global and outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { Engine::Screen::SetSize(540, 960); }

    Engine::Application app;
    Engine::Camera* cam = nullptr;
    CustomTouchCamera* touch = nullptr;
    GeneralUiManager* ui = nullptr;
    Events::UpdateZoomEvent zoom;
    std::vector<float> thresholds;
    std::vector<Vec3> taps;
    std::vector<float> progress;
    std::vector<Vec2> longTaps;
};

TEST_F(TouchCameraTest, LimitsFromThePictureAndTheBars) {
    // The camera draws above the bottom bar: 500 × 800 pixels, aspect 0.625, so
    // zoomMax = 0.55 × max(10, 20 / 0.625) = 17.6.
    EXPECT_FLOAT_EQ(cam->rect.y, 0.2f);
    EXPECT_FLOAT_EQ(touch->camZoomMax, 17.6f);
    // The closest zoom is a tenth of the widest: 17.6 / 10.
    EXPECT_FLOAT_EQ(touch->camZoomMin, 1.76f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 17.6f);
    // Start below the top bar: y0 = zoomMax × top / (screen − bottom).
    EXPECT_FLOAT_EQ(cam->GetTransform().Position().y, 17.6f * 100 / 800);
    EXPECT_FLOAT_EQ(cam->GetTransform().Position().z, -30);
    EXPECT_FLOAT_EQ(touch->GetScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(touch->leftEdgeAreaColoring, 10);
    // Edge zones are in screen pixels from the bottom: 1000 − 100 = 900 under the top bar, and 200
    // above the bottom one.
    EXPECT_FLOAT_EQ(touch->topEdgeAreaColoring, 900);
    EXPECT_FLOAT_EQ(touch->botEdgeAreaColoring, 200);
}

TEST_F(TouchCameraTest, TapBecomesAWorldPointWithTheTolerance) {
    // The viewport spans y 200 to 1000, so its centre is 200 + 800 / 2 = 600. A tap there must
    // land on the camera's own position, (0, 2.2).
    touch->InputControllerOnInputClick({250, 600}, false, false);  // the viewport's centre
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 0, 1e-4f);
    EXPECT_NEAR(taps[0].y, 17.6f * 100 / 800, 1e-4f);
    EXPECT_FLOAT_EQ(taps[0].z, 0.11f);
    touch->InputControllerOnInputClick({250, 500}, false, true);  // a long tap is not a tap
    touch->SetEnabled(false);
    // The same click without the long-tap flag would count as a tap, so only the disabled state
    // can stop it.
    touch->InputControllerOnInputClick({250, 500}, false, false);  // disabled: nothing
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(TouchCameraTest, LabelThresholdFollowsTheZoom) {
    touch->UpdateNumbersZoom();
    cam->orthographicSize = 1.76f;
    touch->UpdateNumbersZoom();
    ASSERT_EQ(thresholds.size(), 2u);
    EXPECT_FLOAT_EQ(thresholds[0], 0.33f);
    EXPECT_NEAR(thresholds[1], 0.001f, 1e-6f);
    // The scale factor is the current size over the widest: 1.76 / 17.6 = 0.1.
    EXPECT_FLOAT_EQ(touch->GetScaleFactor(), 0.1f);
}

TEST_F(TouchCameraTest, LongPressProgressAndReleaseBeforeCompletion) {
    std::vector<std::pair<Vec2, float>> starts;
    touch->onLongTapStart.Add([&](Vec2 p, float s) { starts.push_back({p, s}); });
    touch->InputLongTapProgress(0, {100, 300});
    touch->InputLongTapProgress(0.5f, {100, 300});
    touch->InputLongTapProgress(0.8f, {100, 300});
    touch->StopLongTap();  // released at 0.8
    // The last 0 comes from the release, which resets the progress for listeners.
    EXPECT_EQ(progress, (std::vector<float>{0, 0.5f, 0.8f, 0}));
    EXPECT_TRUE(longTaps.empty());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FLOAT_EQ(starts[0].second, 1.0f);
    // Reaching 1 completes the press, and the long tap is reported at the position of this call,
    // not at x = 100 where the press began.
    touch->InputLongTapProgress(1, {120, 300});
    EXPECT_EQ(longTaps, (std::vector<Vec2>{{120, 300}}));
}

TEST_F(TouchCameraTest, LongTapDragPaintsAndScrollsOnlyAtTheEdges) {
    Vec3 start = cam->GetTransform().Position();
    touch->InputControllerOnDragStart({250, 500}, true);
    // The target (300, 500) is clear of the edge zones, with y between 200 and 900, so this step
    // paints without scrolling.
    touch->InputControllerOnDragUpdate({250, 500}, {300, 500}, {0, 0});
    EXPECT_EQ(cam->GetTransform().Position(), start);                    // no pan while painting
    // y = 950 is above the top edge at 900, so the camera moves up by 0.2 while x stays.
    touch->InputControllerOnDragUpdate({250, 500}, {250, 950}, {0, 0});  // in the top edge zone
    Vec3 moved = cam->GetTransform().Position();
    EXPECT_NEAR(moved.x, start.x, 1e-5f);
    EXPECT_NEAR(moved.y - start.y, 0.2f, 1e-4f);
    EXPECT_EQ(longTaps.size(), 3u);  // drag start and both steps
    touch->InputControllerOnDragStop({250, 950}, {0, 0});
    EXPECT_FALSE(touch->IsLongTapDrag());
    EXPECT_EQ(progress.back(), 0.0f);
}

TEST_F(TouchCameraTest, NormalDragPansAndZoomOutTakesAtLeastHalfASecond) {
    touch->InputControllerOnDragStart({250, 500}, false);
    touch->InputControllerOnDragUpdate({250, 500}, {250, 400}, {0, 0});
    touch->InputControllerOnDragStop({250, 400}, {0, 0});
    EXPECT_TRUE(longTaps.empty());

    cam->orthographicSize = 10;
    // The size was changed directly, so the boundaries are recomputed for it before the zoom out
    // starts.
    touch->ComputeCamBoundaries();
    bool done = false;
    touch->DoZoomOut([&] { done = true; });  // (17.6 − 10) / 7 = 1.09 s
    app.Step(0.01);
    // By now 1.01 s have passed, short of 1.09 s; the next 0.2 s bring it to 1.21 s.
    app.RunFor(1.0);
    EXPECT_FALSE(done);
    app.RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 17.6f);
    // Zooming out also returns the camera to its starting height, whatever the drag did.
    EXPECT_NEAR(cam->GetTransform().Position().y, 17.6f * 100 / 800, 1e-4f);

    done = false;
    // The distance left is (17.6 − 17.6) / 7 = 0 s, so the half-second minimum applies: still
    // running at 0.46 s, finished by 0.56 s.
    touch->DoZoomOut([&] { done = true; });  // from the widest zoom: 0.5 s
    app.Step(0.01);
    app.RunFor(0.45);
    EXPECT_FALSE(done);
    app.RunFor(0.1);
    EXPECT_TRUE(done);
}

TEST_F(TouchCameraTest, ZoomButtonHiddenNearTheWidestZoom) {
    std::vector<bool> shown;
    touch->SubscribeZoomButton([&](bool b) { shown.push_back(b); });
    cam->orthographicSize = 17.55f;
    touch->ShowZoomButton();
    cam->orthographicSize = 15;
    touch->ShowZoomButton();
    // 17.55 is only 0.05 short of the widest 17.6 and hides the button, while 15 shows it. Exactly
    // two entries also mean that subscribing reports nothing by itself.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace Vellumink::Coloring
