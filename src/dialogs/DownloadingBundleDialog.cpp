/*
 * Tracks one content download behind a progress bar. DownloadAsset starts it and keeps the handle,
 * Update polls that handle, and OnFinished leads to the success action or to the not-loaded stage,
 * whose retry button calls DownloadAsset again. ShowDialog only resets the view, so the caller
 * starts the download separately and after showing; a failure that comes at once would otherwise
 * have its stage hidden again.
 */
#include "src/dialogs/DownloadingBundleDialog.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Vellumink::Dialogs {

void DownloadingBundleDialog::ResetBar() {
    SetProgress(0);
}

void DownloadingBundleDialog::SetProgress(float fraction) {
    if (progressImage)
        progressImage->fillAmount = fraction;
    if (progressIcon)
        progressIcon->fillAmount = fraction;
    // Rounds down, so 0.999 shows 99%; the small addend keeps a product such as 28.99999 from
    // showing 28% instead of 29%.
    if (progressText)
        progressText->text = fmt::format("{}%", static_cast<int>(std::floor(fraction * 100.0f + 1e-4f)));
}

void DownloadingBundleDialog::ShowDialog() {
    ResetBar();
    if (notLoadedStage) {
        notLoadedStage->alpha = 0;
        notLoadedStage->interactable = false;
        notLoadedStage->blocksRaycasts = false;
    }
    if (retryButton)
        retryButton->onClick.Clear();
    DialogManager::ShowDialog();
}

void DownloadingBundleDialog::DownloadAsset(const std::string& path) {
    _path = path;
    auto* store = Engine::ContentStore::Current();
    if (!store) {
        Engine::Log::Error("Download - no content store for \"{}\"", path);
        ShowNotLoadedStage(path);
        return;
    }
    _download = store->Download(path);
    if (!_download.Valid()) {
        ShowNotLoadedStage(path);
        return;
    }
    // A download that is over already (the content was on the device) ends at once.
    if (_download.IsDone())
        OnFinished();
}

void DownloadingBundleDialog::Update() {
    if (!_download.Valid())
        return;
    if (!_download.IsDone()) {
        // A total of 0 counts as no progress, which avoids dividing by zero.
        std::uint64_t total = _download.BytesTotal();
        float fraction =
            total > 0
                ? static_cast<float>(static_cast<double>(_download.BytesDone()) / static_cast<double>(total))
                : 0.0f;
        // All bytes received is not yet done: 100% is left to OnFinished, which sets it only on
        // success.
        if (fraction < 1.0f)
            SetProgress(fraction);
        return;
    }
    OnFinished();
}

void DownloadingBundleDialog::OnFinished() {
    // The member handle is released before the callback runs, so Update no longer polls it and the
    // finish is handled once.
    Engine::ContentDownload done = _download;
    _download.Release();
    if (done.Succeeded()) {
        SetProgress(1.0f);
        if (onSuccessDownloaded)
            onSuccessDownloaded();
        CloseDialogInstantly();
        return;
    }
    Engine::Log::Warning("Download - \"{}\" failed: {}", _path, done.Error());
    ShowNotLoadedStage(_path);
}

void DownloadingBundleDialog::ShowNotLoadedStage(const std::string& path) {
    _path = path;
    if (!notLoadedStage)
        return;
    notLoadedStage->alpha = 1;
    notLoadedStage->interactable = true;
    notLoadedStage->blocksRaycasts = true;
    if (retryButton) {
        // Each failure replaces the listener, so one click starts one download however many
        // attempts failed.
        retryButton->onClick.Clear();
        Engine::Ref<DownloadingBundleDialog> self(this);
        retryButton->onClick.Add([self, path] {
            if (!self)
                return;
            // Hidden before the new attempt, because DownloadAsset can fail at once and show the
            // stage again.
            if (self->notLoadedStage) {
                self->notLoadedStage->alpha = 0;
                self->notLoadedStage->interactable = false;
                self->notLoadedStage->blocksRaycasts = false;
            }
            self->PlayClick();
            self->ResetBar();
            self->DownloadAsset(path);
        });
    }
}

void DownloadingBundleDialog::GoToColoring() {
    if (onSuccessDownloaded)
        onSuccessDownloaded();
    CloseDialogInstantly();
}

}  // namespace Vellumink::Dialogs
