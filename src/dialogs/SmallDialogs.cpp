/*
 * Does each dialog's own work first and then lets DialogManager::ShowDialog do the showing. The
 * save dialog starts from transparent textures, replaces them with the PNG snapshots that exist
 * and decode, and gives them to its previews. The update dialog lets only its first call through
 * to the base.
 */
#include "src/dialogs/SmallDialogs.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Browser.h"
#include "src/configs/GameConfig.h"
#include "src/remote/Pathes.h"
#include "src/services/AnalyticsManager.h"

namespace Vellumink::Dialogs {

namespace {

// 2 x 2 pixels of 4 bytes make 16 zero bytes, so alpha is zero as well and the texture draws
// nothing.
std::shared_ptr<Engine::Texture2D> BlankTexture() {
    std::vector<std::uint8_t> clear(2 * 2 * 4, 0);
    return Engine::Texture2D::FromPixelsTopDown(2, 2, clear);
}

// Replaces the texture's pixels with the PNG's when the file exists and decodes.
void LoadSnapshot(const std::filesystem::path& path, std::shared_ptr<Engine::Texture2D>& texture) {
    std::error_code ec;
    // With the error code, a file system error counts as a missing file instead of throwing.
    if (path.empty() || !std::filesystem::exists(path, ec))
        return;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto load = Engine::Texture2D::FromPng(bytes, path.string());
    if (!load) {
        Engine::Log::Warning("Save progress - snapshot \"{}\" is not readable: {}", path.string(),
                             load.error);
        return;
    }
    texture = load.texture;
}

}  // namespace

void RestartDialog::ShowDialog() {
    if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogOnRestartClick();
    PlayClick();
    DialogManager::ShowDialog();
}

void SaveProgressDialog::ShowDialog() {
    if (!_byNumbersTexture)
        _byNumbersTexture = BlankTexture();
    if (!_freeModeTexture)
        _freeModeTexture = BlankTexture();
    LoadSnapshot(Remote::Pathes::GetPathToCurrentPreviewByNumbers(), _byNumbersTexture);
    LoadSnapshot(Remote::Pathes::GetPathToCurrentPreviewFreeMode(), _freeModeTexture);
    if (byNumbersPreview)
        byNumbersPreview->texture = _byNumbersTexture;
    if (freeModePreview)
        freeModePreview->texture = _freeModeTexture;
    DialogManager::ShowDialog();
}

void UpdateAvailableDialog::ShowDialog() {
    if (wasShowed)
        return;
    // Nothing here clears the flag, so later calls return at once even after the dialog was
    // closed.
    wasShowed = true;
    DialogManager::ShowDialog();
}

void UpdateAvailableDialog::GoToMarket() {
    PlayClick();
    // Without an active config no page opens, but the dialog still closes.
    if (const auto* config = Configs::GameConfig::Active())
        Engine::Browser::Current().OpenUrl(config->appData.GetAppMarketUrl());
    CloseDialog();
}

}  // namespace Vellumink::Dialogs
