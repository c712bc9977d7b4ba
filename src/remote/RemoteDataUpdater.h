#pragma once
// RemoteDataUpdater: keeps the run-time flags enabled / isDownloading / wasDownloaded of the
// catalogue's pictures up to date. A pass walks the data document's pictures: shipped ones
// and ones the user has coloured are enabled, online ones get a download-size check, and the
// previews that are missing go to the download queue. After the first pass a periodic loop
// runs a pass every timeBetweenRecycle seconds (unless the configuration works offline).
// Tabs that received a newly downloaded picture are collected for the menu's refresh.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/remote/ContentCatalogUpdater.h"
#include "src/remote/SimpleDownloader.h"
#include "src/struct/Categories.h"

namespace Vellumink::Remote {

class RemoteDataUpdater : public Engine::Component {
public:
    Engine::Ref<SimpleDownloader> simpleDownloader;
    Engine::Ref<ContentCatalogUpdater> contentCatalogUpdater;
    Engine::Event<> onDataRecycled;
    Engine::Event<> onFirstDataRecycled;
    float timeBetweenRecycle = 5.0f;
    bool dataRecycling = false;
    std::int32_t itemsCheckedOnRecycling = 0;
    std::set<std::int32_t> categoryIdsOnDownloadedItems;

    // Scene binding: the catalogue root (the data controller's itemsData).
    std::function<std::shared_ptr<Struct::Categories>()> itemsData;
    // Set once the first pass of this run is over (the menu reads it).
    static inline bool wasFirstDataRecycled = false;

    void Start() override;
    void OnDestroy() override;
    void Init();
    void ClearDownloadedHashset() { categoryIdsOnDownloadedItems.clear(); }

    Engine::Task<> RecycleData(bool isFirstCheck);

private:
    Engine::Task<> CheckAssetSize(std::shared_ptr<Struct::XmlItem> item);
    Engine::Task<> ConstantUpdating();
    void OnItemDownloaded(const Struct::XmlItem& item);
    void Subscribe();

    Engine::Ref<SimpleDownloader> _subscribedTo;
    bool _offlineReported = false;
};

}  // namespace Vellumink::Remote
