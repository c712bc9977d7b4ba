/*
 * Steps an application by hand and checks when a sequence runs its tweens and callbacks, using two
 * floats and a log as witnesses. The first Step after creation only brings a sequence to time 0,
 * so sequence time trails the sum of the steps by that first one.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    Application app;
    float a = 0, b = 0;
    std::vector<std::string> log;

    TweenPtr A(float end, float d) {
        auto t = Tweens::To<float>([this] { return a; }, [this](float v) { a = v; }, end, d);
        t->SetEase(Ease::Linear);
        return t;
    }
    TweenPtr B(float end, float d) {
        auto t = Tweens::To<float>([this] { return b; }, [this](float v) { b = v; }, end, d);
        t->SetEase(Ease::Linear);
        return t;
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackTiming) {
    auto s = Tweens::NewSequence();
    s->Append(A(1, 1.0f)).Join(B(2, 0.5f)).AppendInterval(0.5).AppendCallback([&] { log.push_back("cb"); });
    s->Append(A(0, 1.0f));
    s->OnComplete([&] { log.push_back("done"); });
    // The joined tween fits inside the first step, so the sum is 1.0 + 0.5 for the interval + 1.0.
    EXPECT_DOUBLE_EQ(s->TotalDuration(), 2.5);
    app.Step(0.5);  // creation frame: time 0 of the sequence
    app.Step(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    EXPECT_NEAR(b, 2.0f, 1e-5);  // joined: ran alongside the first step and ended
    app.Step(0.5);
    EXPECT_NEAR(a, 1.0f, 1e-5);
    EXPECT_TRUE(log.empty());
    app.Step(0.5);  // the interval ends at 1.5 and the callback runs
    EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
    app.Step(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    app.Step(0.5);
    EXPECT_NEAR(a, 0.0f, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, InsertAtATimeAndOneLongStepFiresInOrder) {
    auto s = Tweens::NewSequence();
    s->InsertCallback(0.8, [&] { log.push_back("late"); });
    s->InsertCallback(0.2, [&] { log.push_back("early"); });
    s->Insert(0.5, A(1, 0.5f));
    app.Step(0.1);
    // One step crosses 0.2, 0.8 and the tween's end at 1.0. The callbacks must follow their times,
    // not the order of insertion above.
    app.Step(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
    EXPECT_NEAR(a, 1.0f, 1e-5);
}

TEST_F(SequenceTest, LoopsRestartFromTheStartValues) {
    int callbacks = 0;
    auto s = Tweens::NewSequence();
    s->Append(A(1, 1.0f)).AppendCallback([&] { ++callbacks; });
    s->SetLoops(3);
    app.Step(0.5);
    app.Step(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    // Time goes from 0.5 to 1.25: the first loop ends, its callback runs once, and the second is a
    // quarter through, counted from 0 again.
    app.Step(0.75);  // into the second loop
    EXPECT_NEAR(a, 0.25f, 1e-5);
    EXPECT_EQ(callbacks, 1);
    app.RunFor(3.0, 0.25);
    EXPECT_EQ(callbacks, 3);
    EXPECT_NEAR(a, 1.0f, 1e-5);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsSteps) {
    auto s = Tweens::NewSequence();
    s->Append(A(1, 1.0f)).AppendCallback([&] { log.push_back("cb"); });
    s->OnKill([&] { log.push_back("kill"); });
    app.Step(0.5);
    app.Step(0.5);
    // Killed at 0.5, before the callback at 1.0, so the log holds only the kill entry and a stays
    // halfway.
    s->Kill();
    app.RunFor(2.0, 0.5);
    EXPECT_NEAR(a, 0.5f, 1e-5);
    EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

}  // namespace
