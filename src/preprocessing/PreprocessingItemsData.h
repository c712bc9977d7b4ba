#pragma once
// PreprocessingItemsData: the catalogue file the preprocessing tool saves pictures into — a
// data document (XML) or a collections file (JSON) — read when the component starts and
// written whole, atomically, at every save. One per process (Instance); a second instance
// destroys its own object. A file that exists but cannot be read is never overwritten: the
// tool refuses to save into it rather than replace a catalogue with one picture.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/storage/Result.h"
#include "src/struct/Item.h"
#include "src/struct/Items.h"

namespace Vellumink::Preprocessing {

class PreprocessingManager;

enum class ItemsDataType : std::int32_t { Collections = 0, Categories = 1 };

class PreprocessingItemsData : public Engine::Component {
public:
    ItemsDataType itemsDataType = ItemsDataType::Categories;
    // The file is named after its kind inside pathToItemsFolder ("my_data.xml", "collections.json").
    bool useAutoNaming = false;
    std::string pathToItemsFile;  // without its extension
    std::string pathToItemsFolder;
    Engine::Ref<PreprocessingManager> manager;
    std::string pathToItemsWithExtension;  // derived when the catalogue is read
    std::string pathToPreview;             // the folder the store's preview keys lie under
    std::shared_ptr<Struct::Items> itemsData;

    static PreprocessingItemsData* Instance();
    // ".xml" for a data document, ".json" for a collections file.
    std::string extension() const;

    void Awake() override;
    void Start() override {
        if (!itemsData)
            LoadItems();
    }
    void OnDestroy() override;

    // Reads the catalogue file (an empty catalogue when there is none).
    void LoadItems();
    // The catalogue's entry of a picture; a bare entry with only the name when there is none.
    std::shared_ptr<Struct::Item> FindItem(std::int32_t collectionId, const std::string& itemName) const;
    // Puts the entry into the catalogue and writes the whole file.
    [[nodiscard]] Engine::Status SaveItem(const Struct::LibraryItem& item);

private:
    Engine::Status SaveIntoCategories(const Struct::LibraryItem& item);
    Engine::Status SaveIntoCollections(const Struct::LibraryItem& item);
    Engine::Status Write(const std::string& text);

    std::string _readError;  // the file exists but could not be read
};

}  // namespace Vellumink::Preprocessing
