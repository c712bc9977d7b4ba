#include "src/remote/ContentCatalogUpdater.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "src/configs/GameConfig.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Remote {

using Engine::Log;

void ContentCatalogUpdater::Start() {
    auto* config = Configs::GameConfig::Active();
    if (config && config->useOfflineData)
        return;
    UpdateContentCatalogs();
}

void ContentCatalogUpdater::UpdateContentCatalogs() {
    StartCoroutine(UpdateContentCatalogsCo());
}

Engine::Task<> ContentCatalogUpdater::UpdateContentCatalogsCo() {
    if (auto* store = Engine::ContentStore::Current()) {
        auto check = co_await store->CheckForCatalogUpdates();
        if (!check.Succeeded()) {
            Log::Error("Content catalog check failed: {}", check.Error());
        } else if (!check.Result().empty()) {
            auto update = co_await store->UpdateCatalogs(check.Result());
            if (update.Succeeded()) {
                Log::Info("Content catalogs were updated");
            } else {
                Log::Error("Content catalog update failed: {}", update.Error());
            }
        }
    } else {
        Log::Error("Content catalog update failed: no content store");
    }
    Struct::GameSessionData::wasContentCatalogUpdated = true;
    onContentCatalogUpdated.Invoke();
}

}  // namespace Vellumink::Remote
