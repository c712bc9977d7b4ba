// End to end, through the real input path on a rendered screen: open a shipped mandala,
// choose colours on the palette strip by touch, tap and long-press-drag to fill regions,
// pinch in and zoom back out, quit (the pause saves), start again and find the same regions
// coloured. With VK_COLORING_SHOTS set the frames are written there as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Readback.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/coloring/ui/ByNumbersPaletteButton.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

using Engine::PointerPhase;
using Engine::Vec2;

constexpr Vec2 ScreenSize{540, 960};

struct TouchRun {
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;
    ColoringByNumbersManager* byNumbers = nullptr;
    NumbersScroll* palette = nullptr;

    bool Open(const std::filesystem::path& content, std::string* error) {
        Struct::GameSessionData::ResetForTesting();
        // These runs colour; the long-tap introduction of a first start is not in their way.
        ColoringUtils::MarkAsShownLongtapFeatureDialog();
        SelectPicture("0/mandala_simple");
        app = std::make_unique<Engine::Application>();
        display = Test::OpenOffscreenDisplay(*app, static_cast<int>(ScreenSize.x),
                                             static_cast<int>(ScreenSize.y), error);
        if (!display)
            return false;
        input = std::make_unique<Engine::InputSystem>(*app, ScreenSize);
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = content;
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterColoringScene(app->GetWorld());
        app->GetWorld().LoadSceneNow(ColoringSceneName);
        controller = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
        if (!app->RunUntil([&] { return controller->IsLoaded(); }, 3.0))
            return false;
        byNumbers = app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
        palette = app->GetWorld().FindObjectOfType<NumbersScroll>();
        app->RunFor(0.1);
        return true;
    }
    void Quit() {
        app->SendPause(true);
        // The display takes its systems out of the application: it goes first.
        display.reset();
        store.reset();
        input.reset();
        app.reset();
    }
    void Frame() { app->Step(1.0 / 60.0); }
    void Touch(int id, PointerPhase phase, Vec2 screen) {
        input->Queue(Engine::InputEvent::TouchAt(id, phase, input->ScreenToWindow(screen)));
    }
    void Tap(Vec2 screen) {
        Touch(0, PointerPhase::Down, screen);
        Frame();
        Touch(0, PointerPhase::Up, screen);
        Frame();
        Frame();
    }
    Vec2 ScreenOfPicturePoint(Vec2 p) {
        auto w = controller->GetTransform().TransformPoint({p.x, p.y, 0});
        auto s = controller->GetCustomTouchCamera()->GetCamera()->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Where a region's label sits (inside the region, on screen).
    Vec2 ScreenOfRegion(int id) {
        return ScreenOfPicturePoint(byNumbers->numbersData->data[static_cast<std::size_t>(id)].position);
    }
    Vec2 ButtonCentre(int colorId) {
        return palette->Button(colorId)->buttonTransform->ScreenRect().Center();
    }
    void Shot(const std::string& name) {
        Frame();
        if (const char* dir = std::getenv("VK_COLORING_SHOTS")) {
            Engine::WritePng(std::string(dir) + "/" + name,
                             Engine::ReadScreenPixels(Engine::PixelFormat::RGB));
        }
    }
    bool Coloured(int id) const {
        return byNumbers->Data->PreservationData().layersState[static_cast<std::size_t>(id)];
    }
};

TEST(ColoringEndToEnd, ColourByTouchQuitAndFindItAgain) {
    Vk::Test::TempDir content;
    std::string error;
    ASSERT_TRUE(Coloring::Test::WriteShippedPicture(content.Path(), 0, "mandala_simple", &error)) << error;
    std::vector<int> coloured;
    std::vector<bool> beforeQuit;
    {
        TouchRun run;
        ASSERT_TRUE(run.Open(content.Path(), &error)) << error;
        run.Shot("e2e_1_open.png");
        auto& data = *run.byNumbers->Data;

        // Choose the third colour on the strip and tap one of its regions.
        int third = 2;
        run.Tap(run.ButtonCentre(third));
        ASSERT_EQ(data.currentColorId(), third);
        int region = data.GetCurrentLayers().front();
        run.Tap(run.ScreenOfRegion(region));
        run.app->RunFor(0.4);
        EXPECT_TRUE(run.Coloured(region));
        coloured.push_back(region);
        run.Shot("e2e_2_tapped.png");

        // Choose the first colour and paint two of its regions with a long press and a drag.
        run.Tap(run.ButtonCentre(0));
        ASSERT_EQ(data.currentColorId(), 0);
        std::vector<int> reds = data.GetCurrentLayers();
        ASSERT_GE(reds.size(), 2u);
        Vec2 a = run.ScreenOfRegion(reds[0]), b = run.ScreenOfRegion(reds[1]);
        run.Touch(0, PointerPhase::Down, a);
        for (int i = 0; i < 70; ++i)
            run.Frame();  // hold: the ring fills
        for (int i = 1; i <= 10; ++i) {
            run.Touch(0, PointerPhase::Move, a + (b - a) * (static_cast<float>(i) / 10.0f));
            run.Frame();
        }
        run.Frame();
        run.Touch(0, PointerPhase::Up, b);
        run.app->RunFor(0.4);
        EXPECT_TRUE(run.Coloured(reds[0]));
        EXPECT_TRUE(run.Coloured(reds[1]));
        coloured.push_back(reds[0]);
        coloured.push_back(reds[1]);
        run.Shot("e2e_3_painted.png");

        // Pinch in about the centre, then zoom back out with the zoom-out action.
        auto* camera = run.controller->GetCustomTouchCamera();
        float before = camera->OrthographicSize();
        Vec2 c{270, 560};
        run.Touch(0, PointerPhase::Down, c - Vec2{40, 0});
        run.Touch(1, PointerPhase::Down, c + Vec2{40, 0});
        run.Frame();
        for (int i = 1; i <= 10; ++i) {
            run.Touch(0, PointerPhase::Move, c - Vec2{40.0f + 16.0f * i, 0});
            run.Touch(1, PointerPhase::Move, c + Vec2{40.0f + 16.0f * i, 0});
            run.Frame();
        }
        run.Touch(0, PointerPhase::Up, c - Vec2{200, 0});
        run.Touch(1, PointerPhase::Up, c + Vec2{200, 0});
        run.Frame();
        EXPECT_LT(camera->OrthographicSize(), before * 0.5f);
        run.Shot("e2e_4_zoomed_in.png");
        camera->DoZoomOut(nullptr);
        run.app->RunFor(1.5);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), camera->camZoomMax);
        run.Shot("e2e_5_zoomed_out.png");
        beforeQuit = run.byNumbers->Data->PreservationData().layersState;
        run.Quit();
    }
    {
        TouchRun again;
        ASSERT_TRUE(again.Open(content.Path(), &error)) << error;
        for (int id : coloured)
            EXPECT_TRUE(again.Coloured(id)) << id;
        // The drag also painted the red regions it passed over: exactly what was coloured.
        EXPECT_EQ(again.byNumbers->Data->PreservationData().layersState, beforeQuit);
        again.Shot("e2e_6_reopened.png");
        again.Quit();
    }
}

}  // namespace
}  // namespace Vellumink::Coloring
