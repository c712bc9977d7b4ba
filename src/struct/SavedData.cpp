/*
 * Reads and writes the user's picture record without losing text that could not be parsed. Load
 * hands back a record whatever it meets, and a text with unreadable parts goes to a rescue copy.
 * Save settles that copy before it replaces the file. The list operations identify a picture by
 * collection id and exact name, and moving a record to the end keeps the latest change last.
 */
#include "src/struct/SavedData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace Vellumink::Struct {

// The pointer goes into the vector, so adding or erasing a record can leave it dangling.
ColoredItem* SavedData::GetColoredItem(std::int32_t collectionId, const std::string& itemName) {
    for (auto& r : coloredItems) {
        if (r.SameItem(collectionId, itemName))
            return &r;
    }
    return nullptr;
}

const ColoredItem* SavedData::GetColoredItem(std::int32_t collectionId, const std::string& itemName) const {
    return const_cast<SavedData*>(this)->GetColoredItem(collectionId, itemName);
}

std::vector<ColoredItem> SavedData::GetFinishedItems() const {
    std::vector<ColoredItem> out;
    for (const auto& r : coloredItems) {
        if (r.wasFinished)
            out.push_back(r);
    }
    return out;
}

int SavedData::GetCountFinishedItems(std::int32_t collectionId, ItemType type) const {
    return static_cast<int>(
        std::count_if(coloredItems.begin(), coloredItems.end(), [&](const ColoredItem& r) {
            // The type compared is the one stored in the record, not the catalogue's.
            return r.collectionId == collectionId && r.itemType == type && r.wasFinished;
        }));
}

bool SavedData::HasColoredItem(std::int32_t collectionId, const std::string& itemName, ItemType) const {
    return GetColoredItem(collectionId, itemName) != nullptr;
}

void SavedData::RemoveColoredItem(std::int32_t collectionId, const std::string& itemName) {
    auto it = std::find_if(coloredItems.begin(), coloredItems.end(),
                           [&](const ColoredItem& r) { return r.SameItem(collectionId, itemName); });
    if (it != coloredItems.end())
        coloredItems.erase(it);
}

void SavedData::MoveItemToTopOfList(const ColoredItem& record) {
    ColoredItem copy = record;  // the argument may live inside the list
    // Erasing before appending avoids a second entry: with a, b, c held, moving b gives a, c, b.
    RemoveColoredItem(copy.collectionId, copy.itemName);
    coloredItems.push_back(std::move(copy));
}

std::filesystem::path SavedData::DefaultPath() {
    return Engine::DataFolder::Path(FileName);
}

std::shared_ptr<SavedData> SavedData::Load(const std::filesystem::path& path) {
    auto data = std::make_shared<SavedData>();
    if (!Engine::Files::Exists(path))
        return data;
    auto text = Engine::Files::ReadText(path);
    if (!text) {
        Engine::Log::Warning("Saved data: {}; starting empty", text.error);
        return data;
    }
    int problems = 0;
    // A failed status means the text as a whole was not usable, while a good status with problems
    // above 0 means single values were unreadable and the rest is in data.
    Engine::Status st = Engine::Json::FromText(text.value, *data, path.string(), &problems);
    if (st && problems == 0)
        return data;

    // The text can be moved now because parsing is done. The rescue object travels with the
    // record, so a copy that fails here can be tried again in Save.
    data->_rescue = Engine::RescueCopy(path, std::move(text.value));
    const std::string copy = data->_rescue.CopyPath().filename().string();
    if (Engine::Status kept = data->_rescue.Keep(); !kept) {
        Engine::Log::Error(
            "Saved data: {} cannot be read ({}) and no copy of it could be kept ({}); it is "
            "left as it is until one can be",
            path.string(), st ? std::to_string(problems) + " unreadable values" : st.error, kept.error);
    } else if (!st) {
        Engine::Log::Warning("Saved data: {}; kept it as {} and started empty", st.error, copy);
    } else {
        Engine::Log::Warning("Saved data: {} had {} unreadable values; kept it as {} and read the rest",
                             path.string(), problems, copy);
    }
    return data;
}

bool SavedData::Save(const std::filesystem::path& path) {
    // While the copy is outstanding, the file on disk may be the last place holding the unreadable
    // text, so a failed Keep returns false before SaveFile can overwrite it.
    if (_rescue.Pending()) {
        if (Engine::Status kept = _rescue.Keep(); !kept) {
            Engine::Log::Error("Saved data: {} is not replaced until its unreadable text can be kept ({})",
                               path.string(), kept.error);
            return false;
        }
        Engine::Log::Warning("Saved data: kept the unreadable {} as {}", path.filename().string(),
                             _rescue.CopyPath().filename().string());
    }
    return static_cast<bool>(Engine::Json::SaveFile(path, *this));
}

}  // namespace Vellumink::Struct
