/*
 * Wires the button's click to a fixed exit sequence and resolves which menu scene to open. Saving
 * happens while the coloring manager is still there; the click sound, the interstitial request and
 * the scene change follow. The load itself is a callback handed to the shared transition's cover,
 * or run directly when no cover is set.
 */
#include "src/coloring/ui/BackButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Controls.h"
#include "src/boosters/SceneServices.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/configs/GameConfig.h"
#include "src/remote/RemoteDataUpdater.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Coloring {

using Boosters::SceneServices;

void BackButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Add([this] { OnBackButtonClick(); }, this);
}

void BackButton::OnBackButtonClick() {
    // The menu restores its page from what it kept, not from a fresh first pass.
    Remote::RemoteDataUpdater::wasFirstDataRecycled = false;
    // Without a manager there is nothing to save and no event is raised, but the exit below still
    // runs.
    if (auto* manager = coloringManager.Get()) {
        if (manager->isReproduceColoring)
            manager->StopReproduceColoring();
        manager->SaveCurrentData();
        onBackButtonClickOnColoring.Invoke();
    }
    SceneServices::PlayClick();
    SceneServices::TryShowInterstitial();
    LoadMenuBehindCover();
}

void BackButton::LoadMenuBehindCover() {
    auto& transition = Utils::CommonUtils::SceneTransition();
    if (transition.hideSharedDialogs)
        transition.hideSharedDialogs();
    // Captures nothing, so it can run later without depending on this button; it looks up the
    // config and the transition again when called.
    auto load = [] {
        const auto* config = Configs::GameConfig::Active();
        // With no active config, the menu name is the default in ScenesConfig.
        std::string scene =
            config ? config->currentScenesConfig().menuScene : Configs::ScenesConfig{}.menuScene;
        if (!Engine::World::HasCurrent())
            return;
        if (!Engine::World::Current().HasScene(scene)) {
            Engine::Log::Error("Back - no scene named '{}'", scene);
            return;
        }
        Engine::World::Current().LoadScene(scene, Engine::LoadSceneMode::Single);
        if (auto& hide = Utils::CommonUtils::SceneTransition().hideCover)
            hide();
    };
    if (transition.cover)
        transition.cover(load);
    else
        load();
}

}  // namespace Vellumink::Coloring
