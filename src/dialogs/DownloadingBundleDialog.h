#pragma once
// DownloadingBundleDialog: downloads a picture's content with a progress bar, then runs the
// caller's success action (opening the picture). A failed or cut-short download shows the
// not-loaded stage with a retry; the content store keeps nothing of a failed download.

#include <functional>
#include <string>

#include "engine/content/ContentDownload.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "src/dialogs/DialogManager.h"

namespace Vellumink::Dialogs {

class DownloadingBundleDialog : public DialogManager {
public:
    Engine::Ref<Engine::CanvasGroup> notLoadedStage;
    Engine::Ref<Engine::Button> retryButton;
    // Set by the caller; kept until a caller replaces it.
    std::function<void()> onSuccessDownloaded;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Image> progressIcon;
    Engine::Ref<Engine::Text> progressText;
    // The not-loaded stage's message (the store's error is logged, not shown).
    Engine::Ref<Engine::Text> errorText;

    void ShowDialog() override;
    void DownloadAsset(const std::string& path);
    void ShowNotLoadedStage(const std::string& path);
    void GoToColoring();

    void Update() override;
    bool IsDownloading() const { return _download.Valid() && !_download.IsDone(); }

private:
    void ResetBar();
    void SetProgress(float fraction);
    void OnFinished();

    Engine::ContentDownload _download;
    std::string _path;
};

}  // namespace Vellumink::Dialogs
