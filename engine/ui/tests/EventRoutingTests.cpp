/*
 * Checks who receives a touch: a control, another event handler or the world camera behind the UI.
 * The fixture lays a bar with a button along the bottom and a panel with a recording probe along
 * the top, and leaves the middle of the 540 × 960 screen open to the camera. The tests queue
 * touches, run frames with Step and then read the click count, the probe's list or the camera
 * position. A moved camera is the sign that a touch got past the UI, which relies on the camera
 * starting at 0.
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Vk::Test::UiFixture;

namespace {

// Records the events one object receives.
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler {
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Folds a run of drag events into one entry, so the expected lists don't depend on the
        // number of frames. back() needs an earlier entry, which the down and begin events supply;
        // clear the list between gestures, not during one.
        if (seen.back() != "drag")
            seen.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
};

struct RoutingFixture : ::testing::Test {
    UiFixture ui;
    // The TouchCamera is given a pointer to this camera, so it is a fixture member and outlives
    // the test body.
    BasicOrthoCamera cam{{0, 0, 540, 960}, 5};
    TouchCamera* world = nullptr;
    Button* button = nullptr;
    Probe* probe = nullptr;

    // Runs before each test on a fresh fixture, so no camera position or probe entry carries over.
    void SetUp() override {
        World::BuildScope scope(ui.app.GetWorld());
        world = &ui.app.GetWorld().CreateObject("WorldCamera").AddComponent<TouchCamera>();
        world->camera = &cam;
        // Leaves room on both sides of 0, so that a pan shows as a changed position.
        world->boundaryMin = {-100, -100};
        world->boundaryMax = {100, 100};
        // A bottom bar with a button on it, and a probe panel at the top.
        auto& bar = ui.Child(*ui.canvasObject, "Bar", {0, 0}, {0, 0}, {0, 0}, {540, 150});
        bar.pivot = {0, 0};
        bar.GetSceneObject().AddComponent<Image>();
        // The button is centred in the bar at (270, 75) and covers x = 170 to 370 and y = 35 to
        // 115.
        auto& b = ui.Child(bar.GetSceneObject(), "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
        b.GetSceneObject().AddComponent<Image>();
        button = &b.GetSceneObject().AddComponent<Button>();
        // The label is as large as the button and lies on top of it, so a touch meets the label
        // first and has to be passed up to the button.
        auto& label = ui.Child(b.GetSceneObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
        label.GetSceneObject().AddComponent<Text>().raycastTarget =
            true;  // a hit on the label reaches the button
        auto& panel = ui.Child(*ui.canvasObject, "Panel", {0, 1}, {0, 1}, {0, 0}, {540, 150});
        panel.pivot = {0, 1};
        panel.GetSceneObject().AddComponent<Image>();
        probe = &panel.GetSceneObject().AddComponent<Probe>();
    }
    // Presses at a, moves to b in equal steps of one frame each and releases there. The fraction i
    // / frames ends at 1: from x = 100 to 300 in 5 frames the finger stands at 140, 180, 220, 260
    // and 300. With a equal to b this is a slow tap.
    void Drag(Vec2 a, Vec2 b, int frames) {
        ui.Touch(1, PointerPhase::Down, a);
        ui.Step();
        for (int i = 1; i <= frames; ++i) {
            ui.Touch(1, PointerPhase::Move, a + (b - a) * (float(i) / frames));
            ui.Step();
        }
        ui.Touch(1, PointerPhase::Up, b);
        ui.Step();
    }
};

}  // namespace

TEST_F(RoutingFixture, AButtonClickNeverPansTheWorldUnderIt) {
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ui.Step();
    ui.Touch(1, PointerPhase::Down, {270, 75});
    ui.Touch(1, PointerPhase::Up, {270, 75});  // pressed and released within one frame
    ui.Step();
    EXPECT_EQ(clicks, 1);
    // The path leaves the bar and ends over the open world, but the touch stays with the object it
    // went down on.
    Drag({270, 75}, {100, 600}, 10);  // a drag that starts on the button leaves the world still
    EXPECT_EQ(clicks, 1);             // and is no click
    EXPECT_EQ(cam.position.x, 0);
    EXPECT_EQ(cam.position.y, 0);
    Drag({270, 480}, {100, 480}, 10);  // the same drag on the open world pans it
    // The finger moves left, which moves the camera right, towards positive x.
    EXPECT_GT(cam.position.x, 0);
}

TEST_F(RoutingFixture, EventsArriveInOrderAndAReleaseOffTheObjectIsNoClick) {
    ui.Step();
    Drag({100, 900}, {300, 880}, 5);
    // Both ends lie on the panel, which covers y = 810 to 960, so it is the drag itself that rules
    // out a click. The up comes before the end of the drag.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    probe->seen.clear();
    ui.Touch(2, PointerPhase::Down, {100, 900});
    ui.Step();
    ui.Touch(2, PointerPhase::Move, {105, 900});  // under the drag threshold
    ui.Touch(2, PointerPhase::Up, {105, 900});
    ui.Step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up", "click"}));
    probe->seen.clear();
    ui.Touch(3, PointerPhase::Down, {100, 900});
    ui.Touch(3, PointerPhase::Cancel, {100, 900});  // the system took the touch away
    ui.Step();
    // A cancelled touch still sends an up, so a handler can drop its pressed state, but no click
    // follows.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(RoutingFixture, ANonInteractableGroupStillBlocksButDoesNotClick) {
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // The group sits on the bar, the button's parent, and so governs the bar, the button and the
    // label together.
    auto& group = button->GetSceneObject().Parent()->AddComponent<CanvasGroup>();
    group.interactable = false;
    ui.Step();
    Drag({270, 75}, {270, 75}, 1);
    EXPECT_EQ(clicks, 0);
    // With interactable on again, a missing click comes from the raycast passing through and not
    // from a disabled button.
    group.interactable = true;
    group.blocksRaycasts = false;  // now the bar lets touches through to the world
    Drag({270, 75}, {100, 75}, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(cam.position.x, 0);
}

TEST_F(RoutingFixture, TenFingersOnUiAndWorldAtOnceWedgeNothing) {
    ui.Step();
    // Odd fingers land on the bar and even ones on the open world. Fingers 3 and 5, at x = 182 and
    // 290, press the button at the same time.
    for (int id = 0; id < 10; ++id)
        ui.Touch(id, PointerPhase::Down, {54.0f * id + 20, id % 2 ? 75.0f : 480.0f});
    ui.Step();
    for (int id = 0; id < 10; ++id)
        ui.Touch(id, PointerPhase::Move, {54.0f * id + 40, id % 2 ? 95.0f : 500.0f});
    ui.Step();
    // The fingers lift in reverse order and all at y = 500, so those that went down on the bar are
    // released over the world.
    for (int id = 9; id >= 0; --id)
        ui.Touch(id, PointerPhase::Up, {54.0f * id + 40, 500});
    ui.Step();
    EXPECT_FALSE(world->IsPinching());
    EXPECT_FALSE(world->IsDragging());
    EXPECT_FALSE(button->IsPressed());
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // One plain tap must now give exactly one click, which it couldn't if an earlier finger still
    // held the button.
    Drag({270, 75}, {270, 75}, 1);
    EXPECT_EQ(clicks, 1);
}
