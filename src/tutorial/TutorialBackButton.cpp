#include "src/tutorial/TutorialBackButton.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Controls.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManagerCore.h"
#include "src/services/AdsManager.h"
#include "src/services/SoundsVibroManager.h"
#include "src/struct/CommonStrings.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Tutorial {

void MarkTutorialComplete() {
    if (auto* config = Configs::GameConfig::Active()) {
        config->SetTutorialCompleteState();
    } else {
        Engine::Preferences::Shared().SetInt(Struct::CommonStrings::FirstSessionKey, 0);
    }
}

void TutorialBackButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Add([this] { OnBackButtonClick(); }, this);
}

void TutorialBackButton::OnBackButtonClick() {
    if (auto* manager = coloringManager.Get())
        manager->SaveCurrentData();
    if (Core::GameManagerCore::Instance()) {
        MarkTutorialComplete();
        if (auto* sounds = Core::SoundsVibroManager::Current())
            sounds->PlayClick();
        if (auto* ads = Core::AdsManager::Current())
            ads->Init();
    }
    auto& transition = Utils::CommonUtils::SceneTransition();
    if (transition.hideSharedDialogs)
        transition.hideSharedDialogs();
    auto load = [] {
        const auto* config = Configs::GameConfig::Active();
        std::string menu =
            config ? config->currentScenesConfig().menuScene : Configs::ScenesConfig{}.menuScene;
        if (!Engine::World::HasCurrent())
            return;
        if (!Engine::World::Current().HasScene(menu)) {
            Engine::Log::Error("Back - no scene named '{}'", menu);
            return;
        }
        Engine::World::Current().LoadScene(menu, Engine::LoadSceneMode::Single);
        if (auto& hide = Utils::CommonUtils::SceneTransition().hideCover)
            hide();
    };
    if (transition.cover)
        transition.cover(load);
    else
        load();
}

}  // namespace Vellumink::Tutorial
