/*
 * Checks the content store for newer catalogues in a coroutine and announces when that is over,
 * whether or not anything changed. Start subscribes to the internet check before it launches the
 * coroutine, so a result of no access can cut the wait short. Both ways out go through Finish.
 */
#include "src/remote/ContentCatalogUpdater.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "src/configs/GameConfig.h"
#include "src/remote/SimpleInternetChecker.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Remote {

using Engine::Log;

void ContentCatalogUpdater::Start() {
    auto* config = Configs::GameConfig::Active();
    if (config && config->useOfflineData)
        return;
    SimpleInternetChecker::onInternetChecked.Add([this] { OnInternetChecked(); }, this);
    UpdateContentCatalogs();
}

void ContentCatalogUpdater::OnDestroy() {
    SimpleInternetChecker::onInternetChecked.RemoveOwner(this);
}

void ContentCatalogUpdater::UpdateContentCatalogs() {
    // A run under way is stopped first, so two never reach Finish side by side.
    if (_updating)
        StopCoroutine(_update);
    _updating = true;
    _update = StartCoroutine(UpdateContentCatalogsCo());
}

void ContentCatalogUpdater::OnInternetChecked() {
    // Once a run has finished, a late result is ignored and listeners are not told again.
    if (!_updating || Struct::GameSessionData::isInternetAvailable)
        return;
    StopCoroutine(_update);
    Log::Warning("Content catalog check stopped: no internet access; the stored catalogue is used");
    Finish();
}

Engine::Task<> ContentCatalogUpdater::UpdateContentCatalogsCo() {
    if (auto* store = Engine::ContentStore::Current()) {
        auto check = co_await store->CheckForCatalogUpdates();
        // A server that never answered is logged as information; a failure after an answer is an
        // error.
        if (!check.Succeeded() && !store->ServerAnswered()) {
            Log::Info(
                "Content catalog check: the content server cannot be reached ({}); the stored "
                "catalogue is used",
                check.Error());
        } else if (!check.Succeeded()) {
            Log::Error("Content catalog check failed: {}", check.Error());
        } else if (!check.Result().empty()) {
            auto update = co_await store->UpdateCatalogs(check.Result());
            // A failed update was said by the store, with its reason.
            if (update.Succeeded())
                Log::Info("Content catalogs were updated");
        }
    } else {
        Log::Error("Content catalog update failed: no content store");
    }
    Finish();
}

void ContentCatalogUpdater::Finish() {
    _updating = false;
    Struct::GameSessionData::wasContentCatalogUpdated = true;
    onContentCatalogUpdated.Invoke();
}

}  // namespace Vellumink::Remote
