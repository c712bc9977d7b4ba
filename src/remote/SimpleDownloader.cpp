/*
 * Runs one endless loop that takes pictures from the front of the queue and awaits each preview's
 * download before the next. Download only appends, so it may be called before Start; the queue
 * then waits for the loop.
 */
#include "src/remote/SimpleDownloader.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "src/remote/Pathes.h"

namespace Vellumink::Remote {

void SimpleDownloader::Download(std::shared_ptr<Struct::XmlItem> item) {
    if (item)
        downloadableQueue.push_back(std::move(item));
}

void SimpleDownloader::Start() {
    StartCoroutine(DownloadLoop());
}

Engine::Task<> SimpleDownloader::DownloadLoop() {
    for (;;) {
        if (downloadableQueue.empty()) {
            // Yielding for a frame keeps the empty queue from spinning and blocking the thread.
            co_await Engine::NextFrame{};
            continue;
        }
        auto item = downloadableQueue.front();
        // The picture leaves the queue before its download begins, so ClearQueue drops only those
        // still waiting.
        downloadableQueue.pop_front();
        co_await DownloadPreview(item);
    }
}

Engine::Task<> SimpleDownloader::DownloadPreview(std::shared_ptr<Struct::XmlItem> item) {
    auto* store = Engine::ContentStore::Current();
    if (!store) {
        Engine::Log::Error("SimpleDownloader: no content store");
        item->isDownloading = false;
        co_return;
    }
    auto download = store->Download(Pathes::GetPreviewAddressablePath(item->categoryId, item->itemName));
    co_await download;
    // The outcome is read before Release gives the operation up.
    bool ok = download.Succeeded();
    download.Release();
    if (ok) {
        item->wasDownloaded = true;
        onItemDownloaded.Invoke(*item);
    } else {
        item->isDownloading = false;
    }
}

}  // namespace Vellumink::Remote
