#pragma once
// A canvas on a fresh data folder with the sound manager current (silent, dummy driver), and
// dialogs built the way the scenes build them: a root with a dimming image and a panel.

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiBuilder.h"
#include "src/configs/GameConfig.h"
#include "src/services/SoundsVibroManager.h"
#include "src/services/tests/SilentWav.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Dialogs::Test {

struct DialogFixture {
    Vk::Test::TempDir dir;
    Engine::Application app;
    Engine::World& world = app.GetWorld();
    Configs::GameConfig config;
    Engine::SceneObject* canvas = nullptr;
    Core::SoundsVibroManager* sounds = nullptr;
    Engine::Color initialBack{0, 0, 0, 0};

    DialogFixture() {
        Engine::DataFolder::Set(dir / "data");
        Engine::Preferences::Shared().Reload();
        Configs::GameConfig::SetActive(&config);
        Engine::World::BuildScope scope(world);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        auto audioConfig = std::make_shared<Core::AudioConfig>();
        audioConfig->click =
            Engine::Audio::Current().LoadFromMemory("click.wav", Core::Test::SilentWav(0.05f));
        audioConfig->addCoins =
            Engine::Audio::Current().LoadFromMemory("coins.wav", Core::Test::SilentWav(0.2f));
        sounds = &canvas->AddComponent<Core::SoundsVibroManager>();
        sounds->config = audioConfig;
        Core::SoundsVibroManager::SetCurrent(sounds);
    }
    ~DialogFixture() {
        Core::SoundsVibroManager::SetCurrent(nullptr);
        Configs::GameConfig::SetActive(nullptr);
    }

    Engine::Audio& audio() { return Engine::Audio::Current(); }

    // A dialog of type T on a new inactive root, with a dimming image and a panel.
    template <class T>
    T& MakeDialog() {
        Engine::World::BuildScope scope(world);
        auto& root = Engine::Ui::Stretch(*canvas, "Dialog");
        auto& back = Engine::Ui::AddImage(Engine::Ui::Stretch(root, "Back"), initialBack);
        auto& panel = Engine::Ui::Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
        auto& dialog = root.GetSceneObject().AddComponent<T>();
        dialog.backImage.Reset(&back);
        dialog.panel.Reset(&panel);
        root.GetSceneObject().SetActive(false);
        return dialog;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Step(1.0 / 60.0);
    }
};

}  // namespace Vellumink::Dialogs::Test
