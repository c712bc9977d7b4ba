/*
 * Checks how queued platform events become pointers, keys, text and screen changes. Each test
 * queues events, steps the application so that the input system takes them in, and then reads that
 * frame's state. Queued positions have their origin at the top of the 960-pixel screen, while
 * pointer positions are measured from the bottom. Several tests take a further step to show that
 * per-frame state is gone and no finger remains.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace {
constexpr double Dt = 1.0 / 60.0;

// GoogleTest builds a new fixture for each test, so no state carries over. The application is
// declared first because the input system is constructed from it.
struct InputFixture : ::testing::Test {
    Application app;
    InputSystem input{app, {540, 960}};
};
}  // namespace

TEST_F(InputFixture, LeftMouseButtonIsOneFingerInScreenPixelsFromTheBottom) {
    input.Queue(InputEvent::Mouse(MouseButton::Left, true, {100, 900}));
    app.Step(Dt);
    ASSERT_EQ(input.WorldPointerEvents().size(), 1u);
    EXPECT_EQ(input.WorldPointerEvents()[0].phase, PointerPhase::Down);
    // The y axis is flipped: 960 - 900 = 60.
    EXPECT_EQ(input.WorldPointerEvents()[0].position, Vec2(100, 60));
    input.Queue(InputEvent::MouseMoveTo({120, 880}));
    input.Queue(InputEvent::Mouse(MouseButton::Left, false, {120, 880}));
    app.Step(Dt);
    // A move and a release queued together both arrive in the same frame, in the order they were
    // queued.
    ASSERT_EQ(input.WorldPointerEvents().size(), 2u);
    EXPECT_EQ(input.WorldPointerEvents()[1].phase, PointerPhase::Up);
    app.Step(Dt);
    EXPECT_EQ(input.PointerCount(), 0);
    // Motion without a button is no finger.
    input.Queue(InputEvent::MouseMoveTo({10, 10}));
    app.Step(Dt);
    EXPECT_TRUE(input.PointerEvents().empty());
}

// Who owns a pointer is settled at its press. Finger 1 lands at 960 - 900 = 60 and is taken by the
// router; finger 2 lands at 860, is refused and belongs to the world.
TEST_F(InputFixture, APointerARouterTakesNeverReachesTheWorld) {
    std::vector<PointerPhase> uiSaw;
    input.AddRouter([&](const PointerInput& e) {
        if (e.phase == PointerPhase::Down && e.position.y > 500)
            return false;  // only the lower half is UI
        uiSaw.push_back(e.phase);
        return true;
    });
    input.Queue(InputEvent::TouchAt(1, PointerPhase::Down, {10, 900}));  // lower half: UI
    input.Queue(InputEvent::TouchAt(2, PointerPhase::Down, {10, 100}));  // upper half: world
    app.Step(Dt);
    input.Queue(InputEvent::TouchAt(1, PointerPhase::Move, {10, 100}));  // moving into the world stays UI
    input.Queue(InputEvent::TouchAt(1, PointerPhase::Up, {10, 100}));
    input.Queue(InputEvent::TouchAt(2, PointerPhase::Up, {10, 100}));
    app.Step(Dt);
    // The router would have recorded finger 2's release had it been offered, so this also shows
    // that a refused pointer is not offered again.
    EXPECT_EQ(uiSaw, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Move, PointerPhase::Up}));
    ASSERT_EQ(input.WorldPointerEvents().size(), 1u);
    EXPECT_EQ(input.WorldPointerEvents()[0].id, 2);
    // The full list holds routed events too: finger 1's move and release plus finger 2's release.
    EXPECT_EQ(input.PointerEvents().size(), 3u);
}

// A right-button drag is presented as two fingers placed evenly about the press point; vertical
// motion changes their distance while the centre stays fixed.
TEST_F(InputFixture, RightDragPinchesAboutThePressPoint) {
    input.Queue(InputEvent::Mouse(MouseButton::Right, true, {270, 480}));
    app.Step(Dt);
    ASSERT_EQ(input.PointerCount(), 2);
    auto centreAndDistance = [&] {
        Vec2 a = input.Pointers()[0].position, b = input.Pointers()[1].position;
        return std::pair{(a + b) * 0.5f, glm::length(a - b)};
    };
    auto [c0, d0] = centreAndDistance();
    // The press is at mid-height, so flipping the y axis leaves 480 unchanged.
    EXPECT_EQ(c0, Vec2(270, 480));
    input.Queue(InputEvent::MouseMoveTo({270, 280}));  // 200 px up the screen: double distance
    app.Step(Dt);
    auto [c1, d1] = centreAndDistance();
    EXPECT_EQ(c1, Vec2(270, 480));
    EXPECT_NEAR(d1, 2 * d0, 1e-3);
    input.Queue(InputEvent::Mouse(MouseButton::Right, false, {270, 280}));
    app.Step(Dt);
    app.Step(Dt);
    EXPECT_EQ(input.PointerCount(), 0);
}

TEST_F(InputFixture, WheelPinchEndsShortlyAfterTheLastStep) {
    input.Queue(InputEvent::Wheel(1, {100, 100}));
    app.Step(Dt);
    EXPECT_EQ(input.PointerCount(), 2);
    // The wheel has no release event, so the pinch has to end by time alone; half a second is
    // enough for that.
    app.RunFor(0.5);
    EXPECT_EQ(input.PointerCount(), 0);
}

TEST_F(InputFixture, KeysArePressedForOneFrameAndHeldUntilReleased) {
    input.Queue(InputEvent::KeyChange(KeyCode::S, true));
    app.Step(Dt);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::S));
    EXPECT_TRUE(input.GetKey(KeyCode::S));
    // With nothing queued, this step separates the one-frame "down" flag from the lasting "held"
    // state.
    app.Step(Dt);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::S));
    EXPECT_TRUE(input.GetKey(KeyCode::S));
    input.Queue(InputEvent::KeyChange(KeyCode::S, false));
    input.Queue(InputEvent::KeyChange(KeyCode::Escape, true));
    input.Queue(InputEvent::TextInput("Ёж"));
    input.Queue(InputEvent::TextInput("é"));
    app.Step(Dt);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::S));
    EXPECT_FALSE(input.GetKey(KeyCode::S));
    EXPECT_TRUE(input.BackPressed());
    // Text events of one frame are joined in order, and multi-byte characters come through whole.
    EXPECT_EQ(input.InputString(), "Ёжé");
    app.Step(Dt);
    EXPECT_EQ(input.InputString(), "");
}

TEST_F(InputFixture, ResizeChangesTheScreenAndTheSafeAreaFollows) {
    EXPECT_EQ(input.SafeArea(), (Rect{0, 0, 540, 960}));
    input.SetSimulatedSafeArea(80, 40);
    // The insets are 80 at the top and 40 at the bottom: the area starts at y = 40 and is 960 -
    // 120 = 840 high.
    EXPECT_EQ(input.SafeArea(), (Rect{0, 40, 540, 840}));
    std::vector<std::pair<int, int>> sizes;
    input.onResize.Add([&](int w, int h) { sizes.emplace_back(w, h); });
    input.Queue(InputEvent::ResizeTo({1536, 2048}));
    input.Queue(InputEvent::ResizeTo({1536, 2048}));
    app.Step(Dt);
    // The second resize repeats the current size and raises no callback.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1536, 2048}}));
    // The insets stay the same in pixels after the resize: 2048 - 120 = 1928.
    EXPECT_EQ(input.SafeArea(), (Rect{0, 40, 1536, 1928}));
}

TEST_F(InputFixture, TenFingersAndTouchesWithinOneFrameLeaveNothingBehind) {
    for (int id = 0; id < 10; ++id)
        input.Queue(InputEvent::TouchAt(id, PointerPhase::Down, {10.0f * id, 10}));
    for (int id = 0; id < 10; ++id)
        input.Queue(InputEvent::TouchAt(id, PointerPhase::Up, {10.0f * id, 10}));
    // A finger pressed twice in one frame, a release for a finger never pressed.
    input.Queue(InputEvent::TouchAt(42, PointerPhase::Down, {1, 1}));
    // A repeated press first cancels the finger that is already down, so listeners see a closed
    // gesture before the new one.
    input.Queue(InputEvent::TouchAt(42, PointerPhase::Down, {2, 2}));
    input.Queue(InputEvent::TouchAt(77, PointerPhase::Up, {2, 2}));
    app.Step(Dt);
    // The release of finger 77 adds nothing, because it was never pressed.
    EXPECT_EQ(input.PointerEvents().size(), 23u);  // 10 + 10 + down, cancel, down
    // Finger 42 is still down from its second press and needs its own release before the count can
    // reach zero.
    input.Queue(InputEvent::TouchAt(42, PointerPhase::Up, {2, 2}));
    app.Step(Dt);
    app.Step(Dt);
    EXPECT_EQ(input.PointerCount(), 0);
}

TEST_F(InputFixture, LosingFocusCancelsFingersAndReleasesKeys) {
    input.Queue(InputEvent::TouchAt(1, PointerPhase::Down, {1, 1}));
    input.Queue(InputEvent::KeyChange(KeyCode::A, true));
    app.Step(Dt);
    InputEvent lost;
    lost.type = InputEvent::Type::Focus;
    lost.down = false;
    input.Queue(lost);
    app.Step(Dt);
    ASSERT_EQ(input.WorldPointerEvents().size(), 1u);
    // Cancel instead of Up lets listeners tell an interrupted touch from a real release.
    EXPECT_EQ(input.WorldPointerEvents()[0].phase, PointerPhase::Cancel);
    EXPECT_FALSE(input.GetKey(KeyCode::A));
    EXPECT_FALSE(input.HasFocus());
}

// Covers the path from display events through the listener to the same pointers and keys. These
// positions are already measured from the bottom, so y = 900 stays 900, unlike the queued mouse
// events above.
TEST_F(InputFixture, TheDisplaysEventsArriveAsThePointerModelAndKeys) {
    InputPlatformListener listener(input);
    PointerEvent down;
    down.type = PointerEvent::Type::Down;
    down.device = PointerEvent::Device::Mouse;
    down.button = 1;
    down.position = {100, 900};  // the display's screen pixels: from the bottom
    listener.OnPointerEvent(down);
    PointerEvent finger;
    finger.type = PointerEvent::Type::Down;
    finger.device = PointerEvent::Device::Touch;
    // This identifier does not fit in 32 bits; the test looks only at the resulting pointer's
    // position, not at its id.
    finger.finger = 123456789012345LL;
    finger.position = {300, 50};
    listener.OnPointerEvent(finger);
    KeyEvent s;
    s.key = Key::Unknown;
    // The key code is unknown here, so the character alone must identify the S key.
    s.character = U's';
    listener.OnKeyEvent(s);
    KeyEvent back;
    back.key = Key::Escape;
    listener.OnKeyEvent(back);
    listener.OnTextEvent({"ß"});
    app.Step(Dt);
    ASSERT_EQ(input.PointerCount(), 2);
    EXPECT_EQ(input.Pointers()[0].id, PointerIds::Mouse);
    EXPECT_EQ(input.Pointers()[0].position, Vec2(100, 900));
    EXPECT_EQ(input.Pointers()[1].position, Vec2(300, 50));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::S));
    EXPECT_TRUE(input.BackPressed());
    EXPECT_EQ(input.InputString(), "ß");
}
