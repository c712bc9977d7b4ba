#pragma once
// ContentCatalogUpdater: when it starts (unless the configuration works offline), asks the
// content store for newer catalogues, updates them, then sets
// GameSessionData::wasContentCatalogUpdated and raises onContentCatalogUpdated, also after a
// failure (logged), so that whoever waits for the update carries on.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vellumink::Remote {

class ContentCatalogUpdater : public Engine::Component {
public:
    Engine::Event<> onContentCatalogUpdated;

    void Start() override;
    void UpdateContentCatalogs();
    Engine::Task<> UpdateContentCatalogsCo();
};

}  // namespace Vellumink::Remote
