#pragma once
// A headless tutorial scene on the virtual clock over the shipped tutorial picture, written to
// a content folder of the test's own. Input goes through the input system as touches in
// window pixels, so the gesture recogniser, the UI and the tutorial camera all take part.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/core/GameManagerCore.h"
#include "src/struct/GameSessionData.h"
#include "src/tutorial/TutorialCamera.h"
#include "src/tutorial/TutorialColoringManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialScene.h"
#include "src/tutorial/TutorialSteps.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Tutorial::Test {

using Engine::Vec2;

class TutorialSceneTest : public ::testing::Test {
protected:
    static constexpr int FingerA = 1, FingerB = 2;

    void SetUp() override {
        Struct::GameSessionData::ResetForTesting();
        std::string error;
        ASSERT_TRUE(Coloring::Test::WriteShippedPicture(content.Path(), TutorialCollectionId,
                                                        TutorialPictureName, &error))
            << error;
    }
    void TearDown() override { Close(); }

    // withController: the app data controller (its configuration and services) lives beside
    // the scene, as in the app.
    void Open(Vec2 screen = {540, 960}, bool withController = false) {
        Engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        app = std::make_unique<Engine::Application>();
        input = std::make_unique<Engine::InputSystem>(*app, screen);
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = content.Path();
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterTutorialScene(app->GetWorld());
        auto& w = app->GetWorld();
        if (withController) {
            w.CreateObject("GameManager").AddComponent<Core::GameManagerCore>();
            Frames();
        }
        w.LoadSceneNow(TutorialSceneName());
        scene.controller = w.FindObjectOfType<Coloring::GeneralColoringManager>();
        ASSERT_TRUE(scene.controller);
        mode = w.FindObjectOfType<TutorialColoringManager>();
        ASSERT_TRUE(mode);
        ASSERT_TRUE(app->RunUntil([&] { return mode->StepsPlaced(); }, 3.0));
        tutorial = w.FindObjectOfType<TutorialManager>();
        camera = w.FindObjectOfType<TutorialCamera>();
        palette = w.FindObjectOfType<Coloring::NumbersScroll>();
        ASSERT_TRUE(tutorial && camera && palette);
    }
    void Close() {
        Configs::GameConfig::SetActive(nullptr);
        store.reset();
        input.reset();
        app.reset();
        Engine::Screen::SetSize(540, 960);
    }
    Coloring::ByNumbersData& Data() { return *mode->Data; }
    bool Uncoloured(int colorId, int layer) {
        const auto& layers = Data().GetCurrentLayersById(colorId);
        return std::find(layers.begin(), layers.end(), layer) != layers.end();
    }

    // A picture point inside layer `id` (the centroid of its largest triangle).
    Vec2 PointIn(int id) {
        const auto& layer = scene.controller->Picture()->layers[static_cast<std::size_t>(id)];
        Vec2 best{0, 0};
        float bestArea = -1;
        for (const auto& s : layer.shapes) {
            for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
                Vec2 a = s.vertices[s.indices[i]], b = s.vertices[s.indices[i + 1]],
                     c = s.vertices[s.indices[i + 2]];
                float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
                if (area > bestArea) {
                    bestArea = area;
                    best = (a + b + c) / 3.0f;
                }
            }
        }
        Engine::Vec3 w = scene.controller->GetTransform().TransformPoint({best.x, best.y, 0});
        return {w.x, w.y};
    }
    // A world point as window pixels (origin top-left).
    Vec2 Window(Vec2 world) {
        Engine::Vec3 s = camera->GetCamera()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, static_cast<float>(Engine::Screen::Height()) - s.y};
    }
    void Touch(int finger, Engine::PointerPhase phase, Vec2 window) {
        input->Queue(Engine::InputEvent::TouchAt(finger, phase, window));
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            app->Step(1.0 / 60.0);
    }
    // A quick tap through the input system at a world point.
    void TapAt(Vec2 world) {
        Touch(FingerA, Engine::PointerPhase::Down, Window(world));
        Frames();
        Touch(FingerA, Engine::PointerPhase::Up, Window(world));
        Frames(2);
    }
    void TapLayer(int id) { TapAt(PointIn(id)); }
    // Two fingers about a window point, spreading from `from` to `to` pixels apart.
    void Pinch(Vec2 centre, float from, float to, int frames = 20) {
        Touch(FingerA, Engine::PointerPhase::Down, centre - Vec2{from / 2, 0});
        Touch(FingerB, Engine::PointerPhase::Down, centre + Vec2{from / 2, 0});
        Frames();
        for (int i = 1; i <= frames; ++i) {
            float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            Touch(FingerA, Engine::PointerPhase::Move, centre - Vec2{d / 2, 0});
            Touch(FingerB, Engine::PointerPhase::Move, centre + Vec2{d / 2, 0});
            Frames();
        }
        Touch(FingerA, Engine::PointerPhase::Up, centre - Vec2{to / 2, 0});
        Touch(FingerB, Engine::PointerPhase::Up, centre + Vec2{to / 2, 0});
        Frames(2);
    }
    // Colours every region of the selected colour the model way (a tap on each).
    void FinishCurrentColorByTaps() {
        auto layers = Data().GetCurrentLayers();
        for (int id : layers)
            scene.controller->OnTap(PointIn(id), 0.0f);
    }
    // Colours the selected colour and those after it until `colorId` is selected.
    void ColourUntil(int colorId) {
        for (int guard = 0; guard < 20 && Data().currentColorId() != colorId; ++guard)
            FinishCurrentColorByTaps();
    }
    static int Stored(const char* key, int fallback = -1) {
        return Engine::Preferences::Shared().GetInt(key, fallback);
    }

    struct {
        Coloring::GeneralColoringManager* controller = nullptr;
    } scene;
    Vk::Test::TempDir content;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::ContentStore> store;
    TutorialColoringManager* mode = nullptr;
    TutorialManager* tutorial = nullptr;
    TutorialCamera* camera = nullptr;
    Coloring::NumbersScroll* palette = nullptr;
};

}  // namespace Vellumink::Tutorial::Test
