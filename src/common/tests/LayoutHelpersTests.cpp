// Safe-area offsets and the notch helpers, resolution changes and the canvas scaler's
// phone and tablet forms, and the horizontal alignment hand-over.
#include <gtest/gtest.h>

#include "src/common/DeviceCanvasScaler.h"
#include "src/common/HorizontalAlign.h"
#include "src/common/SimpleNotchMover.h"
#include "src/common/tests/CommonTestSupport.h"

namespace Vellumink::Common::Test {
namespace {

// The reference size against the screen size gives the scale the tests count with: a 1080 x 1920
// screen with a 540 x 960 reference has two pixels to a unit.
struct CanvasScene : UiScene {
    Engine::Canvas* canvas = nullptr;
    Engine::CanvasScaler* scaler = nullptr;
    explicit CanvasScene(Engine::Vec2 screen, Engine::Vec2 reference) : UiScene(screen) {
        Engine::World::BuildScope scope(world);
        auto& o = world.CreateObject("Canvas");
        canvas = &o.AddComponent<Engine::Canvas>();
        scaler = &o.AddComponent<Engine::CanvasScaler>();
        scaler->referenceResolution = reference;
    }
    // The anchor is fixed at the middle of the canvas's top edge, so a negative y lies below that
    // edge; the pivot names the point of the element that pos places.
    Engine::RectTransform& Element(const std::string& name, Engine::Vec2 pivot, Engine::Vec2 pos,
                                   Engine::Vec2 size) {
        auto& o = canvas->GetSceneObject().CreateChild(name);
        auto& rt = o.AddComponent<Engine::RectTransform>();
        rt.Place({0.5f, 1}, pivot, pos, size);
        return rt;
    }
};

TEST(SafeArea, NoCutOutMeansBothOffsetsAreZero) {
    UiScene scene({1080, 1920});
    int changes = 0;
    SafeAreaDetection::OnSafeAreaChanged.Add([&] { ++changes; });
    {
        Engine::World::BuildScope scope(scene.world);
        scene.world.CreateObject("Safe").AddComponent<SafeAreaDetection>();
    }
    scene.Step(2);
    EXPECT_EQ(SafeAreaDetection::topOffsetPx, 0.0f);
    EXPECT_EQ(SafeAreaDetection::bottomOffsetPx, 0.0f);
    // Exactly one announcement over the two frames: the first reading is reported even though both
    // offsets are zero, and the unchanged second frame adds none.
    EXPECT_EQ(changes, 1);
    scene.input.SetSimulatedSafeArea(0, 30);  // a change is applied in the next frame
    scene.Step();
    EXPECT_EQ(SafeAreaDetection::bottomOffsetPx, 30.0f);
    EXPECT_EQ(changes, 2);
}

TEST(SafeArea, AnEightyPixelCutOutAtScaleTwoMovesNotchAwareElementsDownFortyUnits) {
    CanvasScene scene({1080, 1920}, {540, 960});
    scene.input.SetSimulatedSafeArea(80, 0);
    Engine::RectTransform* moved = nullptr;
    Engine::RectTransform* centred = nullptr;
    Engine::RectTransform* top = nullptr;
    {
        Engine::World::BuildScope scope(scene.world);
        scene.world.CreateObject("Safe").AddComponent<SafeAreaDetection>();
        moved = &scene.Element("Header", {0.5f, 1}, {0, -10}, {540, 100});
        moved->GetSceneObject().AddComponent<SimpleNotchMover>();
        centred = &scene.Element("Centred", {0.5f, 0.5f}, {0, -300}, {540, 400});
        centred->GetSceneObject().AddComponent<SimpleNotchOffset>();
        top = &scene.Element("Top", {0.5f, 1}, {0, 0}, {540, 100});
        top->GetSceneObject().AddComponent<SimpleNotchOffset>();
    }
    scene.Step(2);
    EXPECT_EQ(SafeAreaDetection::topOffsetPx, 80.0f);
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor, 2.0f);
    // 80 px / 2 px per unit = 40 units, taken off the starting -10.
    EXPECT_FLOAT_EQ(moved->anchoredPosition.y, -50.0f);
    // h = 80 px × 0.5 × 960 units / 1920 px = 20 units.
    EXPECT_FLOAT_EQ(centred->anchoredPosition.y, -310.0f);
    // The height gives up h, 400 - 20, while the centre drops by h / 2. The lower edge thus stays
    // where it was: -300 - 200 = -500 before and -310 - 190 = -500 after.
    EXPECT_FLOAT_EQ(centred->sizeDelta.y, 380.0f);
    // With the pivot on the upper edge the position takes the whole h, 0 - 20.
    EXPECT_FLOAT_EQ(top->anchoredPosition.y, -20.0f);

    // A new cut-out moves the element again, from where it woke.
    scene.input.SetSimulatedSafeArea(40, 0);
    scene.Step();
    // 40 px / 2 = 20 units below the original -10. Counting from the current -50 would give -70.
    EXPECT_FLOAT_EQ(moved->anchoredPosition.y, -30.0f);
}

TEST(CanvasScaling, PhonesMatchTheWidthAndWideTabletsTheHeight) {
    struct Case {
        Engine::Vec2 screen;
        float match;
        Engine::Vec2 canvas;
    };
    // Expected canvas sizes follow from the side that decides. Width: 720 px become 1080 units, a
    // factor of 1.5, so 1200 px become 1800. Height: 2048 px become 1920 units, so 1536 px become
    // 1440.
    const Case cases[] = {
        {{540, 960}, 0.0f, {1080, 1920}},    // phone: the width decides
        {{1080, 2400}, 0.0f, {1080, 2400}},  // tall phone: more height
        {{720, 1200}, 0.0f, {1080, 1800}},   // slim tablet (0.6): still the width
        {{1536, 2048}, 1.0f, {1440, 1920}},  // wide tablet (0.75): the height decides
    };
    for (const auto& c : cases) {
        CanvasScene scene(c.screen, {1080, 1920});
        DeviceCanvasScaler* device = nullptr;
        {
            Engine::World::BuildScope scope(scene.world);
            device = &scene.canvas->GetSceneObject().AddComponent<DeviceCanvasScaler>();
        }
        scene.Step();
        EXPECT_EQ(scene.scaler->matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(device->GetCanvasWidth(), c.canvas.x, 0.5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(device->GetCanvasHeight(), c.canvas.y, 0.5f) << c.screen.x << "x" << c.screen.y;
        // The engine's canvas must arrive at the size the component reported, not just the
        // component itself.
        scene.canvas->Prepare();
        EXPECT_NEAR(scene.canvas->Size().x, c.canvas.x, 0.5f);
    }
}

TEST(CanvasScaling, AResizeToATabletSwitchesTheFormAndBack) {
    CanvasScene scene({540, 960}, {1080, 1920});
    std::vector<bool> forms;
    // Registered before the detection exists, so a report of the starting form would be recorded
    // too.
    ResolutionDetection::OnResolutionScreenChanged.Add([&](bool tablet) { forms.push_back(tablet); });
    DeviceCanvasScaler* device = nullptr;
    ResolutionDetection* resolution = nullptr;
    {
        Engine::World::BuildScope scope(scene.world);
        resolution = &scene.world.CreateObject("Resolution").AddComponent<ResolutionDetection>();
        device = &scene.canvas->GetSceneObject().AddComponent<DeviceCanvasScaler>();
    }
    // Frames for the detection to finish starting, which is asserted before the first resize.
    scene.Step(4);
    ASSERT_TRUE(resolution->isInitialized);
    EXPECT_FALSE(resolution->isTablet);
    scene.Resize(1024, 768);
    scene.Step();
    EXPECT_TRUE(resolution->isTablet);
    EXPECT_TRUE(scene.config.isTablet);
    EXPECT_EQ(scene.scaler->matchWidthOrHeight, 1.0f);
    // The height now decides: 768 px are 1920 units, so 1024 px are 2560.
    EXPECT_NEAR(device->GetCanvasWidth(), 1920.0f * 1024 / 768, 0.5f);
    scene.Resize(540, 960);
    scene.Step();
    EXPECT_EQ(scene.scaler->matchWidthOrHeight, 0.0f);
    // Just the two switches: starting as a phone is not announced.
    EXPECT_EQ(forms, (std::vector<bool>{true, false}));
}

TEST(CanvasScaling, WithoutTheDataControllerTheMatchIsLeftAlone) {
    CanvasScene scene({1536, 2048}, {1080, 1920});
    Configs::GameConfig::SetActive(nullptr);
    // The tests above see the scaler choose 0 or 1, and this wide screen would get 1, so finding
    // 0.3 again shows that nothing was written.
    scene.scaler->matchWidthOrHeight = 0.3f;
    {
        Engine::World::BuildScope scope(scene.world);
        scene.canvas->GetSceneObject().AddComponent<DeviceCanvasScaler>();
    }
    scene.Step();
    EXPECT_EQ(scene.scaler->matchWidthOrHeight, 0.3f);
}

TEST(HorizontalAlign, HandsTheSelfSizedWidthToTheParentLayoutAfterOneFrame) {
    CanvasScene scene({540, 960}, {540, 960});
    Engine::RectTransform* rt = nullptr;
    Engine::ContentSizeFitter* fitter = nullptr;
    Engine::LayoutElement* element = nullptr;
    Engine::HorizontalLayoutGroup* parentLayout = nullptr;
    {
        Engine::World::BuildScope scope(scene.world);
        auto& row = scene.Element("Row", {0.5f, 1}, {0, 0}, {540, 100});
        parentLayout = &row.GetSceneObject().AddComponent<Engine::HorizontalLayoutGroup>();
        // The parent layout and the label's layout element both start disabled, so finding them
        // enabled at the end shows that the component switched them on.
        parentLayout->SetEnabled(false);
        auto& o = row.GetSceneObject().CreateChild("Label");
        rt = &o.AddComponent<Engine::RectTransform>();
        rt->sizeDelta = {230, 60};
        fitter = &o.AddComponent<Engine::ContentSizeFitter>();
        element = &o.AddComponent<Engine::LayoutElement>();
        element->SetEnabled(false);
        auto& align = o.AddComponent<HorizontalAlign>();
        align.parentLayout.Reset(parentLayout);
    }
    // One frame in which the fitter stays in charge; the hand-over must not have happened yet.
    scene.Step();
    EXPECT_TRUE(fitter->IsEnabled());
    scene.Step();
    EXPECT_FALSE(fitter->IsEnabled());
    EXPECT_TRUE(element->IsEnabled());
    EXPECT_TRUE(parentLayout->IsEnabled());
    // The width the label had becomes its preferred width, so the parent layout is asked for the
    // same 230.
    EXPECT_EQ(element->preferredWidth, 230.0f);
}

}  // namespace
}  // namespace Vellumink::Common::Test
