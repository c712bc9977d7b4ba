#pragma once
// ContentCatalogUpdater: when it starts (unless the configuration works offline), asks the
// content store for newer catalogues, updates them, then sets
// GameSessionData::wasContentCatalogUpdated and raises onContentCatalogUpdated, also after a
// failure (logged), so that whoever waits for the update carries on. When the connectivity
// probe fails while the update is under way, the update ends there and the stored catalogue
// is used at once, rather than waiting out the store's own time limit.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vellumink::Remote {

class ContentCatalogUpdater : public Engine::Component {
public:
    Engine::Event<> onContentCatalogUpdated;

    void Start() override;
    void OnDestroy() override;
    void UpdateContentCatalogs();
    Engine::Task<> UpdateContentCatalogsCo();

private:
    void OnInternetChecked();
    void Finish();

    Engine::CoroutineId _update = 0;
    bool _updating = false;
};

}  // namespace Vellumink::Remote
