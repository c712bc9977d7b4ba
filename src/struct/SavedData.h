#pragma once
// The user's per-picture record, kept as one JSON file ("cdata.cd" in the data folder):
// which pictures were touched, how far each mode got, which were finished or unlocked.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/RescueCopy.h"
#include "src/struct/ItemType.h"

namespace Vellumink::Struct {

// Identity of a picture in the saved data; equal when collection id and exact name are.
struct ItemToSave {
    std::int32_t collectionId = 0;
    std::string itemName;
    ItemType itemType = ItemType::Free;

    bool SameItem(std::int32_t id, const std::string& name) const {
        return collectionId == id && itemName == name;
    }
    friend bool operator==(const ItemToSave& a, const ItemToSave& b) {
        return a.SameItem(b.collectionId, b.itemName);
    }

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(ItemToSave, collectionId), VK_JSON_FIELD(ItemToSave, itemName),
                               VK_JSON_FIELD(ItemToSave, itemType));
    }
};

struct ColoredItem : ItemToSave {
    std::int32_t byNumbersProgress = 0;
    std::int32_t freeModeProgress = 0;
    ColoringMode lastColoringMode = ColoringMode::None;
    bool wasFinished = false;
    bool wasInfoShowed = false;
    bool hasFreeMode = false;

    static constexpr auto JsonFields() {
        return std::tuple_cat(
            ItemToSave::JsonFields(),
            std::make_tuple(
                VK_JSON_FIELD(ColoredItem, byNumbersProgress), VK_JSON_FIELD(ColoredItem, freeModeProgress),
                VK_JSON_FIELD(ColoredItem, lastColoringMode), VK_JSON_FIELD(ColoredItem, wasFinished),
                VK_JSON_FIELD(ColoredItem, wasInfoShowed), VK_JSON_FIELD(ColoredItem, hasFreeMode)));
    }
};

class SavedData {
public:
    static constexpr const char* FileName = "cdata.cd";
    static constexpr const char* UnreadableSuffix = Engine::RescueCopy::Suffix;

    // Most recently changed last.
    std::vector<ColoredItem> coloredItems;
    // One entry per unlock; repeats stay.
    std::vector<ItemToSave> unlockedItems;
    std::string lastReceivedDate;

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(SavedData, coloredItems),
                               VK_JSON_FIELD(SavedData, unlockedItems),
                               VK_JSON_FIELD(SavedData, lastReceivedDate));
    }

    ColoredItem* GetColoredItem(std::int32_t collectionId, const std::string& itemName);
    const ColoredItem* GetColoredItem(std::int32_t collectionId, const std::string& itemName) const;
    std::vector<ColoredItem> GetFinishedItems() const;
    int GetCountFinishedItems(std::int32_t collectionId, ItemType type) const;
    bool HasColoredItem(std::int32_t collectionId, const std::string& itemName, ItemType type) const;
    void RemoveColoredItem(std::int32_t collectionId, const std::string& itemName);
    // Moves the record to the end of the list (appends it when it is not there).
    void MoveItemToTopOfList(const ColoredItem& record);

    // The file's path: the data folder joined with FileName.
    static std::filesystem::path DefaultPath();
    // Loads the file. No file: a new empty record (nothing written). A file that cannot be
    // read whole is copied beside itself (FileName + UnreadableSuffix, replaced each time)
    // with a warning, so nothing the user had is destroyed by the next write; what could be
    // read is kept, and a text that is not a JSON object gives an empty record. While that
    // copy cannot be written, Save leaves the damaged file as it is.
    static std::shared_ptr<SavedData> Load(const std::filesystem::path& path);
    // The whole record, one line, written atomically.
    bool Save(const std::filesystem::path& path);

private:
    Engine::RescueCopy _rescue;
};

}  // namespace Vellumink::Struct
