// The endless strip under the page-snapping scroller on the virtual clock: the arrows and
// swipes go on past either end, a page is always under the view, and a change of size lays
// the strip out again without breaking it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/tests/UiTestSupport.h"
#include "src/ui/HorizontalScrollSnapPalette.h"
#include "src/ui/InfiniteScroll.h"

namespace Vellumink::Common {
namespace {

using namespace Engine;

// A 600 × 200 strip of `pages` pages in the middle of a 1080 × 1920 screen.
struct EndlessTest : ::testing::Test {
    Vk::Test::UiFixture ui{{1080, 1920}};
    HorizontalScrollSnapPalette* snap = nullptr;
    InfiniteScroll* endless = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;

    void Build(int pages) {
        {
            World::BuildScope scope(ui.app.GetWorld());
            view = &ui.Child(*ui.canvasObject, "Strip", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
            view->GetSceneObject().AddComponent<Image>();
            view->GetSceneObject().AddComponent<RectMask2D>();
            auto& scroll = view->GetSceneObject().AddComponent<ScrollRect>();
            scroll.vertical = false;
            content = &ui.Child(view->GetSceneObject(), "Content", {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100});
            scroll.content.Reset(content);
            snap = &view->GetSceneObject().AddComponent<HorizontalScrollSnapPalette>();
            endless = &view->GetSceneObject().AddComponent<InfiniteScroll>();
        }
        ui.Step();
        for (int i = 0; i < pages; ++i) {
            auto& page = ui.Child(view->GetSceneObject(), "Page" + std::to_string(i), {0.5f, 0.5f},
                                  {0.5f, 0.5f}, {0, 0}, {10, 10});
            page.GetSceneObject().AddComponent<Image>();
            snap->AddChild(page.GetSceneObject());
        }
        endless->Init();
        ui.Step(2);
    }
    // The name of the page whose middle is at the view's middle ("" when none is).
    std::string Shown() const {
        Rect v = view->ScreenRect();
        SceneObject& c = content->GetSceneObject();
        for (int i = 0; i < c.ChildCount(); ++i) {
            Rect r = c.Child(i).GetComponent<RectTransform>()->ScreenRect();
            if (std::abs(r.Center().x - v.Center().x) < 1)
                return c.Child(i).Name();
        }
        return "";
    }
    void Settle() { ui.app.RunFor(2); }
    void Drag(float dx) {
        Vec2 a{540 - dx / 2, 960};
        ui.Touch(1, PointerPhase::Down, a);
        ui.Step();
        for (int i = 1; i <= 20; ++i) {
            ui.Touch(1, PointerPhase::Move, a + Vec2{dx * i / 20, 0});
            ui.Step();
        }
        ui.Step(10);  // held still: no flick, the nearest page
        ui.Touch(1, PointerPhase::Up, a + Vec2{dx, 0});
        ui.Step();
    }
};

TEST_F(EndlessTest, TheArrowsGoRoundInBothDirections) {
    Build(3);
    EXPECT_EQ(endless->ItemCount(), 3);
    EXPECT_EQ(Shown(), "Page0");
    for (const char* expected : {"Page1", "Page2", "Page0", "Page1"}) {
        snap->NextScreen();
        Settle();
        EXPECT_EQ(Shown(), expected);
    }
    for (const char* expected : {"Page0", "Page2", "Page1", "Page0", "Page2"}) {
        snap->PreviousScreen();
        Settle();
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(EndlessTest, SwipesNeverReachAnEnd) {
    Build(3);
    for (const char* expected : {"Page2", "Page1", "Page0", "Page2"}) {
        Drag(400);  // to the right: the page before
        Settle();
        EXPECT_EQ(Shown(), expected);
    }
    for (const char* expected : {"Page0", "Page1", "Page2", "Page0", "Page1"}) {
        Drag(-400);
        Settle();
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(EndlessTest, AChangeOfSizeKeepsTheStripEndless) {
    Build(3);
    snap->PreviousScreen();
    Settle();
    ASSERT_EQ(Shown(), "Page2");
    view->sizeDelta = {500, 200};
    ui.Step(2);
    EXPECT_NE(Shown(), "");
    for (int k = 0; k < 4; ++k) {
        snap->NextScreen();
        Settle();
        EXPECT_NE(Shown(), "") << k;
    }
    for (int k = 0; k < 5; ++k) {
        snap->PreviousScreen();
        Settle();
        EXPECT_NE(Shown(), "") << k;
    }
}

}  // namespace
}  // namespace Vellumink::Common
