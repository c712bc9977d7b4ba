/*
 * Checks that Event copes with listeners removed while it is being raised, and that nested log
 * captures record by level.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace Engine;

TEST(EventTest, ListenersRunInOrderAndMayRemoveThemselves) {
    Event<int> e;
    std::vector<int> seen;
    ListenerId second = 0;
    e.Add([&](int v) { seen.push_back(v); });
    second = e.Add([&](int v) {
        seen.push_back(v * 10);
        e.Remove(second);
    });
    int owner = 0;
    e.Add([&](int v) { seen.push_back(v * 100); }, &owner);
    e.Invoke(1);
    e.Invoke(2);
    // The second listener removes itself during the first raise, so Invoke(2) reaches only the
    // first and third. RemoveOwner then drops the third, leaving one.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100, 2, 200}));
    e.RemoveOwner(&owner);
    e.Invoke(3);
    EXPECT_EQ(seen.back(), 3);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, ListenerRemovedDuringRaiseIsNotCalled) {
    Event<> e;
    ListenerId later = 0;
    int calls = 0;
    e.Add([&] { e.Remove(later); });
    later = e.Add([&] { ++calls; });
    e.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST(LogTest, CapturesNestAndCountLevels) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("Load Tags xml - {}", "timeout");
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "Load Tags xml - timeout"));
    }
    Log::Error("x");
    // The warning was logged while the inner capture was alive, yet the outer one counts it too.
    EXPECT_EQ(outer.Count(LogLevel::Warning), 1);
    EXPECT_EQ(outer.Count(LogLevel::Error), 1);
    EXPECT_FALSE(outer.Contains(LogLevel::Info, "x"));
}
