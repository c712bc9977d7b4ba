#include "src/dialogs/MenuDialogsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Browser.h"
#include "src/configs/AppInfo.h"
#include "src/struct/GameSessionData.h"
#include "src/utils/MenuUtils.h"

namespace Vellumink::Dialogs {

using Struct::GameSessionData;

void MenuDialogsManager::Start() {
    StartCoroutine(ShowCoinsDialogLater());
}

void MenuDialogsManager::OnEnable() {
    if (onFirstDataRecycled && !_subscribed) {
        onFirstDataRecycled->Add([this] { OnFirstDataRecycled(); }, this);
        _subscribed = true;
    }
}

void MenuDialogsManager::OnDisable() {
    if (onFirstDataRecycled && _subscribed)
        onFirstDataRecycled->RemoveOwner(this);
    _subscribed = false;
}

Engine::Task<> MenuDialogsManager::ShowCoinsDialogLater() {
    co_await Engine::WaitForSeconds{CoinsDialogDelay};
    // The consent page of a new user comes first.
    co_await Engine::WaitUntil{[this] { return !AnyDialogShowing(GetSceneObject().GetWorld()); }};
    if (getCoinsDialog)
        getCoinsDialog->ShowDialogIfNeeded();
    _coinsStepDone = true;
}

void MenuDialogsManager::Update() {
    // One a frame at most: the dialog shown here covers the menu at the next check.
    while (!_queued.empty() && !_queued.front())
        _queued.pop_front();
    bool coinsToCome = !_coinsStepDone && getCoinsDialog && GetCoinsDialog::IsDue(getCoinsDialog->dialogType);
    if (_queued.empty() || coinsToCome || AnyDialogShowing(GetSceneObject().GetWorld()))
        return;
    auto dialog = _queued.front();
    _queued.pop_front();
    dialog->ShowDialog();
}

void MenuDialogsManager::OnFirstDataRecycled() {
    for (auto* dialog :
         {christmasDialog.Get(), valentineDialog.Get(), patrickDialog.Get(), easterDialog.Get()}) {
        if (!dialog)
            continue;
        // Only a catalogue fresh from the server in this run names the current events.
        if (Utils::MenuUtils::ShouldShowEventDialog(dialog->type) && GameSessionData::isInternetAvailable &&
            GameSessionData::wasXmlTagsFileDownloaded && GameSessionData::wasXmlDataFileDownloaded)
            StartCoroutine(QueueEventDialogLater(Engine::Ref<EventDialog>(dialog)));
    }
}

Engine::Task<> MenuDialogsManager::QueueEventDialogLater(Engine::Ref<EventDialog> dialog) {
    co_await Engine::WaitForSeconds{EventDialogDelay};
    _queued.push_back(dialog);
}

void MenuDialogsManager::OnGotoSettingsButtonClick() {
    Engine::Log::Info("Current activity {}", "Vellumink");
    Engine::Log::Info("Package name {}", Configs::AppInfo::PackageId);
    // The desktop's counterpart of the system's application details page.
    Engine::Browser::Current().OpenAppSettings();
}

}  // namespace Vellumink::Dialogs
