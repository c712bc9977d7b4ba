/*
 * Covers easing curves, then single tweens driven frame by frame through an Application: start,
 * delay, completion, killing, targets, loops and the ready-made shapes. Track logs the callbacks
 * so that their order can be compared. As a new tween's first frame adds no time, expected values
 * count from the second Step.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Application app;
    float value = 0;
    std::vector<std::string> calls;

    std::shared_ptr<ValueTween<float>> ValueTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    void Track(Tween& t) {
        t.OnStart([this] { calls.push_back("start"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }
};

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked samples: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and OutCubic at 0.5 is 1 - 0.125 =
    // 0.875. The Back curves leave the 0 to 1 range on purpose, hence the negative value and the
    // one above 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InSine, 1.0f, 1.0f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutCirc, 0.0f, 0.0f},        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
    }
    EXPECT_EQ(EaseFromName("OutQuad"), Ease::OutQuad);
    EXPECT_EQ(EaseFromName("Default"), DefaultEase);
    // An unknown name gives an empty optional, not the default ease.
    EXPECT_FALSE(EaseFromName("Wobbly").has_value());
}

TEST_F(TweenTest, LinearValuesAtEachFrameAndCompletion) {
    auto t = ValueTo(1.0f, 0.5f);
    t->SetEase(Ease::Linear);
    Track(*t);
    app.Step(0.1);  // the creation frame applies the start value
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    app.Step(0.1);
    EXPECT_NEAR(value, 0.2f, 1e-6);
    // Three more steps bring the time from 0.1 to 0.4, and 0.4 of 0.5 s is 0.8.
    app.RunFor(0.3, 0.1);
    EXPECT_NEAR(value, 0.8f, 1e-6);
    EXPECT_TRUE(t->IsActive());
    app.Step(0.1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    ValueTo(1.0f, 1.0f);
    app.Step(0.5);
    app.Step(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, which a linear tween would miss.
    EXPECT_NEAR(value, 0.75f, 1e-6);
}

TEST_F(TweenTest, DelayPostponesStart) {
    auto t = ValueTo(10.0f, 1.0f);
    t->SetDelay(0.5f).SetEase(Ease::Linear);
    Track(*t);
    app.Step(0.25);
    // Only 0.25 s of the delay has passed here, since the first frame added none.
    app.Step(0.25);
    EXPECT_TRUE(calls.empty());
    value = 4;  // the start value is read when the delay ends
    app.Step(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(value, 4.0f);
    app.Step(0.5);
    // Half of the way from the late start value 4 to the end value 10, which is 7.
    EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-5);
}

TEST_F(TweenTest, KillBeforeCompletionRunsOnlyOnKill) {
    auto t = ValueTo(1.0f, 1.0f);
    Track(*t);
    app.Step(0.1);
    t->Kill();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "kill"}));
    float frozen = value;
    app.Step(0.1);
    EXPECT_EQ(value, frozen);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    auto t = ValueTo(3.0f, 1.0f);
    Track(*t);
    // No frame has run yet, so the kill itself has to start the tween before it can complete it.
    t->Kill(true);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, KillByTargetStopsEveryBoundTween) {
    auto& a = app.GetWorld().CreateObject("a");
    auto& b = app.GetWorld().CreateObject("b");
    float x = 0, y = 0, z = 0;
    Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 1, 1)->SetTarget(a);
    Tweens::To<float>([&] { return y; }, [&](float v) { y = v; }, 1, 1)->SetTarget(a);
    Tweens::To<float>([&] { return z; }, [&](float v) { z = v; }, 1, 1)->SetTarget(b);
    app.Step(0.1);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
    // The surviving tween needs ten steps of 0.1 after its first frame, which this run supplies.
    app.RunFor(1.0, 0.1);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(z, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesQuietly) {
    auto& o = app.GetWorld().CreateObject("o");
    auto t = Tweens::ScaleTo(o.GetTransform(), {2, 2, 2}, 1.0f);
    Track(*t);
    app.Step(0.1);
    app.GetWorld().Destroy(o);
    app.Step(0.1);
    // Drops what was logged so far, so the final check covers only the frames after the destroyed
    // object's tween has been stepped once more.
    calls.clear();
    app.RunFor(1.0, 0.1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, RelativeLoopsAndYoyo) {
    value = 5;
    auto t = ValueTo(2.0f, 1.0f);
    // Relative makes the end value 5 + 2 = 7, and the second yoyo loop runs back to 5.
    t->SetRelative().SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    app.Step(0.5);
    app.Step(0.5);
    EXPECT_NEAR(value, 6.0f, 1e-5);
    app.Step(0.5);
    EXPECT_NEAR(value, 7.0f, 1e-5);  // the turn
    app.Step(0.5);
    EXPECT_NEAR(value, 6.0f, 1e-5);
    app.Step(0.5);
    EXPECT_NEAR(value, 5.0f, 1e-5);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, PunchReturnsToStartJumpLandsPathPassesThroughPoints) {
    Vec3 p{1, 1, 0}, j{0, 0, 0}, q{0, 0, 0};
    Tweens::Punch([&] { return p; }, [&](Vec3 v) { p = v; }, {1, 0, 0}, 1.0f, 4, 0.5f);
    Tweens::Jump([&] { return j; }, [&](Vec3 v) { j = v; }, {4, 0, 0}, 2.0f, 1, 1.0f);
    auto path = Tweens::Path([&] { return q; }, [&](Vec3 v) { q = v; }, {{1, 1, 0}, {2, 0, 0}}, 1.0f);
    app.Step(0.25);  // the creation frame
    // At half time the path has three points, its start included, so f = 0.5 * 2 = 1 and the value
    // sits exactly on the second point. The single jump is at the peak of its sine, adding the
    // full power of 2.
    app.Step(0.5);
    EXPECT_NEAR(j.y, 2.0f, 1e-5);  // the top of the arc at half time
    EXPECT_NEAR(j.x, 2.0f, 1e-5);
    EXPECT_NEAR(q.x, 1.0f, 1e-5);  // the middle point of the path at half time
    EXPECT_NEAR(q.y, 1.0f, 1e-5);
    app.RunFor(0.5, 0.25);
    // The fade factor is 0 at the end, so the punch is back at its start value of 1.
    EXPECT_NEAR(p.x, 1.0f, 1e-5);
    EXPECT_NEAR(j.x, 4.0f, 1e-5);
    EXPECT_NEAR(j.y, 0.0f, 1e-5);
    EXPECT_NEAR(q.x, 2.0f, 1e-5);
}

TEST_F(TweenTest, DelayedCallAndAwaitingCompletion) {
    int called = 0;
    Tweens::DelayedCall(0.3f, [&] { ++called; });
    struct Host : Component {};
    auto& host = app.GetWorld().CreateObject("h").AddComponent<Host>();
    double resumedAt = -1;
    auto t = ValueTo(1.0f, 0.5f);
    host.StartCoroutine(Sequence([&]() -> Task<> {
        co_await WaitForCompletion(t);
        resumedAt = Time::TimeSinceStart();
    }));
    // Frames one to three bring the delayed call to 0, 0.1 and 0.2; the fourth reaches 0.3 and
    // fires it.
    app.RunFor(0.3, 0.1);
    EXPECT_EQ(called, 0);  // created before the first frame: it runs from frame 1's time
    app.Step(0.1);
    EXPECT_EQ(called, 1);
    // The 0.5 s tween goes from 0 in frame 1 to 0.5 in frame 6, so the coroutine resumes in frame
    // 7, at 0.7.
    app.RunFor(1.0, 0.1);
    // Completed in frame 6's tween phase; the sequence sees it the frame after.
    EXPECT_NEAR(resumedAt, 0.7, 1e-9);
}

}  // namespace
