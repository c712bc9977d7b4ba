/*
 * Checks the gesture recogniser by feeding it pointer events by hand and comparing the ordered log
 * of what it raises. Recorder subscribes to the events and owns a simulated clock: Down, Move and
 * Up use the current time, and only Frames advances it and ticks the recogniser. Comparing whole
 * logs also catches extra events and wrong order.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/input/GestureRecognizer.h"

using namespace Engine;

namespace {

// Records what a recogniser raises as short lines; drives it on a 60 Hz clock.
struct Recorder {
    GestureRecognizer g;
    std::vector<std::string> log;
    std::vector<float> progress;
    Vec2 momentum{0, 0};
    double now = 0;

    Recorder() {
        g.onInputClick.Add([this](Vec2, bool dbl, bool lng) {
            log.push_back(fmt::format("click{}{}", dbl ? " double" : "", lng ? " long" : ""));
        });
        g.onDragStart.Add([this](Vec2, bool lng) { log.push_back(lng ? "drag-start long" : "drag-start"); });
        g.onDragStop.Add([this](Vec2, Vec2 m) {
            momentum = m;
            log.push_back("drag-stop");
        });
        g.onPinchStart.Add([this](Vec2, float) { log.push_back("pinch-start"); });
        g.onPinchStop.Add([this] { log.push_back("pinch-stop"); });
        g.onLongTapProgress.Add([this](float p, Vec2) {
            // The progress list is not cleared between presses, so a recorder logs "long-start"
            // only for its first long press.
            if (progress.empty())
                log.push_back("long-start");
            progress.push_back(p);
        });
        g.onLongTapStop.Add([this] { log.push_back("long-stop"); });
    }
    void Down(int id, Vec2 p) { g.Feed({id, PointerPhase::Down, p}, now); }
    void Move(int id, Vec2 p) { g.Feed({id, PointerPhase::Move, p}, now); }
    void Up(int id, Vec2 p) { g.Feed({id, PointerPhase::Up, p}, now); }
    // Events fed without a call to this in between carry the same timestamp, which is how a press
    // and release within one frame is made.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 60.0;
            g.Tick(now);
        }
    }
};

}  // namespace

TEST(GestureTest, ShortPressIsATapAndASecondQuickOneADoubleTap) {
    Recorder r;
    r.Down(1, {100, 100});
    r.Frames(6);
    r.Move(1, {105, 103});  // within the slop
    r.Up(1, {105, 103});
    r.Frames(6);
    r.Down(1, {110, 100});
    r.Up(1, {110, 100});  // pressed and released within one frame
    // Half a second of waiting closes the double-tap window, so the third press counts as a fresh
    // single click.
    r.Frames(30);
    r.Down(1, {110, 100});
    r.Up(1, {110, 100});
    EXPECT_EQ(r.log, (std::vector<std::string>{"click", "click double", "click"}));
}

TEST(GestureTest, LongPressProgressRunsFromExactlyZeroToExactlyOne) {
    Recorder r;
    r.Down(1, {100, 100});
    // Two seconds outlast both the delay and the progress, so the press completes while still
    // held.
    r.Frames(120);
    ASSERT_GE(r.progress.size(), 3u);
    EXPECT_EQ(r.progress.front(), 0.0f);
    EXPECT_EQ(r.progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(r.progress.begin(), r.progress.end()));
    // A single 1.0 shows that progress stops being raised once complete, even though the finger
    // stays down for more frames.
    EXPECT_EQ(std::count(r.progress.begin(), r.progress.end(), 1.0f), 1);
    r.Up(1, {100, 100});
    EXPECT_EQ(r.log, (std::vector<std::string>{"long-start", "long-stop", "click long"}));
}

TEST(GestureTest, LongPressReleasedEarlyNeverReachesOne) {
    Recorder r;
    r.Down(1, {100, 100});
    r.Frames(40);  // 0.3 s delay then about 0.37 of the progress
    r.Up(1, {100, 100});
    ASSERT_FALSE(r.progress.empty());
    EXPECT_LT(r.progress.back(), 1.0f);
    // The log matches that of a completed press: once progress has begun, a release is a long
    // click however far it got.
    EXPECT_EQ(r.log, (std::vector<std::string>{"long-start", "long-stop", "click long"}));
}

TEST(GestureTest, MovingPastTheSlopDragsWithMomentumFromTheLastMoves) {
    Recorder r;
    r.Down(1, {100, 100});
    for (int i = 1; i <= 10; ++i) {
        r.Frames(1);
        r.Move(1, {100.0f + 10 * i, 100});
    }
    r.Up(1, {200, 100});
    EXPECT_EQ(r.log, (std::vector<std::string>{"drag-start", "drag-stop"}));
    EXPECT_NEAR(r.momentum.x, 600, 1);  // 10 px per 1/60 s
    EXPECT_NEAR(r.momentum.y, 0, 1e-3);

    // A drag that rests before the release has no momentum.
    Recorder still;
    still.Down(1, {100, 100});
    still.Frames(1);
    still.Move(1, {150, 100});
    // Half a second without a move makes the earlier jump too old to count towards the release
    // speed.
    still.Frames(30);
    still.Up(1, {150, 100});
    EXPECT_EQ(still.momentum, Vec2(0, 0));
}

TEST(GestureTest, DragAfterACompletedLongPressIsALongTapDrag) {
    Recorder r;
    r.Down(1, {100, 100});
    r.Frames(120);
    r.Move(1, {160, 100});
    r.Up(1, {160, 100});
    // No "long-stop" appears here, because the completed press turns into the drag instead of
    // ending by itself.
    EXPECT_EQ(r.log, (std::vector<std::string>{"long-start", "drag-start long", "drag-stop"}));

    Recorder early;  // moving during the progress ends the long press and pans instead
    early.Down(1, {100, 100});
    // 0.5 s is past the 0.3 s delay but well short of completion, so the move interrupts a running
    // progress.
    early.Frames(30);
    early.Move(1, {160, 100});
    early.Up(1, {160, 100});
    EXPECT_EQ(early.log, (std::vector<std::string>{"long-start", "long-stop", "drag-start", "drag-stop"}));
}

// Once two fingers have been down, the remaining one must stay silent until it lifts. The second
// case starts the pinch from a running drag, which has to be stopped before the pinch begins.
TEST(GestureTest, APinchNeverBecomesATapOrAStroke) {
    struct Case {
        const char* name;
        bool dragFirst;
    };
    for (Case c : {Case{"still", false}, Case{"after a drag", true}}) {
        SCOPED_TRACE(c.name);
        Recorder r;
        r.Down(1, {100, 100});
        // 40 pixels is beyond the slop, so a drag is already active when the second finger lands.
        if (c.dragFirst)
            r.Move(1, {140, 100});
        r.Down(2, {300, 100});
        r.Move(2, {350, 100});
        r.Up(2, {350, 100});
        r.Move(1, {400, 400});  // the finger left behind neither drags ...
        r.Frames(120);          // ... nor long-presses ...
        r.Up(1, {400, 400});    // ... nor taps
        std::vector<std::string> expected = {"pinch-start", "pinch-stop"};
        if (c.dragFirst)
            expected.insert(expected.begin(), {"drag-start", "drag-stop"});
        EXPECT_EQ(r.log, expected);
    }
}

TEST(GestureTest, TenFingersInAnyOrderLeaveTheRecogniserReady) {
    Recorder r;
    for (int id = 0; id < 10; ++id)
        r.Down(id, {10.0f * id, 0});
    for (int id = 0; id < 10; ++id)
        r.Move(id, {10.0f * id + 50, 0});
    // Releasing in a shuffled order checks that bookkeeping does not depend on the first or last
    // finger leaving in turn.
    for (int id : {5, 0, 9, 1, 3, 2, 8, 7, 4, 6})
        r.Up(id, {0, 0});
    r.Up(3, {0, 0});  // a second release is ignored
    EXPECT_EQ(r.g.FingerCount(), 0);
    // Whatever the ten fingers raised is dropped; only the plain tap that follows shows whether
    // state was left behind.
    r.log.clear();
    r.Frames(30);
    r.Down(1, {100, 100});
    r.Up(1, {100, 100});
    EXPECT_EQ(r.log, (std::vector<std::string>{"click"}));
}
