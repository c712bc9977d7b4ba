/*
 * Leaves the tutorial through the back button. The colouring is saved before anything else, and
 * the menu load comes last.
 */
#include "src/tutorial/TutorialBackButton.h"

#include "engine/storage/Preferences.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManagerCore.h"
#include "src/services/AdsManager.h"
#include "src/services/SoundsVibroManager.h"
#include "src/struct/CommonStrings.h"

namespace Vellumink::Tutorial {

void MarkTutorialComplete() {
    // An active configuration records the completion; the store is written directly here only when
    // there is none.
    if (auto* config = Configs::GameConfig::Active()) {
        config->SetTutorialCompleteState();
    } else {
        Engine::Preferences::Shared().SetInt(Struct::CommonStrings::FirstSessionKey, 0);
    }
}

void TutorialBackButton::OnBackButtonClick() {
    if (auto* manager = coloringManager.Get())
        manager->SaveCurrentData();
    // Without the game core the mark, the click and the advertising start are skipped, but the
    // menu still loads.
    if (Core::GameManagerCore::Instance()) {
        MarkTutorialComplete();
        if (auto* sounds = Core::SoundsVibroManager::Current())
            sounds->PlayClick();
        if (auto* ads = Core::AdsManager::Current())
            ads->Init();
    }
    LoadMenuBehindCover();
}

}  // namespace Vellumink::Tutorial
