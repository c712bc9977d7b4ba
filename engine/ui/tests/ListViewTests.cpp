/*
 * Drives a recycling list through a headless UI: the list is scrolled by position, by touch and by
 * animation, and the holders on screen are compared with places worked out separately from the
 * item sizes. The fixture shares one list and two counters, which the list's bind and recycle
 * callbacks fill while a test runs. Each test takes one Step before it sets the items, and a
 * queued touch takes effect in the Step that follows it. Two tests outside the fixture build a
 * grid and a horizontal list of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Vk::Test::UiFixture;

namespace {

// A 300 × 400 list in the middle of the screen; item i is 80 + 20 × (i % 3) units tall.
struct ListFixture : ::testing::Test {
    UiFixture ui;
    ListView* list = nullptr;
    // Keyed by item, not by holder. Reading with [] inserts a zero for an item that was not bound,
    // so size() tells something only before such reads.
    std::map<int, int> binds;  // item index → times bound
    int recycled = 0;

    void SetUp() override {
        World::BuildScope scope(ui.app.GetWorld());
        auto& view = ui.Child(*ui.canvasObject, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400});
        view.GetSceneObject().AddComponent<Image>();
        view.GetSceneObject().AddComponent<RectMask2D>();
        list = &view.GetSceneObject().AddComponent<ListView>();
        list->spacing = 10;
        list->itemSize = [](int i) { return 80.0f + 20.0f * (i % 3); };
        list->itemTemplate = [](SceneObject& o) {
            o.AddComponent<RectTransform>();
            o.AddComponent<Image>();
        };
        list->onBind = [this](ListViewHolder& h) { ++binds[h.itemIndex]; };
        list->onRecycle = [this](ListViewHolder&, int) { ++recycled; };
    }
    // Adds up the sizes SetUp gives to itemSize, plus the spacing, so the list is checked without
    // asking it. The sizes repeat every three items: ItemStart(3) is 90 + 110 + 130 = 330. A
    // change to itemSize or spacing has to be made here too.
    float ItemStart(int i) {
        float s = 0;
        for (int k = 0; k < i; ++k)
            s += 80.0f + 20.0f * (k % 3) + 10;
        return s;
    }
    // Every visible holder shows the item whose place it is at.
    void ExpectHoldersInPlace() {
        Rect view = list->GetComponent<RectTransform>()->CanvasRect();
        for (auto& h : list->VisibleHolders()) {
            Rect r = h->rect->CanvasRect();
            // y grows upwards while items run downwards, so an item's top lies its start below the
            // view's top, raised by the scroll offset. At offset 90, item 1 (start 90) is flush
            // with the top of the view.
            EXPECT_NEAR(view.y + view.height + list->ScrollOffset() - ItemStart(h->itemIndex), r.y + r.height,
                        1e-2)
                << "item " << h->itemIndex;
            EXPECT_LT(r.y, view.y + view.height);
            EXPECT_GT(r.y + r.height, view.y);
        }
    }
};

}  // namespace

TEST_F(ListFixture, TenThousandItemsKeepAHandfulOfHoldersWhileScrolling) {
    ui.Step();
    list->ResetItems(10000);
    EXPECT_EQ(list->ItemsCount(), 10000);
    EXPECT_EQ(list->VisibleItemsCount(), 4);  // 80 + 100 + 120 + 80 and the spacing: just past 400
    ExpectHoldersInPlace();
    int most = 0;
    for (int step = 0; step <= 200; ++step) {
        // Runs from the start (1) to the end (0). The items span about 1.1 million units, so one
        // step covers some 5,500 of them, far past the 400-unit view, and the holders have to move
        // on to other items each time.
        list->SetNormalizedPosition(1.0 - step / 200.0);
        ExpectHoldersInPlace();
        most = std::max(most, list->VisibleItemsCount());
        // Recycling keeps holders alive: as many exist as were ever made, so none was destroyed on
        // the way.
        EXPECT_EQ(list->LiveHolderCount(), list->HoldersCreated());
    }
    EXPECT_LE(list->HoldersCreated(), most + 1);
    EXPECT_GT(recycled, 500);
    EXPECT_EQ(list->VisibleHolders().back()->itemIndex, 9999);
    EXPECT_NEAR(list->GetNormalizedPosition(), 0, 1e-9);
}

TEST_F(ListFixture, AFlickScrollsWithInertiaAndRebindsRecycledHolders) {
    ui.Step();
    list->ResetItems(500);
    ui.Touch(1, PointerPhase::Down, {270, 400});
    ui.Step();
    for (int i = 1; i <= 10; ++i) {
        // 30 pixels a frame is 1800 a second; the finger goes up, which brings later items into
        // view.
        ui.Touch(1, PointerPhase::Move, {270, 400.0f + 30 * i});
        ui.Step();
    }
    ui.Touch(1, PointerPhase::Up, {270, 700});
    ui.Step();
    float atRelease = list->ScrollOffset();
    ui.app.RunFor(2);
    EXPECT_GT(list->ScrollOffset(), atRelease + 200);
    ExpectHoldersInPlace();
    for (auto& h : list->VisibleHolders())
        EXPECT_GE(binds[h->itemIndex], 1);
    EXPECT_LE(list->HoldersCreated(), 7);
}

TEST_F(ListFixture, SmoothScrollCentresTheItemInTheSetTimeAndJumpIsImmediate) {
    ui.Step();
    list->ResetItems(100);
    bool done = false;
    list->SmoothScrollTo(40, 0.7f, 0.5f, 0.5f, [&] { done = true; });
    // Half of the 0.7 s asked for, so the list is still moving; the next 0.4 s makes 0.75 in
    // total, just past the end.
    ui.app.RunFor(0.35);
    EXPECT_TRUE(list->IsSmoothScrolling());
    EXPECT_FALSE(done);
    ui.app.RunFor(0.4);
    EXPECT_TRUE(done);
    // Item 40 starts at 13 × 330 + 90 = 4380 and is 100 tall, so its centre is at 4430. The middle
    // of the view is 200 below its top, which makes the expected offset 4230.
    float centre = ItemStart(40) + (80 + 20 * (40 % 3)) * 0.5f;
    EXPECT_NEAR(list->ScrollOffset() + 200, centre, 1e-2);
    ASSERT_NE(list->GetItemViewsHolderIfVisible(40), nullptr);
    list->ScrollTo(3);
    EXPECT_NEAR(list->ScrollOffset(), ItemStart(3), 1e-2);
    list->ScrollTo(99);  // the end: clamped so the view stays full
    EXPECT_NEAR(list->ScrollOffset(), list->ContentLength() - 400, 1e-2);
    ExpectHoldersInPlace();
}

TEST_F(ListFixture, NormalisedPositionRoundTripsAndRaisesTheScrollEvent) {
    ui.Step();
    list->ResetItems(100);
    std::vector<double> seen;
    list->onScrollPositionChanged.Add([&](double p) { seen.push_back(p); });
    EXPECT_EQ(list->GetNormalizedPosition(), 1.0);  // the start of a vertical list
    list->SetNormalizedPosition(0.25);
    EXPECT_NEAR(list->GetNormalizedPosition(), 0.25, 1e-6);
    EXPECT_NEAR(list->ScrollOffset(), 0.75 * (list->ContentLength() - 400), 1e-2);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.25, 1e-6);
    // 80 + 10 + 100 = 190 units in a view of 400: nothing is left to scroll, so the earlier offset
    // has to fall back to 0.
    list->ResetItems(2);  // shorter than the view
    EXPECT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(list->VisibleItemsCount(), 2);
}

TEST_F(ListFixture, InsertResetAndRefreshRebindWhatIsVisible) {
    ui.Step();
    list->ResetItems(10);
    binds.clear();
    list->InsertItems(0, 5);
    EXPECT_EQ(list->ItemsCount(), 15);
    EXPECT_EQ(binds.size(), static_cast<std::size_t>(list->VisibleItemsCount()));
    list->Scroll()->SetVelocity({0, 800});
    // Passing true keeps the running velocity, while a plain reset stops the motion. No Step runs
    // in between, so inertia cannot change the value and an exact comparison holds.
    list->ResetItems(20, true);
    EXPECT_EQ(list->Scroll()->Velocity(), Vec2(0, 800));
    list->ResetItems(20);
    EXPECT_EQ(list->Scroll()->Velocity(), Vec2(0, 0));
    // Drops the counts left by the resets above; with them, the exact count of one below would
    // fail.
    binds.clear();
    list->Refresh();
    for (auto& h : list->VisibleHolders())
        EXPECT_EQ(binds[h->itemIndex], 1);
    list->ResetItems(0);
    EXPECT_EQ(list->VisibleItemsCount(), 0);
    list->SmoothScrollTo(5, 1);  // nothing to scroll to: no crash, no motion
    ui.Step();
}

TEST(ListViewGridTest, RowsOfCellsShareTheWidthAndRecycleByRow) {
    UiFixture ui;
    ListView* grid = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        auto& view = ui.Child(*ui.canvasObject, "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 400});
        view.GetSceneObject().AddComponent<Image>();
        grid = &view.GetSceneObject().AddComponent<ListView>();
        grid->itemsPerRow = 3;
        grid->spacing = 10;
        grid->padding = {10, 10, 10, 10};
        grid->defaultItemSize = 90;
    }
    ui.Step();
    grid->ResetItems(1000);
    // Below the top padding the rows start at 10, 110, 210 and 310. The fourth ends at 400, the
    // edge of the view, and a fifth would start at 410.
    EXPECT_EQ(grid->VisibleItemsCount(), 12);  // four rows of three
    ListViewHolder* second = grid->GetItemViewsHolderIfVisible(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->rect->Size().x, 280.0f / 3, 1e-3);  // (320 − padding 20 − spacing 20) / 3
    EXPECT_NEAR(second->rect->Size().y, 90, 1e-3);
    Rect first = grid->GetItemViewsHolderIfVisible(0)->rect->CanvasRect();
    EXPECT_NEAR(second->rect->CanvasRect().x - first.x, 280.0f / 3 + 10, 1e-3);
    grid->SetNormalizedPosition(0);
    EXPECT_EQ(grid->VisibleHolders().size() % 3, 1u);  // the last row holds one cell: 1000 = 333 × 3 + 1
    EXPECT_LE(grid->HoldersCreated(), 15);
}

TEST(ListViewResizeTest, AListLaidOutAfterItsItemsWereSetPlacesEveryHolderAgain) {
    UiFixture ui;
    ListView* list = nullptr;
    RectTransform* rt = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        rt = &ui.Child(*ui.canvasObject, "Palette", {0, 0}, {0, 0}, {0, 0}, {100, 100});
        rt->pivot = {0, 0};
        rt->GetSceneObject().AddComponent<Image>();
        list = &rt->GetSceneObject().AddComponent<ListView>();
        list->orientation = ListView::Orientation::Horizontal;
        list->defaultItemSize = 130;
        list->spacing = 20;
    }
    ui.Step();
    list->ResetItems(50);
    ASSERT_EQ(list->VisibleItemsCount(), 1);
    rt->sizeDelta = {448, 130};  // as a layout group would size it later
    ui.Step(2);
    // Items start at 0, 150 and 300; the next one, at 450, lies just outside the new width of 448.
    EXPECT_EQ(list->VisibleItemsCount(), 3);
    for (auto& h : list->VisibleHolders()) {
        EXPECT_NEAR(h->rect->Size().y, 130, 1e-3) << h->itemIndex;
        EXPECT_NEAR(h->rect->CanvasRect().y, 0, 1e-3) << h->itemIndex;
    }
}
