#pragma once
// DialogScenes: the dialogs as the scenes place them. The shell's start scene takes the shared
// dialogs (download, the two rewarded-video dialogs, update available) and the consent dialog;
// the menu takes its own (daily coins, the seasonal events, rate us), the settings panel with
// the button that opens it, and MenuDialogsManager; the coloring scene takes its small
// dialogs and binds their main buttons.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "src/dialogs/ConsentDialogs.h"
#include "src/dialogs/DownloadingBundleDialog.h"
#include "src/dialogs/EventDialog.h"
#include "src/dialogs/GetCoinsDialog.h"
#include "src/dialogs/MenuDialogsManager.h"
#include "src/dialogs/RateUsDialog.h"
#include "src/dialogs/RewardedVideoDialogs.h"
#include "src/dialogs/SetAvatarDialog.h"
#include "src/dialogs/SettingsManager.h"
#include "src/dialogs/SmallDialogs.h"

namespace Vellumink::Common {
class CommonUiManager;
}

namespace Vellumink::Dialogs {

struct SharedDialogs {
    DownloadingBundleDialog* download = nullptr;
    RewardedVideoClosedDialog* rewardedVideoClosed = nullptr;
    RewardedVideoNotLoaded* rewardedVideoNotLoaded = nullptr;
    UpdateAvailableDialog* updateAvailable = nullptr;
    AdultConsentDialog* consent = nullptr;
};

// Under the shared UI's canvas (before its transition cover, so the cover stays on top);
// the shared dialogs are handed to the UI manager and the content download opens the download
// dialog. The consent dialog's accept button calls onConsentAccepted.
SharedDialogs BuildSharedDialogs(Engine::SceneObject& canvas, Common::CommonUiManager& uiManager,
                                 std::function<void()> onConsentAccepted);

// What the menu lends its dialogs.
struct MenuHooks {
    // The index of the tab whose key title is the event name, −1 when none; the smooth
    // scroll to a tab.
    std::function<int(const std::string&)> getTabByXmlTitle;
    std::function<void(int)> scrollToTab;
    // The coin's destination and the remote data updater's first pass.
    Engine::RectTransform* profileButton = nullptr;
    Engine::Event<>* onFirstDataRecycled = nullptr;
};

struct MenuDialogs {
    MenuDialogsManager* manager = nullptr;
    GetCoinsDialog* getCoins = nullptr;
    EventDialog* events[4] = {};  // christmas, valentine, patrick, easter
    RateUsDialog* rateUs = nullptr;
    SettingsManager* settings = nullptr;
    Engine::Button* settingsButton = nullptr;
};

// The menu's dialogs and the settings panel, on top of the menu's canvas; the settings button
// sits at the top right of `topBar` (the canvas when none).
MenuDialogs BuildMenuDialogs(Engine::SceneObject& canvas, const MenuHooks& hooks,
                             Engine::RectTransform* topBar = nullptr);
SettingsManager& BuildSettingsPanel(Engine::SceneObject& canvas);

struct ColoringDialogs {
    RestartDialog* restart = nullptr;
    SaveProgressDialog* saveProgress = nullptr;
    BoostersDialog* boosters = nullptr;
    NotificationsDialog* notifications = nullptr;
    ColorSelectorDialog* colorSelector = nullptr;
    GetCoinsDialog* getCoins = nullptr;  // ForColoring
    RateUsDialog* rateUs = nullptr;      // the review prompt over the finish screen
    SetAvatarDialog* setAvatar = nullptr;
};

// The coloring scene's small dialogs; their main buttons run onRightButtonClick, which the
// scene binds.
ColoringDialogs BuildColoringDialogs(Engine::SceneObject& canvas);

}  // namespace Vellumink::Dialogs
