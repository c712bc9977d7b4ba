/*
 * Checks when sequences resume, how values and errors come back from what they await, and what
 * ends them. The fixture owns an Application with one Host component; tests start sequences on it
 * and move time only with Step or RunFor, so results depend on frames and not on the real clock.
 * Mark logs a word with the frame number, which pins both the order and the frame of each
 * resumption.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

struct Host : Component {};

class CoroutineTest : public ::testing::Test {
protected:
    // Must stay the first member: the ones below are initialised from it in order of declaration.
    Application app;
    World& world = app.GetWorld();
    SceneObject& object = world.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    std::vector<std::string> log;

    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

constexpr double Dt = 0.1;

TEST_F(CoroutineTest, RunsAtOnceUpToTheFirstWait) {
    host.StartCoroutine(Sequence([this]() -> Task<> {
        Mark("begin");
        co_await NextFrame{};
        Mark("next");
        co_await NextFrame{};
        Mark("again");
    }));
    // The body has already run to its first await inside StartCoroutine, before any Step. Each
    // NextFrame then costs exactly one step.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
    app.Step(Dt);
    app.Step(Dt);
    EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "next@1", "again@2"}));
}

TEST_F(CoroutineTest, WaitForSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    double resumedAt = -1;
    app.Step(Dt);  // start at t = 0.1
    host.StartCoroutine(Sequence([&]() -> Task<> {
        co_await WaitForSeconds{0.5};
        resumedAt = Time::TimeSinceStart();
    }));
    // The wait began at 0.1 and is due at 0.6. Four steps reach 0.5, so resumedAt keeps its -1;
    // the fifth reaches 0.6.
    app.RunFor(0.4, Dt);
    EXPECT_LT(resumedAt, 0);
    app.Step(Dt);
    EXPECT_NEAR(resumedAt, 0.6, 1e-9);
}

TEST_F(CoroutineTest, WaitForSecondsIsExactWithSixtiethSteps) {
    double resumedAt = -1;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        co_await WaitForSeconds{0.5};
        resumedAt = Time::TimeSinceStart();
    }));
    // Thirty rounded sixtieths need not add up to exactly 0.5. If the wait ended one frame late,
    // resumedAt would still be -1 here.
    app.RunFor(0.5);  // 30 frames of 1/60 s
    EXPECT_NEAR(resumedAt, 0.5, 1e-9);
}

TEST_F(CoroutineTest, WaitUntilAndEndOfFrame) {
    bool flag = false;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        co_await WaitUntil{[&] { return flag; }};
        Mark("flag");
        co_await EndOfFrame{};
        Mark("end");
        co_await WaitWhile{[&] { return flag; }};
        Mark("cleared");
    }));
    app.Step(Dt);
    app.Step(Dt);
    EXPECT_TRUE(log.empty());
    flag = true;
    app.Step(Dt);
    // The condition is seen on frame 3, and EndOfFrame resumes within that same frame. WaitWhile
    // then holds the sequence until the flag is cleared, so "cleared" falls on frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"flag@3", "end@3"}));
    flag = false;
    app.Step(Dt);
    EXPECT_EQ(log.back(), "cleared@4");
}

Task<int> Twice(int v) {
    co_await NextFrame{};
    co_return v * 2;
}

TEST_F(CoroutineTest, AwaitingATaskReturnsItsValue) {
    int result = 0;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        int a = co_await Twice(2);
        int b = co_await Twice(a);
        result = b;
    }));
    // Each Twice suspends for one frame: the first step yields 4, the second 8, and result is
    // written only after both.
    app.Step(Dt);
    EXPECT_EQ(result, 0);
    app.Step(Dt);
    EXPECT_EQ(result, 8);
}

TEST_F(CoroutineTest, TwoOperationsInFlightAtOnce) {
    AsyncOperation<std::string> picture, numbers;
    std::string got;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        // The copies share their state with the originals: Complete is called on the originals,
        // while the sequence awaits the copies.
        auto p = picture;  // both were started before either is awaited
        auto n = numbers;
        auto numbersResult = co_await n;
        Mark("numbers");
        auto pictureResult = co_await p;
        Mark("picture");
        got = pictureResult.Result() + "+" + numbersResult.Result();
    }));
    picture.Complete("asset");  // the picture finishes first; nothing waits on it yet
    app.Step(Dt);
    EXPECT_TRUE(log.empty());
    numbers.Complete("txt");
    app.Step(Dt);
    // The picture was already done, so its await does not suspend.
    EXPECT_EQ(log, (std::vector<std::string>{"numbers@2", "picture@2"}));
    EXPECT_EQ(got, "asset+txt");
}

TEST_F(CoroutineTest, FailedOperationReportsItsError) {
    AsyncOperation<int> op;
    std::string error;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        // A failure comes back as a result to be inspected; the await does not throw.
        auto r = co_await op;
        if (!r.Succeeded())
            error = r.Error();
    }));
    op.Fail("HTTP 404");
    app.Step(Dt);
    EXPECT_EQ(error, "HTTP 404");
}

TEST_F(CoroutineTest, StopEndsASequenceAndItsAwaitedChild) {
    int ticks = 0;
    struct Guard {
        int* destroyed;
        ~Guard() { ++*destroyed; }
    };
    int destroyed = 0;
    // Kept in a named local because a coroutine lambda reads its captures from the closure object,
    // which must outlive the running sequence.
    auto child = [&]() -> Task<> {
        Guard g{&destroyed};
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    CoroutineId id = host.StartCoroutine(Sequence([&]() -> Task<> {
        Guard g{&destroyed};
        co_await child();
    }));
    app.Step(Dt);
    EXPECT_TRUE(host.IsCoroutineRunning(id));
    host.StopCoroutine(id);
    EXPECT_FALSE(host.IsCoroutineRunning(id));
    // One Guard lives in the parent's frame and one in the child's. Both are destroyed although
    // the child's loop never ends by itself.
    EXPECT_EQ(destroyed, 2);
    int before = ticks;
    app.Step(Dt);
    EXPECT_EQ(ticks, before);
}

TEST_F(CoroutineTest, SequenceStopsItselfFromInside) {
    CoroutineId id = 0;
    int after = 0;
    id = host.StartCoroutine(Sequence([&]() -> Task<> {
        // This wait lets StartCoroutine return and fill in id before the line below reads it.
        co_await NextFrame{};
        host.StopCoroutine(id);
        co_await NextFrame{};
        ++after;
    }));
    app.RunFor(0.5, Dt);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.Coroutines().Count(), 0);
}

TEST_F(CoroutineTest, SequencesDieWithTheirComponentOrWhenDeactivated) {
    int ticks = 0;
    auto loop = [&]() -> Task<> {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host.StartCoroutine(Sequence(loop));
    object.SetActive(false);
    int before = ticks;
    app.Step(Dt);
    EXPECT_EQ(ticks, before);
    // The first loop ended with the deactivation, so a new one is started to test destruction.
    object.SetActive(true);
    host.StartCoroutine(Sequence(loop));
    world.Destroy(object);
    app.Step(Dt);
    app.Step(Dt);
    EXPECT_EQ(world.Coroutines().Count(), 0);
}

TEST_F(CoroutineTest, StopAllAndStartOnInactiveObject) {
    host.StartCoroutine(Sequence([]() -> Task<> { co_await WaitForSeconds{10}; }));
    host.StartCoroutine(Sequence([]() -> Task<> { co_await WaitForSeconds{10}; }));
    EXPECT_EQ(world.Coroutines().Count(), 2);
    host.StopAllCoroutines();
    EXPECT_EQ(world.Coroutines().Count(), 0);
    object.SetActive(false);
    LogCapture capture;
    // An id of 0 means that no sequence was started.
    EXPECT_EQ(host.StartCoroutine(Sequence([]() -> Task<> { co_return; })), 0u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(CoroutineTest, ThrowingSequenceIsLoggedWithItsComponentName) {
    LogCapture capture;
    host.StartCoroutine(Sequence([]() -> Task<> {
        co_await NextFrame{};
        throw std::runtime_error("bad data");
    }));
    app.Step(Dt);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "A sequence of 'host' threw: bad data"));
    EXPECT_EQ(world.Coroutines().Count(), 0);
}

// The child throws a frame after it was first awaited, and the exception surfaces at the parent's
// co_await, where an ordinary catch takes it.
TEST_F(CoroutineTest, ExceptionInAChildReachesTheParent) {
    std::string caught;
    host.StartCoroutine(Sequence([&]() -> Task<> {
        try {
            co_await []() -> Task<> {
                co_await NextFrame{};
                throw std::runtime_error("inner");
            }();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    }));
    app.Step(Dt);
    EXPECT_EQ(caught, "inner");
}

}  // namespace
