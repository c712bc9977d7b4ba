/*
 * Flips one palette entry's dark-number flag through the manager handed over in Set; until Set
 * supplies one, a click does nothing.
 */
#include "src/preprocessing/ChangePaletteColorManager.h"

#include "engine/core/Log.h"
#include "src/preprocessing/NumbersSwapManager.h"
#include "src/preprocessing/PreprocessingManager.h"

namespace Vellumink::Preprocessing {

void ChangePaletteColorManager::Set(const std::string& collectionName, const std::string& assetName,
                                    PreprocessingManager* manager) {
    _collectionName = collectionName;
    _assetName = assetName;
    _manager = manager;
}

void ChangePaletteColorManager::OnChangeColorButtonClick() {
    auto* manager = _manager.Get();
    if (!manager)
        return;
    // Refresh below rebuilds the view from the files, so unsaved number edits must reach them
    // first; this happens even when the typed text is then rejected.
    if (auto saved = manager->SaveNumbers(); !saved)
        Engine::Log::Error("Preprocessing - numbers not saved: {}", saved.error);
    int id = -1;
    if (!ParsePaletteNumber(idTmp, id)) {
        Engine::Log::Warning("Dark number - '{}' is not a whole number", idTmp);
        return;
    }
    ColorsInfo colors = manager->ReadInfoFile();
    // With 12 colours, 1 to 12 pass and 12 becomes index 11; 0 or 13 ends here without a log line.
    if (id < 1 || id > static_cast<int>(colors.colors.size()))
        return;
    auto& entry = colors.colors[static_cast<std::size_t>(id - 1)];
    entry.isBlack = !entry.isBlack;
    if (auto written = manager->WriteInfoFile(colors); !written) {
        Engine::Log::Error("Dark number - {}", written.error);
        return;
    }
    manager->Refresh();
}

}  // namespace Vellumink::Preprocessing
