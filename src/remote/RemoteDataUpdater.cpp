/*
 * Walks the catalogue's pictures in passes and settles the run-time flags of each. Init starts the
 * first pass, which waits for the catalogue update unless offline data is configured, and that
 * pass starts the periodic loop. A pass settles most cases on the spot and hands the others to
 * CheckAssetSize coroutines, which report back through the shared counter itemsCheckedOnRecycling.
 * Missing previews go to simpleDownloader, whose event returns here to collect the affected
 * category ids.
 */
#include "src/remote/RemoteDataUpdater.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "src/configs/GameConfig.h"
#include "src/remote/Pathes.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Remote {

using Struct::GameSessionData;

namespace {
bool UseOfflineData() {
    auto* config = Configs::GameConfig::Active();
    return config && config->useOfflineData;
}
}  // namespace

void RemoteDataUpdater::Start() {
    Subscribe();
}

// Start or Init, whichever comes first: a download must never end unheard.
void RemoteDataUpdater::Subscribe() {
    // Being subscribed to this same downloader already ends the call, so Start and Init may both
    // come here without the handler running twice per picture.
    if (!simpleDownloader || _subscribedTo.Get() == simpleDownloader.Get())
        return;
    if (_subscribedTo)
        _subscribedTo->onItemDownloaded.RemoveOwner(this);
    simpleDownloader->onItemDownloaded.Add([this](const Struct::XmlItem& item) { OnItemDownloaded(item); },
                                           this);
    _subscribedTo = simpleDownloader;
}

void RemoteDataUpdater::OnDestroy() {
    // The handler captures this, so it has to be removed before the component goes away.
    if (_subscribedTo)
        _subscribedTo->onItemDownloaded.RemoveOwner(this);
}

void RemoteDataUpdater::Init() {
    Subscribe();
    categoryIdsOnDownloadedItems.clear();
    if (simpleDownloader)
        simpleDownloader->ClearQueue();
    StartCoroutine(RecycleData(true));
}

Engine::Task<> RemoteDataUpdater::RecycleData(bool isFirstCheck) {
    bool offline = UseOfflineData();
    if (!offline)
        co_await Engine::WaitUntil{[] { return GameSessionData::wasContentCatalogUpdated; }};

    dataRecycling = true;
    auto root = itemsData ? itemsData() : nullptr;
    // The vector is a copy of shared pointers, so the pictures of this pass stay alive and in
    // order across the waits below, even if the catalogue is replaced meanwhile.
    std::vector<std::shared_ptr<Struct::XmlItem>> items = root ? root->structure.items : decltype(items){};
    itemsCheckedOnRecycling = 0;

    if (isFirstCheck) {
        // Shipped pictures are enabled ahead of the main loop, which then counts them without a
        // file lookup.
        for (auto& item : items) {
            if (!item->isOnline)
                item->enabled = true;
        }
    }
    // Offline is a normal state: the online pictures wait for the internet, said once.
    bool online = GameSessionData::isInternetAvailable;
    if (!online && !_offlineReported)
        Engine::Log::Info("Offline: the online pictures wait for the internet");
    // Going online resets the flag, so the next loss of connection is logged again.
    _offlineReported = !online;
    for (auto& item : items) {
        if (item->enabled) {
            // Each branch must count its picture exactly once, here or in CheckAssetSize, or the
            // wait at the end of the pass would not finish.
            ++itemsCheckedOnRecycling;
        } else if (isFirstCheck && Engine::Files::Exists(
                                       Pathes::GetPathToPreviewByNumbers(item->categoryId, item->itemName))) {
            item->enabled = true;
            ++itemsCheckedOnRecycling;
        } else if (!item->isOnline) {
            // Reached only on later passes, since the first one has enabled the shipped pictures
            // above.
            item->enabled = true;
            ++itemsCheckedOnRecycling;
        } else if (!online) {
            // Without a connection only a preview already in the download cache can show;
            // the store is not asked, so nothing fails for every picture on every pass.
            auto* store = Engine::ContentStore::Current();
            std::string key = Pathes::GetPreviewAddressablePath(item->categoryId, item->itemName);
            if (store && !key.empty() && Engine::Files::Exists(store->CachePath(key))) {
                item->enabled = true;
                item->wasDownloaded = true;
            }
            ++itemsCheckedOnRecycling;
        } else if (!item->wasDownloaded && !item->isDownloading) {
            // Set before the check starts, so that a later pass does not begin a second check for
            // the same picture.
            item->isDownloading = true;
            StartCoroutine(CheckAssetSize(item));  // settles the picture when it ends
        } else {
            ++itemsCheckedOnRecycling;
        }
    }
    const auto count = static_cast<std::int32_t>(items.size());
    // With 10 pictures, 3 of them needing a size check, the loop counts 7 and the wait lasts until
    // the checks bring the counter to 10. An empty catalogue passes at once, as 0 >= 0.
    co_await Engine::WaitUntil{[this, count] { return itemsCheckedOnRecycling >= count; }};

    if (isFirstCheck) {
        Engine::Log::Warning("First recycle online data was finished");
        onFirstDataRecycled.Invoke();
        wasFirstDataRecycled = true;
        if (!offline)
            StartCoroutine(ConstantUpdating());
    }
    dataRecycling = false;
}

// Settles one online picture: nothing left to download enables it, a positive size queues its
// preview, and a failed query clears isDownloading so that a later pass asks again. Every exit
// raises the counter once.
Engine::Task<> RemoteDataUpdater::CheckAssetSize(std::shared_ptr<Struct::XmlItem> item) {
    auto* store = Engine::ContentStore::Current();
    if (!store) {
        item->isDownloading = false;
        ++itemsCheckedOnRecycling;
        co_return;
    }
    const std::string key = Pathes::GetPreviewAddressablePath(item->categoryId, item->itemName);
    if (!GameSessionData::isInternetAvailable) {
        // The probe found no server: what is not on the device cannot be sized now, and asking
        // would only wait out the store's time limit.
        if (store->IsOnDevice(key)) {
            item->enabled = true;
            item->wasDownloaded = true;
        } else {
            item->isDownloading = false;
        }
        ++itemsCheckedOnRecycling;
        co_return;
    }
    auto size = co_await store->GetDownloadSize(key);
    if (!size.Succeeded()) {
        item->isDownloading = false;
    } else if (size.Result() > 0) {
        if (simpleDownloader) {
            // The picture counts as checked once queued, so the pass does not wait for the
            // download. isDownloading stays set meanwhile, which keeps later passes from queueing
            // it again.
            simpleDownloader->Download(item);
        } else {
            item->isDownloading = false;
        }
    } else {
        item->enabled = true;
        item->wasDownloaded = true;
    }
    ++itemsCheckedOnRecycling;
}

Engine::Task<> RemoteDataUpdater::ConstantUpdating() {
    double wait = 5.0;
    for (;;) {
        co_await Engine::WaitForSeconds{wait};
        // The first wait is 5 seconds; after that the current timeBetweenRecycle is read each
        // round. The wait starts after a pass has ended, so a slow pass pushes the next one back.
        wait = timeBetweenRecycle;
        // Two passes at once would mix their counts in itemsCheckedOnRecycling, so a round skips
        // its pass while another is running.
        if (!dataRecycling)
            co_await RecycleData(false);
        onDataRecycled.Invoke();
    }
}

void RemoteDataUpdater::OnItemDownloaded(const Struct::XmlItem& item) {
    auto root = itemsData ? itemsData() : nullptr;
    if (!root)
        return;
    for (const auto& tag : item.tags.tag) {
        auto it = root->CategoriesDictionary.find(tag.name);
        // Tags without an entry in the dictionary, or with an id of 0 or less, add nothing. The
        // set keeps an id once however many pictures bring it.
        if (it != root->CategoriesDictionary.end() && it->second > 0)
            categoryIdsOnDownloadedItems.insert(it->second);
    }
}

}  // namespace Vellumink::Remote
