/*
 * Polls the back key each frame and acts according to the loaded scene. Start copies the scene
 * names from the active configuration, and OnBackPressed compares them with ActiveSceneName. Each
 * press takes the first step that applies, from closing dialogs to leaving the scene. In a scene
 * that is none of the three handled here, a press does nothing.
 */
#include "src/common/NativeBackController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "src/common/ShellSeams.h"
#include "src/configs/GameConfig.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Common {

void NativeBackController::Start() {
    if (auto* config = Configs::GameConfig::Active())
        scenesConfig = config->currentScenesConfig();
}

void NativeBackController::Update() {
    if (Engine::InputSystem::HasCurrent() && Engine::InputSystem::Current().BackPressed())
        OnBackPressed();
}

// The start scene is passed over because it can be loaded beside the scene the player sees.
std::string NativeBackController::ActiveSceneName() const {
    auto& world = GetSceneObject().GetWorld();
    for (int i = 0; i < world.SceneCount(); ++i) {
        const std::string& name = world.GetSceneAt(i).Name();
        if (name != scenesConfig.startScene)
            return name;
    }
    return {};
}

// Closes every showing dialog, not just the first, and tells the caller whether the press was used
// up.
bool NativeBackController::CloseShowingDialogs() {
    bool any = false;
    for (auto* dialog : Engine::World::Current().FindObjectsOfType<DialogSeam>()) {
        if (dialog->IsShowing()) {
            dialog->Close();
            any = true;
        }
    }
    return any;
}

bool NativeBackController::PressBackButton() {
    if (auto* button = Engine::World::Current().FindObjectOfType<SceneBackButton>()) {
        button->Press();
        return true;
    }
    return false;
}

void NativeBackController::OnBackPressed() {
    std::string scene = ActiveSceneName();
    auto& world = GetSceneObject().GetWorld();
    if (scene == scenesConfig.menuScene) {
        // The consent check must come before CloseShowingDialogs, which would otherwise close that
        // dialog like any other and keep the app running.
        for (auto* dialog : world.FindObjectsOfType<DialogSeam>()) {
            if (dialog->IsConsentDialog() && dialog->IsShowing()) {
                Quit();
                return;
            }
        }
        if (CloseShowingDialogs())
            return;
        // The outer loop over kinds sets the priority: an open gallery closes before settings
        // whatever order the objects are found in. One press closes one panel.
        for (auto kind : {BackClosablePanel::Kind::Gallery, BackClosablePanel::Kind::Settings}) {
            for (auto* panel : world.FindObjectsOfType<BackClosablePanel>()) {
                if (panel->kind == kind && panel->IsActiveAndEnabled()) {
                    panel->Close();
                    return;
                }
            }
        }
        Quit();
    } else if (scene == scenesConfig.coloringScene) {
        // The conditions run in order and stop at the first success: the button is pressed only if
        // no dialog was closed, and the menu is loaded only if there was no button either.
        if (!CloseShowingDialogs() && !PressBackButton())
            ReturnToMenu();
    } else if (scene == scenesConfig.tutorialScene) {
        PressBackButton();
    }
}

void NativeBackController::ReturnToMenu() {
    // A coloring scene without a back button: go back as its button would, behind the cover.
    std::string menu = scenesConfig.menuScene;
    // Captures the name by value, not this: the cover runs the load only after its fade, when this
    // controller may be gone.
    auto load = [menu] { Engine::World::Current().LoadScene(menu, Engine::LoadSceneMode::Single); };
    auto& transition = Utils::CommonUtils::SceneTransition();
    // The hooks are empty while no CommonUiManager has installed them, so each is tested and the
    // load can run without a cover.
    if (transition.hideSharedDialogs)
        transition.hideSharedDialogs();
    if (transition.cover) {
        transition.cover(load);
    } else {
        load();
    }
}

void NativeBackController::Quit() {
    Engine::Log::Info("Back key: quitting the app");
    // A quit function set from outside replaces the application's own Quit.
    if (quit) {
        quit();
    } else if (Engine::Application::HasCurrent()) {
        Engine::Application::Current().Quit();
    }
}

}  // namespace Vellumink::Common
