/*
 * Decides, from the size still to be downloaded, whether a picture's action can run or the
 * download dialog has to appear. The size query is asynchronous, so the outcome arrives in its
 * completion callback.
 */
#include "src/remote/ContentStoreUtils.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"

namespace Vellumink::Remote {

namespace {
void ShowDialog(const std::string& key, long long size, DownloadDialogState state) {
    if (ContentStoreUtils::showDownloadDialog) {
        ContentStoreUtils::showDownloadDialog(key, size, state);
    } else {
        Engine::Log::Warning("ContentStoreUtils: no download dialog for \"{}\"", key);
    }
}
}  // namespace

void ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded(const std::string& path,
                                                               std::function<void()> action) {
    auto* store = Engine::ContentStore::Current();
    if (!store) {
        Engine::Log::Error("ContentStoreUtils: no content store");
        ShowDialog(path, 0, DownloadDialogState::NotLoaded);
        return;
    }
    // The callback can run after this function has returned, so it captures its own copies of the
    // path and the action.
    store->GetDownloadSize(path).OnCompleted(
        [path, action](const Engine::AsyncOperation<std::int64_t>& size) {
            if (!size.Succeeded()) {
                ShowDialog(path, 0, DownloadDialogState::NotLoaded);
            } else if (size.Result() <= 0) {
                // An empty action is allowed; calling an empty std::function would throw.
                if (action)
                    action();
            } else {
                ShowDialog(path, size.Result(), DownloadDialogState::ReadyToDownload);
            }
        });
}

}  // namespace Vellumink::Remote
