/*
 * Checks how a TouchCamera turns finger movement into camera movement: panning, gliding, springing
 * back at the boundaries, pinching and giving way when something else owns the touch. The tests
 * queue touches in screen pixels and then step the application, so that a frame handles them
 * before the results are read. The fixture's controller drives a plain BasicOrthoCamera, whose
 * position and orthographicSize are compared directly; the last test goes through a scene Camera
 * and its transform instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace Engine;

namespace {
constexpr double Dt = 1.0 / 60.0;

// A 540 × 960 screen looking at a 40 × 40 world with orthographic size 5 (10 units tall:
// 96 pixels a unit).
struct CameraFixture : ::testing::Test {
    // Declared ahead of `input`, which takes it in its constructor; members are built in this
    // order.
    Application app;
    InputSystem input{app, {540, 960}};
    BasicOrthoCamera cam{{0, 0, 540, 960}, 5};
    TouchCamera* kit = nullptr;

    void SetUp() override {
        World::BuildScope scope(app.GetWorld());
        auto& o = app.GetWorld().CreateObject("Camera");
        kit = &o.AddComponent<TouchCamera>();
        kit->camera = &cam;
        kit->boundaryMin = {-20, -20};
        kit->boundaryMax = {20, 20};
        kit->camZoomMin = 2;
        kit->camZoomMax = 10;
    }
    // Queues without stepping, so that two fingers can change within one frame, as the pinch test
    // needs.
    void Touch(int id, PointerPhase ph, Vec2 screen) {
        input.Queue(InputEvent::TouchAt(id, ph, input.ScreenToWindow(screen)));
    }
    // Drags finger 1 from a to b in `frames` frames and releases it.
    void Drag(Vec2 a, Vec2 b, int frames) {
        Touch(1, PointerPhase::Down, a);
        app.Step(Dt);
        for (int i = 1; i <= frames; ++i) {
            // The float cast keeps the division from truncating to 0. From x = 270 to 100 in 10
            // frames, the first move lands on 253 and the last exactly on 100.
            Touch(1, PointerPhase::Move, a + (b - a) * (float(i) / frames));
            app.Step(Dt);
        }
        Touch(1, PointerPhase::Up, b);
        app.Step(Dt);
    }
};
}  // namespace

TEST_F(CameraFixture, DragPansTheWorldWithTheFingerAndGlidesAfterRelease) {
    app.Step(Dt);
    kit->ComputeCamBoundaries();
    Touch(1, PointerPhase::Down, {270, 480});
    app.Step(Dt);
    Touch(1, PointerPhase::Move, {270 + 20, 480});  // crosses the slop: the drag starts here
    app.Step(Dt);
    Touch(1, PointerPhase::Move, {270 + 20 + 96, 480});  // one world unit to the right
    app.Step(Dt);
    EXPECT_TRUE(kit->IsDragging());
    // The 20 pixels spent on crossing the slop do not count: 96 / 96 gives 1 unit, while 116 / 96
    // would give about 1.21.
    EXPECT_NEAR(cam.position.x, -1.0f, 1e-4);  // the camera moves against the finger
    Touch(1, PointerPhase::Up, {270 + 20 + 96, 480});
    app.Step(Dt);
    EXPECT_FALSE(kit->IsDragging());
    EXPECT_LT(kit->Velocity().x, 0);
    // Taken after the release frame, so any further movement comes from momentum and not from the
    // finger.
    float afterRelease = cam.position.x;
    app.RunFor(3);
    EXPECT_LT(cam.position.x, afterRelease);  // momentum carried it on
    // Exact zero: the glide has to end, not shrink for ever, or the resting position below would
    // keep creeping.
    EXPECT_EQ(kit->Velocity(), Vec2(0, 0));   // and it stopped
    float rest = cam.position.x;
    app.RunFor(1);
    EXPECT_EQ(cam.position.x, rest);
}

TEST_F(CameraFixture, OverDragIsRubberBandedAndSpringsBackExactlyToTheLimit) {
    kit->boundaryMin = {-5, -10};  // the view is 5.625 wide: x may move ±2.1875
    kit->boundaryMax = {5, 10};
    app.Step(Dt);
    kit->ComputeCamBoundaries();
    // Half the view width is 5 * 540 / 960 = 2.8125, so the camera centre may go no lower than -5
    // + 2.8125 = -2.1875.
    ASSERT_NEAR(kit->CamPosMin.x, -5 + 5 * 540.0f / 960.0f * 1, 1e-4);
    Touch(1, PointerPhase::Down, {400, 480});
    app.Step(Dt);
    for (int i = 1; i <= 20; ++i) {
        // The finger travels 600 pixels, or 6.25 units, which is well past the 2.1875 the camera
        // may move.
        Touch(1, PointerPhase::Move, {400.0f - 30 * i, 480});  // pulls the camera far to the right
        app.Step(Dt);
    }
    float limit = kit->CamPosMax.x;
    EXPECT_GT(cam.position.x, limit);
    // The permitted overshoot grows with the zoom: overdragMargin is multiplied by the
    // orthographic size, here 5.
    EXPECT_LT(cam.position.x, limit + kit->overdragMargin * cam.orthographicSize + 1e-4f);
    // Releases where the last move ended, so the release itself adds no travel.
    Touch(1, PointerPhase::Up, {400.0f - 600, 480});
    app.RunFor(1.5);
    // Compared without a tolerance: the spring must land on the limit, not merely come near it.
    EXPECT_EQ(cam.position.x, limit);
}

TEST_F(CameraFixture, AnOverriddenClampThatAllowsEverythingStopsTheSpring) {
    struct Free : TouchCamera {
        Vec3 GetClampToBoundaries(Vec3 p, bool) override { return p; }
    };
    // Both controllers share `cam`. Left enabled, the fixture's own one could pull the camera back
    // inside its ±20 boundary and hide the result.
    kit->SetEnabled(false);
    {
        World::BuildScope scope(app.GetWorld());
        auto& free = app.GetWorld().CreateObject("Free").AddComponent<Free>();
        free.camera = &cam;
        free.boundaryMin = {-1, -1};
        free.boundaryMax = {1, 1};
    }
    // x = 30 lies outside both the ±1 boundary set here and the fixture's ±20, so staying there
    // shows that the spring follows the overridden clamp and not the raw boundary.
    cam.position = {30, 0, -30};
    app.RunFor(1);
    EXPECT_EQ(cam.position.x, 30);
}

TEST_F(CameraFixture, PinchZoomsAboutItsCentreBetweenTheLimits) {
    app.Step(Dt);
    kit->ComputeCamBoundaries();
    // Deliberately away from the screen centre (270, 480). A zoom about the screen centre would
    // shift the world point under this pixel and fail the checks below.
    Vec2 centre{200, 600};
    Vec3 worldUnderCentre = cam.ScreenToWorld(centre);
    Touch(1, PointerPhase::Down, centre - Vec2{50, 0});
    Touch(2, PointerPhase::Down, centre + Vec2{50, 0});
    app.Step(Dt);
    Touch(1, PointerPhase::Move, centre - Vec2{100, 0});  // distance 100 → 200: twice as close
    Touch(2, PointerPhase::Move, centre + Vec2{100, 0});
    app.Step(Dt);
    EXPECT_TRUE(kit->IsPinching());
    // The size scales by old distance over new: 5 * 100 / 200 = 2.5.
    EXPECT_NEAR(cam.orthographicSize, 2.5f, 1e-4);
    Vec3 now = cam.ScreenToWorld(centre);
    EXPECT_NEAR(now.x, worldUnderCentre.x, 1e-3);
    EXPECT_NEAR(now.y, worldUnderCentre.y, 1e-3);
    // The fingers are now 2000 pixels apart, which asks for 5 * 100 / 2000 = 0.25; camZoomMin
    // holds the size at 2.
    Touch(1, PointerPhase::Move, centre - Vec2{1000, 0});  // far beyond the deepest zoom
    Touch(2, PointerPhase::Move, centre + Vec2{1000, 0});
    app.Step(Dt);
    EXPECT_EQ(cam.orthographicSize, 2.0f);
    // Two pixels apart asks for a size in the hundreds at least, so camZoomMax applies. The same
    // pinch must still respond after having hit the other limit.
    Touch(1, PointerPhase::Move, centre - Vec2{1, 0});  // and beyond the widest
    Touch(2, PointerPhase::Move, centre + Vec2{1, 0});
    app.Step(Dt);
    EXPECT_EQ(cam.orthographicSize, 10.0f);
    Touch(1, PointerPhase::Up, centre);
    Touch(2, PointerPhase::Up, centre);
    app.Step(Dt);
    EXPECT_FALSE(kit->IsPinching());
}

TEST_F(CameraFixture, TouchesTheUiTookAndADisabledControllerMoveNothing) {
    // The router claims touches with y below 100, which covers the whole first drag at y = 50.
    auto router = input.AddRouter([](const PointerInput& e) { return e.position.y < 100; });
    app.Step(Dt);
    Drag({270, 50}, {100, 50}, 10);  // on the UI bar
    EXPECT_EQ(cam.position.x, 0);
    // Without the router, the disabled controller is the sole reason left for the next drag to do
    // nothing.
    input.RemoveRouter(router);
    kit->SetEnabled(false);
    Drag({270, 480}, {100, 480}, 10);
    EXPECT_EQ(cam.position.x, 0);
    kit->SetEnabled(true);
    // Repeats the drag that had no effect while disabled, proving that it was able to move the
    // camera.
    Drag({270, 480}, {100, 480}, 10);
    EXPECT_GT(cam.position.x, 0);
}

TEST_F(CameraFixture, ADraggableSceneObjectHoldsTheCameraStill) {
    // True at the touch-down x of 270 but false at 100, where the finger ends. The choice made at
    // touch-down must therefore last for the whole gesture.
    kit->isDraggableAt = [](Vec2 p) { return p.x > 250; };
    app.Step(Dt);
    Touch(1, PointerPhase::Down, {270, 480});
    app.Step(Dt);
    Touch(1, PointerPhase::Move, {100, 480});
    app.Step(Dt);
    EXPECT_TRUE(kit->IsDraggingSceneObject());
    EXPECT_EQ(cam.position.x, 0);
    Touch(1, PointerPhase::Up, {100, 480});
    app.Step(Dt);
    EXPECT_FALSE(kit->IsDraggingSceneObject());
    EXPECT_EQ(cam.position.x, 0);
}

TEST_F(CameraFixture, ResetDragStateForgetsAGestureInProgress) {
    app.Step(Dt);
    Touch(1, PointerPhase::Down, {270, 480});
    app.Step(Dt);
    Touch(1, PointerPhase::Move, {100, 480});
    app.Step(Dt);
    ASSERT_TRUE(kit->IsDragging());
    kit->ResetDragState();
    EXPECT_FALSE(kit->IsDragging());
    EXPECT_EQ(kit->Velocity(), Vec2(0, 0));
    Vec3 at = cam.position;
    // The finger was never lifted, so its remaining events must neither resume the old drag nor
    // start a glide.
    Touch(1, PointerPhase::Move, {50, 480});
    Touch(1, PointerPhase::Up, {50, 480});
    app.Step(Dt);
    EXPECT_EQ(cam.position, at);
}

TEST_F(CameraFixture, FocusFliesToTheTargetInTheSetTimeCallingTheStepEachFrame) {
    struct CountingFocus : FocusCamera {
        int steps = 0;
        void UpdateTransform() override {
            FocusCamera::UpdateTransform();
            ++steps;
        }
    };
    CountingFocus* f = nullptr;
    {
        World::BuildScope scope(app.GetWorld());
        f = &kit->GetSceneObject().AddComponent<CountingFocus>();
        f->transitionDuration = 0.5f;
    }
    CountingFocus& focus = *f;
    app.Step(Dt);
    kit->ComputeCamBoundaries();
    int done = 0;
    focus.onFocusComplete.Add([&] { ++done; });
    focus.FocusCameraOnTarget({3, -4, -30}, 0, 2.5f);
    // Half of the 0.5 s flight, so the camera must be strictly between start and target.
    app.RunFor(0.25);
    EXPECT_TRUE(focus.IsTransitioning());
    EXPECT_GT(cam.position.x, 0);
    EXPECT_LT(cam.position.x, 3);
    app.RunFor(0.3);
    EXPECT_FALSE(focus.IsTransitioning());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(cam.position, Vec3(3, -4, -30));
    EXPECT_EQ(cam.orthographicSize, 2.5f);
    // 0.5 s of 1/60 s frames makes 30 steps. The two runs last 0.55 s together, so the count also
    // shows that the step is not called once the flight is over.
    EXPECT_EQ(focus.steps, 30);
    app.RunFor(1);
    // At size 2.5 the half view is about 1.41 by 2.5, so the limits are near ±18.59 and ±17.5, far
    // from (3, -4).
    EXPECT_EQ(cam.position, Vec3(3, -4, -30));  // inside the limits: no spring afterwards
}

TEST(TouchCameraOnRenderCamera, ADragMovesTheRenderCamerasTransform) {
    Application app;
    InputSystem input(app, {540, 960});
    // Matches the size given to the InputSystem, which keeps the scale at 96 pixels a unit.
    Screen::SetSize(540, 960);
    Camera* camera = nullptr;
    TouchCamera* kit = nullptr;
    {
        World::BuildScope scope(app.GetWorld());
        auto& o = app.GetWorld().CreateObject("Main Camera");
        o.GetTransform().SetPosition({0, 0, -30});
        camera = &o.AddComponent<Camera>();
        camera->orthographicSize = 5;
        kit = &o.AddComponent<TouchCamera>();  // finds the camera beside it
        kit->boundaryMin = {-50, -50};
        kit->boundaryMax = {50, 50};
    }
    app.Step(Dt);
    ASSERT_NE(kit->camera, nullptr);
    kit->ComputeCamBoundaries();
    auto touch = [&](PointerPhase ph, Vec2 screen) {
        input.Queue(InputEvent::TouchAt(1, ph, input.ScreenToWindow(screen)));
        app.Step(Dt);
    };
    touch(PointerPhase::Down, {270, 480});
    // Spends the slop sideways, so that the next move counts in full along y.
    touch(PointerPhase::Move, {290, 480});
    touch(PointerPhase::Move, {290, 480 + 96});  // one unit up the screen
    EXPECT_NEAR(camera->GetTransform().Position().y, -1.0f, 1e-3);
    // Panning must leave the depth alone.
    EXPECT_EQ(camera->GetTransform().Position().z, -30);
    touch(PointerPhase::Up, {290, 480 + 96});
}
