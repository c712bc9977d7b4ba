#pragma once
// A headless run of the app shell on the virtual clock: the real start scene and the
// placeholder menu, a fresh data folder, input, the network and the content store, pointed
// at a content server address (a dead one for offline runs).

#include <string>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/net/Net.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "src/app/ShellScenes.h"
#include "src/common/SafeAreaDetection.h"
#include "src/configs/GameConfig.h"
#include "src/core/ContentServerConfig.h"
#include "src/core/GameManager.h"
#include "src/menu/CategoriesGridAdapter.h"
#include "src/menu/MenuSessionData.h"
#include "src/remote/RemoteDataUpdater.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/utils/CommonUtils.h"
#include "tests/server/Pump.h"

namespace Vellumink::App::Test {

// Process-wide records back to their start values, as at a fresh launch.
inline void ResetProcessState() {
    Struct::GameSessionData::ResetForTesting();
    Struct::Items::SetCurrent(nullptr);
    Configs::GameConfig::SetActive(nullptr);
    Common::SafeAreaDetection::ResetForTesting();
    Menu::MenuSessionData::ResetForTesting();
    Utils::CommonUtils::SceneTransition() = {};
}

// A user who accepted the privacy documents in an earlier run: the consent page does not
// cover the menu (a run that checks the page deletes the key before launching).
inline void MarkConsentAccepted(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    Engine::Preferences(dataFolder / Engine::Preferences::FileName)
        .SetInt(Struct::CommonStrings::ConsentCompletionStatusKey, 1);
}

// A user who went through the tutorial on an earlier start: the app starts in the menu.
inline void MarkTutorialDone(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    Engine::Preferences(dataFolder / Engine::Preferences::FileName)
        .SetInt(Struct::CommonStrings::FirstSessionKey, 0);
}

// One launch of the app on a data folder.
struct ShellRun {
    Engine::Application app;
    Engine::InputSystem input;
    Engine::WebClient web{app};
    std::unique_ptr<Engine::ContentStore> store;
    Engine::World& world = app.GetWorld();

    ShellRun(const std::filesystem::path& dataFolder, const std::string& serverUrl,
             Engine::Vec2 screen = {540, 960})
        : input(app, screen) {
        ResetProcessState();
        Engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        MarkConsentAccepted(dataFolder);
        Engine::DataFolder::Set(dataFolder);
        Engine::Preferences::Shared().Reload();
        Core::ContentServerConfig server;
        server.contentServer = serverUrl;
        store = std::make_unique<Engine::ContentStore>(
            Engine::ContentStoreSettings::Default(server.ContentUrl()));
        RegisterShellScenes(world, server);
    }
    ~ShellRun() { Engine::Screen::SetSize(540, 960); }

    void Launch() { world.LoadSceneNow(StartSceneName); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            app.Step(1.0 / 60.0);
    }
    bool Pump(const std::function<bool()>& done, double realSeconds = 20) {
        return Vk::Test::PumpUntil(app, done, realSeconds);
    }
    // Steps the virtual clock until it reads at least `t`.
    void StepUntilTime(double t) {
        while (Engine::Time::TimeSinceStart() < t)
            app.Step(1.0 / 60.0);
    }
    // The menu's page list.
    Menu::CategoriesGridAdapter* Menu() const {
        return world.FindObjectOfType<Menu::CategoriesGridAdapter>();
    }
    bool MenuBuilt() const {
        auto* m = Menu();
        return m && m->FirstPageBuilt();
    }
    void PressKey(Engine::KeyCode key) {
        input.Queue(Engine::InputEvent::KeyChange(key, true));
        Step();
        input.Queue(Engine::InputEvent::KeyChange(key, false));
        Step();
    }
};

// An address where nothing listens: every request fails at once.
inline const char* DeadServer = "http://127.0.0.1:9/";

}  // namespace Vellumink::App::Test
