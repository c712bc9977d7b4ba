// When the next frame is due: what asks for one, what does not, and the real-clock loop
// waiting while nothing is due.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include "engine/core/Core.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// Asks for no frames itself; it gives the tests a component to disable, destroy or run sequences
// on.
struct Host : Component {};

// Infinity equals itself, so EXPECT_EQ can compare it exactly.
constexpr double Never = std::numeric_limits<double>::infinity();

// An application with one object and one component. The members are built in declaration order,
// each from the one before, so that order matters. Within this unnamed namespace the name hides
// Engine::Scene.
struct Scene {
    Application app;
    World& world = app.GetWorld();
    SceneObject& object = world.CreateObject("host");
    Host& host = object.AddComponent<Host>();

    // The frame that starts the host, then one where nothing happens.
    void Settle() {
        app.Step(0.1);
        app.Step(0.1);
    }
};

TEST(Redraw, NothingHappeningMeansNoFrameIsDue) {
    Scene s;
    EXPECT_EQ(s.app.SecondsUntilNextFrame(), 0) << "a new application draws its first frame";
    s.Settle();
    EXPECT_EQ(s.app.SecondsUntilNextFrame(), Never);
    s.app.Step(0.1);
    EXPECT_EQ(s.app.SecondsUntilNextFrame(), Never);
}

struct Change {
    const char* name;
    std::function<void(Scene&)> make;
    bool asksForAFrame;
};

class RedrawChange : public ::testing::TestWithParam<Change> {};

TEST_P(RedrawChange, AsksForTheNextFrameOnlyWhenSomethingChanges) {
    Scene s;
    // Set before settling, so the frame this asks for is used up and the row that moves to (1, 2,
    // 0) really changes nothing.
    s.object.GetTransform().SetLocalPosition({1, 2, 0});
    s.Settle();
    // Without a quiet start, a 0 below could come from earlier work and not from the change.
    ASSERT_EQ(s.app.SecondsUntilNextFrame(), Never);
    GetParam().make(s);
    EXPECT_EQ(s.app.SecondsUntilNextFrame(), GetParam().asksForAFrame ? 0 : Never);
    // A request is for one frame; the next asks again if it still changes something.
    if (GetParam().asksForAFrame) {
        s.app.Step(0.1);
        s.app.Step(0.1);
        EXPECT_EQ(s.app.SecondsUntilNextFrame(), Never);
    }
}

// The rows expecting false write a value already held or only read; the others alter something or
// ask outright.
const Change Changes[] = {
    {"request", [](Scene&) { RequestRedraw(); }, true},
    {"move",
     [](Scene& s) {
         s.object.GetTransform().SetLocalPosition({3, 2, 0});
     },
     true},
    {"move to where it is",
     [](Scene& s) {
         s.object.GetTransform().SetLocalPosition({1, 2, 0});
     },
     false},
    {"scale",
     [](Scene& s) {
         s.object.GetTransform().SetLocalScale({2, 2, 1});
     },
     true},
    {"turn", [](Scene& s) { s.object.GetTransform().SetLocalRotation(30); }, true},
    {"hide", [](Scene& s) { s.object.SetActive(false); }, true},
    {"show what is shown", [](Scene& s) { s.object.SetActive(true); }, false},
    {"disable", [](Scene& s) { s.host.SetEnabled(false); }, true},
    {"make an object", [](Scene& s) { s.world.CreateObject("new").AddComponent<Host>(); }, true},
    {"destroy an object", [](Scene& s) { s.world.Destroy(s.object); }, true},
    {"destroy a component", [](Scene& s) { s.world.Destroy(s.host); }, true},
    {"read the time", [](Scene&) { (void)Time::TimeSinceStart(); }, false},
};

// Row names contain spaces, which GoogleTest does not accept in generated test names, so they pass
// through CaseName.
INSTANTIATE_TEST_SUITE_P(Changes, RedrawChange, ::testing::ValuesIn(Changes),
                         [](const auto& info) { return Vk::Test::CaseName(info.param.name); });

TEST(Redraw, SequencesWaitingForAFrameOrAConditionKeepFramesComing) {
    for (int kind = 0; kind < 2; ++kind) {
        Scene s;
        s.Settle();
        bool ready = false;
        // Runs at once up to its first wait. Kind 0 then needs one step for each of its three
        // waits; kind 1 sees ready, set after the second step, in the third. Both therefore end in
        // the same step.
        s.host.StartCoroutine(Sequence([&, kind]() -> Task<> {
            if (kind == 0) {
                for (int i = 0; i < 3; ++i)
                    co_await NextFrame{};
            } else {
                co_await WaitUntil{[&] { return ready; }};
            }
        }));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(s.app.SecondsUntilNextFrame(), 0) << "kind " << kind << ", frame " << i;
            s.app.Step(0.1);
            if (i == 1)
                ready = true;
        }
        EXPECT_EQ(s.app.SecondsUntilNextFrame(), Never) << "kind " << kind << ": the sequence ended";
    }
}

TEST(Redraw, TimedWaitsAndTimersAreDueAtTheirTime) {
    Scene s;
    s.Settle();
    s.host.StartCoroutine(Sequence([]() -> Task<> { co_await WaitForSeconds{2}; }));
    EXPECT_NEAR(s.app.SecondsUntilNextFrame(), 2, 1e-5);
    s.app.Step(0.5);
    EXPECT_NEAR(s.app.SecondsUntilNextFrame(), 1.5, 1e-5);
    // A timer asks within a frame; the earliest of all is due.
    RequestRedrawIn(0.75);
    RequestRedrawIn(3);
    // The candidates are the sequence's 1.5, 0.75 and 3, and the smallest wins.
    EXPECT_NEAR(s.app.SecondsUntilNextFrame(), 0.75, 1e-9);
    // A timer's request is for the frame it was made in: the timer asks again while it runs.
    s.app.Step(0.25);
    // The sequence has 1.5 - 0.25 = 1.25 left. Had the timer requests lasted beyond the step, 0.75
    // - 0.25 = 0.5 would be due first.
    EXPECT_NEAR(s.app.SecondsUntilNextFrame(), 1.25, 1e-5);
    s.app.Step(1.25);
    EXPECT_EQ(s.app.SecondsUntilNextFrame(), Never) << "the wait is over";
}

TEST(Redraw, TheRealClockLoopWaitsWhileNothingIsDueAndTheWaitPassesWhole) {
    Scene s;
    std::vector<double> waits;
    // Sleeps for the whole time asked and records it, so the loop's requests can be checked
    // afterwards.
    s.app.SetIdleWait([&](double seconds) {
        waits.push_back(seconds);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return false;
    });
    std::uint64_t framesBeforeTheWait = 0;
    double resumedAt = 0;
    s.host.StartCoroutine(Sequence([&]() -> Task<> {
        // Puts the frame count below inside the running loop rather than before its first frame.
        co_await NextFrame{};
        framesBeforeTheWait = Time::FrameCount();
        co_await WaitForSeconds{0.3};
        resumedAt = Time::TimeSinceStart();
        s.app.Quit();
    }));
    const double started = Time::TimeSinceStart();
    s.app.Run(Application::Clock::Real);
    // Idle between the wait's start and its end: a frame or two, not 18 at 60 a second.
    EXPECT_LE(Time::FrameCount() - framesBeforeTheWait, 3u);
    // Stops the test here if no wait was recorded, since front() needs a non-empty vector.
    ASSERT_FALSE(waits.empty());
    // One wait covers most of the 0.3 seconds, rather than many short ones.
    EXPECT_GT(waits.front(), 0.2);
    EXPECT_GE(resumedAt - started, 0.3 - 1e-6) << "the time waited counts on the app's clock";
}

}  // namespace
