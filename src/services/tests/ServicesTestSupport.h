/*
 * Gives each service test a temporary data folder, a new application and one scene object to carry
 * its components. The constructor points the shared folders, preferences, session data and active
 * configuration at this test. A test then adds components, sets their fields and calls Step so
 * that they start. The destructor clears the shared pointers and session data again.
 */
#pragma once
// A scene on a fresh data folder with an active configuration, and clips made in memory.

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/services/ServicesFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/services/tests/SilentWav.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Core::Test {

struct ServicesFixture {
    // Declared first and so destroyed last, which keeps the folder in place while the application
    // shuts down.
    Vk::Test::TempDir dir;
    Engine::Application app;
    Engine::World& world = app.GetWorld();
    Configs::GameConfig config;
    Engine::SceneObject* root = nullptr;

    ServicesFixture() {
        Engine::DataFolder::Set(dir / "data");
        Engine::SetServicesFolder(dir / "data");
        // Preferences are shared by the whole process. Reloading after the folder change drops the
        // values a previous test left in memory.
        Engine::Preferences::Shared().Reload();
        Struct::GameSessionData::ResetForTesting();
        Struct::Items::SetCurrent(nullptr);
        Configs::GameConfig::SetActive(&config);
        Engine::World::BuildScope scope(world);
        root = &world.CreateObject("Services");
    }
    ~ServicesFixture() {
        // This runs before the members are destroyed, so the active configuration never points at
        // a config that is gone.
        Configs::GameConfig::SetActive(nullptr);
        Struct::GameSessionData::ResetForTesting();
        Struct::Items::SetCurrent(nullptr);
    }

    template <class T>
    T& Add() {
        Engine::World::BuildScope scope(world);
        return root->AddComponent<T>();
    }

    static Engine::AudioClip Clip(const std::string& name, float seconds) {
        return Engine::Audio::Current().LoadFromMemory(name, SilentWav(seconds));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Step(1.0 / 60.0);
    }
};

}  // namespace Vellumink::Core::Test
