/*
 * Runs the menu's start-up as one coroutine that waits on process-wide flags, and shares the app's
 * link as text. Awake has to lower the first-pass flag before StartUp waits on it, or a return to
 * the menu would go ahead on the value left by the previous visit.
 */
#include "src/menu/MenuManager.h"

#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "engine/services/Share.h"
#include "engine/ui/Canvas.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManager.h"
#include "src/menu/MenuSessionData.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/TabsManager.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Menu {

using namespace Engine;
using Struct::GameSessionData;

void MenuManager::Awake() {
    if (!GameSessionData::MenuWasLoaded)
        return;
    // Back from a picture: the previous passes of the updater end before the catalogue is
    // read again, and this menu waits for a first pass of its own.
    auto* gm = Core::GameManager::Instance();
    if (!gm)
        return;
    if (gm->remoteDataUpdater) {
        gm->remoteDataUpdater->StopAllCoroutines();
        // The stopped passes no longer run to their end, so the flag is lowered here instead of
        // being left to them.
        gm->remoteDataUpdater->dataRecycling = false;
    }
    MenuSessionData::wasFirstDataRecycled() = false;
    gm->ReloadCatalogue();
}

void MenuManager::Start() {
    StartCoroutine(StartUp());
}

Task<> MenuManager::StartUp() {
    auto* gm = Core::GameManager::Instance();
    if (auto* config = Configs::GameConfig::Active())
        config->currentSceneId = Configs::GameConfig::MenuSceneId;
    if (gm)
        gm->TryShowConsentDialog();
    co_await WaitUntil{[] { return GameSessionData::wasTagsDeserialised; }};
    if (tabsManager)
        tabsManager->CreateTabs();
    co_await WaitUntil{[] { return GameSessionData::wasDataDeserialised; }};
    // Frames have passed during the waits, so the manager is looked up again rather than trusting
    // the pointer taken at the top.
    gm = Core::GameManager::Instance();
    if (gm && gm->remoteDataUpdater) {
        gm->remoteDataUpdater->Init();
        co_await WaitUntil{[] { return MenuSessionData::wasFirstDataRecycled(); }};
    } else {
        MenuSessionData::wasFirstDataRecycled() = true;  // nothing to wait for
    }
    if (tabsManager)
        tabsManager->GoToPreviousTab();
    _finished = true;
    // Read after the waits: the flag's value at this moment, not at Awake, decides whether the
    // notification request follows.
    if (!GameSessionData::MenuWasLoaded)
        co_return;
    co_await WaitForSeconds{1};
    if (auto* core = Core::GameManager::Instance())
        core->RequestNotif([](bool) {});
}

void MenuManager::Share() {
    MenuSounds::Click();
    std::string text = Localization::Current().Get("AppNameAndroid") + ": ";
    // Without an active config the text is just the localized name and a colon.
    if (auto* config = Configs::GameConfig::Active())
        text += config->appData.SharingLink();
    Log::Info("MainText {}", text);
    Engine::Share::Current().ShareText(text);
}

void MenuManager::SetSecondaryCanvasVisibleState(bool state) {
    // Only the opacity changes; the group's objects stay active.
    if (secondaryCanvasGroup)
        secondaryCanvasGroup->alpha = state ? 1.0f : 0.0f;
}

}  // namespace Vellumink::Menu
