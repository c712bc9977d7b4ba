// The tab nearest to the page list's position is the highlighted one.
#include <gtest/gtest.h>

#include "src/menu/TabsManager.h"

namespace {

using Vellumink::Menu::TabsManager;

TEST(TabsManager, TheNearestTabIsHighlightedAndTiesGoToTheFirst) {
    // Five tabs: 0, 0.25, 0.5, 0.75, 1.
    const std::vector<float> values{0, 0.25f, 0.5f, 0.75f, 1};
    struct Case {
        float position;
        int tab;
    };
    for (const Case& k : {Case{0, 0}, Case{0.6f, 2}, Case{0.625f, 2}, Case{0.63f, 3}, Case{1, 4},
                          Case{-0.2f, 0}, Case{1.3f, 4}}) {
        SCOPED_TRACE(k.position);
        EXPECT_EQ(TabsManager::NearestIndex(values, k.position), k.tab);
    }
    EXPECT_EQ(TabsManager::NearestIndex({}, 0.5f), -1);
}

}  // namespace
