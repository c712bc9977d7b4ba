#pragma once
// ContentStoreUtils: the check that precedes opening a picture. Asks the content store for the
// download size of the picture's key: 0 or less runs the action (it is on the device), more
// opens the download dialog ready to download, a failed query opens it in its not-loaded
// state. The download dialog plugs in through showDownloadDialog.

#include <functional>
#include <string>

namespace Vellumink::Remote {

enum class DownloadDialogState { ReadyToDownload, NotLoaded };

class ContentStoreUtils {
public:
    // The download dialog: the key, its size in bytes (0 when unknown) and its state.
    static inline std::function<void(const std::string& key, long long size, DownloadDialogState state)>
        showDownloadDialog;

    static void DownloadAssetOrDoActionIfAlreadyLoaded(const std::string& path, std::function<void()> action);
};

}  // namespace Vellumink::Remote
