/*
 * Maps a picture to its files in the data folder and moves progress records between disk and
 * memory. Both path methods go through PictureFile, which refuses unsafe names, so Load, Save and
 * Delete do nothing for such a name.
 */
#include "src/coloring/ByNumbersProgressFile.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "src/base/SafeName.h"

namespace Vellumink::Coloring {

namespace fs = std::filesystem;

namespace {
std::optional<fs::path> PictureFile(int collectionId, const std::string& itemName, const char* suffix) {
    if (!Utils::IsSafePathName(itemName)) {
        Engine::Log::Error("Progress file - refused picture name '{}'", itemName);
        return std::nullopt;
    }
    // Collection 7 with the name "cat" gives 7/cat.txt in the data folder, or 7/cat_free.txt for
    // the free mode.
    return Engine::DataFolder::Path(std::to_string(collectionId)) / (itemName + suffix);
}
}  // namespace

std::optional<fs::path> ByNumbersProgressFile::Path(int collectionId, const std::string& itemName) {
    return PictureFile(collectionId, itemName, ".txt");
}

std::optional<fs::path> ByNumbersProgressFile::FreeModePath(int collectionId, const std::string& itemName) {
    return PictureFile(collectionId, itemName, "_free.txt");
}

std::optional<ByNumbersPreservationData> ByNumbersProgressFile::Load(int collectionId,
                                                                     const std::string& itemName) {
    auto path = Path(collectionId, itemName);
    if (!path || !Engine::Files::Exists(*path))
        return std::nullopt;
    auto text = Engine::Files::ReadText(*path);
    if (!text) {
        Engine::Log::Warning("Load progress - {}", text.error);
        return std::nullopt;
    }
    // The path is passed as the origin, so logged field problems name the file they came from.
    auto record = ParseByNumbersPreservationData(text.value, path->string());
    if (!record) {
        Engine::Log::Warning("Load progress - {}", record.error);
        return std::nullopt;
    }
    // The test is for equality, so records of version 1, 3 or -1 are all ignored. The file itself
    // stays until a later Save replaces it or Delete removes it.
    if (record.value.apiVersion != CurrentApiLevel) {
        Engine::Log::Info("Load progress - {}: format version {} ignored", path->string(),
                          record.value.apiVersion);
        return std::nullopt;
    }
    return std::move(record.value);
}

bool ByNumbersProgressFile::Save(int collectionId, const std::string& itemName,
                                 const ByNumbersPreservationData& record) {
    auto path = Path(collectionId, itemName);
    if (!path)
        return false;
    // The collection folder may not exist before the first save, and the write needs it.
    if (!Engine::Files::CreateFolder(path->parent_path())) {
        Engine::Log::Error("Save progress - cannot create {}", path->parent_path().string());
        return false;
    }
    return static_cast<bool>(Engine::Files::WriteText(*path, record.ToJson()));
}

void ByNumbersProgressFile::Delete(int collectionId, const std::string& itemName) {
    // A missing file is not an error here, so a picture without progress can be reset as well.
    if (auto path = Path(collectionId, itemName); path && Engine::Files::Exists(*path)) {
        Engine::Files::Delete(*path);
    }
}

}  // namespace Vellumink::Coloring
