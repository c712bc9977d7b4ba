// The page-snapping scroller on the virtual clock: layout, page requests and their wrap,
// swipes (fast, hard, free-running), automatic paging, page lists that change, the
// pagination and arrows, the active window of pages and a change of size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/tests/UiTestSupport.h"
#include "src/ui/HorizontalScrollSnapPalette.h"

namespace Vellumink::Common {
namespace {

using namespace Engine;

constexpr float PageWidth = 1080;

// A 1080 × 400 scroller in the middle of a 1080 × 1920 screen (one UI unit per pixel).
struct ScrollSnapTest : ::testing::Test {
    Vk::Test::UiFixture ui{{1080, 1920}};
    HorizontalScrollSnapPalette* snap = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> pageChanges, ends;
    int starts = 0;

    void Build(int pages, const std::function<void(HorizontalScrollSnapPalette&)>& configure = {}) {
        {
            World::BuildScope scope(ui.app.GetWorld());
            view =
                &ui.Child(*ui.canvasObject, "Scroller", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PageWidth, 400});
            view->GetSceneObject().AddComponent<Image>();
            view->GetSceneObject().AddComponent<RectMask2D>();
            scroll = &view->GetSceneObject().AddComponent<ScrollRect>();
            scroll->vertical = false;
            content = &ui.Child(view->GetSceneObject(), "Content", {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100});
            scroll->content.Reset(content);
            for (int i = 0; i < pages; ++i)
                AddPage(i);
            snap = &view->GetSceneObject().AddComponent<HorizontalScrollSnapPalette>();
            if (configure)
                configure(*snap);
        }
        snap->OnSelectionChangeStartEvent.Add([this] { ++starts; });
        snap->OnSelectionPageChangedEvent.Add([this](int p) { pageChanges.push_back(p); });
        snap->OnSelectionChangeEndEvent.Add([this](int p) { ends.push_back(p); });
        ui.Step(2);
    }
    SceneObject& AddPage(int i) {
        auto& page = ui.Child(content->GetSceneObject(), "Page" + std::to_string(i), {0.5f, 0.5f},
                              {0.5f, 0.5f}, {0, 0}, {10, 10});
        page.GetSceneObject().AddComponent<Image>();
        return page.GetSceneObject();
    }
    float X() const { return content->anchoredPosition.x; }
    // A finger drags `dx` pixels over `frames` frames across the scroller's middle; lifts unless told.
    void Drag(float dx, int frames, bool lift = true) {
        Vec2 a{540 - dx / 2, 960};
        ui.Touch(1, PointerPhase::Down, a);
        ui.Step();
        for (int i = 1; i <= frames; ++i) {
            ui.Touch(1, PointerPhase::Move, a + Vec2{dx * i / frames, 0});
            ui.Step();
        }
        if (lift) {
            ui.Touch(1, PointerPhase::Up, a + Vec2{dx, 0});
            ui.Step();
        }
    }
    void Settle(double seconds = 3) { ui.app.RunFor(seconds); }
};

TEST_F(ScrollSnapTest, PagesAreLaidOutSideBySideAndTheStartingScreenIsShown) {
    Build(3, [](auto& s) { s.StartingScreen = 1; });
    EXPECT_EQ(snap->Screens(), 3);
    EXPECT_FLOAT_EQ(snap->ChildSize(), PageWidth);
    for (int i = 0; i < 3; ++i) {
        auto* rt = content->GetSceneObject().Child(i).GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(rt->anchoredPosition.x, PageWidth * i);
        EXPECT_EQ(rt->sizeDelta, (Vec2{PageWidth, 400}));
        EXPECT_EQ(rt->pivot, (Vec2{0, 0.5f}));
    }
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -PageWidth);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(ScrollSnapTest, PageRequestsGlideAndNextWrapsFromTheLastPage) {
    Build(3);
    snap->PreviousScreen();  // on page 0: nothing
    EXPECT_FALSE(snap->IsGliding());
    EXPECT_TRUE(pageChanges.empty());

    snap->GoToScreen(2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(pageChanges, (std::vector<int>{2}));
    ui.Step();
    // The first frame covers 7.5 / 60 of the way.
    EXPECT_NEAR(X(), -2 * PageWidth * 7.5f / 60, 0.5f);
    Settle(2);
    EXPECT_FLOAT_EQ(X(), -2 * PageWidth);
    EXPECT_EQ(ends, (std::vector<int>{2}));

    snap->GoToScreen(3);  // out of range: nothing
    snap->GoToScreen(-1);
    EXPECT_EQ(pageChanges.size(), 1u);

    snap->NextScreen();  // the last page wraps to the first
    Settle(2);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(pageChanges, (std::vector<int>{2, 0}));
    EXPECT_EQ(ends, (std::vector<int>{2, 0}));
    EXPECT_EQ(starts, 2);
}

TEST_F(ScrollSnapTest, AutomaticPagingCyclesAndAHeldFingerStopsIt) {
    Build(3, [](auto& s) { s.timeBetweenPagesSwiping = 1; });
    snap->StartAutoScrollingPages();
    std::vector<int> seen;
    for (int second = 1; second <= 5; ++second) {
        ui.app.RunFor(1);
        ui.Step(10);  // the glide lands within a second of the turn
        seen.push_back(snap->CurrentPage());
    }
    EXPECT_EQ(pageChanges, (std::vector<int>{1, 2, 0, 1, 2}));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2}));

    // A finger that drags and stays down: no turns while it is held.
    Drag(-40, 4, false);
    std::size_t before = pageChanges.size();
    EXPECT_TRUE(snap->IsPointerDown());
    ui.app.RunFor(3);
    EXPECT_EQ(pageChanges.size(), before);
    ui.Touch(1, PointerPhase::Up, {540, 960});
    ui.Step();
    EXPECT_FALSE(snap->IsPointerDown());
    ui.app.RunFor(1.2);
    EXPECT_GT(pageChanges.size(), before);  // the turns go on
}

TEST_F(ScrollSnapTest, FastSwipesTurnOnePageAndLongerDragsGoToTheNearestPage) {
    Build(3, [](auto& s) { s.UseFastSwipe = true; });
    Drag(-150, 5);  // 150 units to the left: the next page
    EXPECT_EQ(pageChanges, (std::vector<int>{1}));
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -PageWidth);

    Drag(-500, 10);  // more than a third of a page: the nearest page, still page 1
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -PageWidth);

    Drag(150, 5);  // to the right: the previous page
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(X(), 0);

    Drag(-60, 3);  // shorter than the threshold: left to the free-running scroll, back to 0
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(ScrollSnapTest, HardSwipesTurnExactlyOnePage) {
    Build(3, [](auto& s) {
        s.UseHardSwipe = true;
        s.StartingScreen = 1;
    });
    EXPECT_FLOAT_EQ(X(), -PageWidth);
    Drag(-700, 10);  // far, but one page only
    EXPECT_EQ(pageChanges, (std::vector<int>{2}));
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 2);
    Drag(300, 10);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    Drag(-80, 4);  // under the threshold: back to the nearest page
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -PageWidth);
}

TEST_F(ScrollSnapTest, AFreeRunningFlickLandsExactlyOnAPage) {
    Build(4);
    Drag(-700, 6);  // a quick flick: the content runs on after the finger lifts
    EXPECT_GT(std::abs(scroll->Velocity().x), 100);
    Settle(4);
    EXPECT_EQ(scroll->Velocity().x, 0);
    int page = snap->CurrentPage();
    EXPECT_GE(page, 1);
    EXPECT_FLOAT_EQ(X(), -PageWidth * page);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back(), page);
    EXPECT_EQ(starts, 1);
}

TEST_F(ScrollSnapTest, PagesAddedAndRemovedAreLaidOutAgain) {
    Build(3, [](auto& s) { s.StartingScreen = 2; });
    SceneObject* removed = snap->RemoveChild(2);  // the current, last page
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Name(), "Page2");
    EXPECT_EQ(removed->Parent(), nullptr);
    EXPECT_EQ(snap->Screens(), 2);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -PageWidth);
    EXPECT_EQ(snap->RemoveChild(5), nullptr);

    snap->AddChild(*removed);
    EXPECT_EQ(snap->Screens(), 3);
    EXPECT_FLOAT_EQ(removed->GetComponent<RectTransform>()->anchoredPosition.x, 2 * PageWidth);
    EXPECT_EQ(snap->CurrentPage(), 1);

    // A page destroyed elsewhere leaves the strip at once.
    ui.app.GetWorld().Destroy(content->GetSceneObject().Child(0));
    snap->UpdateAfterPromoPageRemoved();
    EXPECT_EQ(snap->Screens(), 2);
    ui.Step();

    auto all = snap->RemoveAllChildren();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "Page1");
    EXPECT_EQ(all[1]->Name(), "Page2");
    EXPECT_EQ(snap->Screens(), 0);
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->NextScreen();  // an empty strip takes page requests quietly
    ui.Step(30);
}

TEST_F(ScrollSnapTest, PaginationAndArrowsFollowThePage) {
    Toggle* dots[3] = {};
    Button* prev = nullptr;
    Button* next = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        auto& pagination = ui.canvasObject->CreateChild("Pagination");
        pagination.AddComponent<RectTransform>();
        for (auto*& dot : dots) {
            auto& d = ui.Child(pagination, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
            dot = &d.GetSceneObject().AddComponent<Toggle>();
        }
        prev = &ui.Child(*ui.canvasObject, "Prev", {0, 0}, {0, 0}, {0, 0}, {50, 50})
                    .GetSceneObject()
                    .AddComponent<Button>();
        next = &ui.Child(*ui.canvasObject, "Next", {1, 0}, {1, 0}, {0, 0}, {50, 50})
                    .GetSceneObject()
                    .AddComponent<Button>();
    }
    SceneObject* paginationObject = dots[0]->GetSceneObject().Parent();
    Build(3, [&](auto& s) {
        s.Pagination.Reset(paginationObject);
        s.PrevButton.Reset(prev);
        s.NextButton.Reset(next);
    });
    EXPECT_TRUE(dots[0]->IsOn());
    EXPECT_FALSE(dots[1]->IsOn());
    EXPECT_FALSE(prev->interactable);
    EXPECT_TRUE(next->interactable);

    next->Press();
    next->Press();
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_TRUE(dots[2]->IsOn());
    EXPECT_FALSE(dots[0]->IsOn());
    EXPECT_TRUE(prev->interactable);
    EXPECT_FALSE(next->interactable);

    dots[0]->SetIsOn(true);  // a dot takes the strip to its page
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 0);
}

TEST_F(ScrollSnapTest, WithAMaskOnlyThePagesNearTheCurrentOneAreActive) {
    RectTransform* mask = nullptr;
    Build(5, [&](auto& s) {
        mask = s.template GetComponent<RectTransform>();
        s.MaskArea.Reset(mask);
        s.MaskBuffer = 0.5f;  // a window of one page each side
        s.StartingScreen = 2;
    });
    auto active = [&] {
        std::string out;
        for (int i = 0; i < 5; ++i)
            out += content->GetSceneObject().Child(i).ActiveSelf() ? '1' : '0';
        return out;
    };
    snap->GoToScreen(2);
    Settle();
    EXPECT_EQ(active(), "01110");
    EXPECT_EQ(snap->CurrentPage(), 2);
    snap->GoToScreen(3);
    Settle();
    EXPECT_EQ(snap->CurrentPage(), 3);
    EXPECT_EQ(active(), "00111");  // page 0 stays as it was left
}

TEST_F(ScrollSnapTest, AChangeOfSizeLaysThePagesOutAgain) {
    Build(3, [](auto& s) { s.StartingScreen = 1; });
    view->sizeDelta = {800, 400};
    ui.Step();
    EXPECT_FLOAT_EQ(snap->ChildSize(), 800);
    EXPECT_FLOAT_EQ(content->GetSceneObject().Child(2).GetComponent<RectTransform>()->anchoredPosition.x,
                    1600);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -800);
}

}  // namespace
}  // namespace Vellumink::Common
