/*
 * Gives a test its own application, input and configuration and advances them by hand in frames of
 * 1/60 s. Process-wide values outlive a test, so the constructor resets them before the body runs,
 * and the destructor puts back the screen size and clears the records again.
 */
#pragma once
// A headless UI scene on the virtual clock with the shell's process-wide records reset.

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"
#include "src/configs/GameConfig.h"
#include "src/struct/GameSessionData.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Common::Test {

struct UiScene {
    Engine::Application app;
    Engine::InputSystem input;
    // Refers into app, so app must stay declared above it.
    Engine::World& world = app.GetWorld();
    Configs::GameConfig config;  // stands for the data controller's

    explicit UiScene(Engine::Vec2 screen = {540, 960}) : input(app, screen) {
        Engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        Struct::GameSessionData::ResetForTesting();
        SafeAreaDetection::ResetForTesting();
        ResolutionDetection::OnResolutionScreenChanged.Clear();
        Utils::CommonUtils::SceneTransition() = {};
        Configs::GameConfig::SetActive(&config);
    }
    ~UiScene() {
        // config dies with this object, so the global pointer to it must be withdrawn here.
        Configs::GameConfig::SetActive(nullptr);
        Engine::Screen::SetSize(540, 960);
        SafeAreaDetection::ResetForTesting();
        Struct::GameSessionData::ResetForTesting();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Step(1.0 / 60.0);
    }
    // Ends on the first frame at or past t, so it may overshoot by part of a frame.
    void StepUntilTime(double t) {
        while (Engine::Time::TimeSinceStart() < t)
            app.Step(1.0 / 60.0);
    }
    void Resize(int w, int h) {
        Engine::Screen::SetSize(w, h);
        input.Queue(Engine::InputEvent::ResizeTo({static_cast<float>(w), static_cast<float>(h)}));
    }
};

}  // namespace Vellumink::Common::Test
