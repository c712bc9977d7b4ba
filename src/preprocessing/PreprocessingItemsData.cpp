/*
 * Loads a catalogue in one of two formats into a shared in-memory tree, and saves a picture by
 * changing that tree and writing the whole of it back. LoadItems settles the path and either fills
 * the tree or records why the file could not be read. SaveItem consults that record first, then
 * branches by format; both branches merge the picture into its old entry, if it has one, and end
 * in Write. Loading must come before saving, because the save branches work on the loaded tree.
 */
#include "src/preprocessing/PreprocessingItemsData.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/Categories.h"
#include "src/struct/Collections.h"

namespace Vellumink::Preprocessing {

namespace {

Engine::Ref<PreprocessingItemsData> TheInstance;

std::string FirstUpper(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

PreprocessingItemsData* PreprocessingItemsData::Instance() {
    return TheInstance.Get();
}

std::string PreprocessingItemsData::extension() const {
    return itemsDataType == ItemsDataType::Categories ? ".xml" : ".json";
}

void PreprocessingItemsData::Awake() {
    // The first live instance keeps the place. A later one returns before registering, so the
    // shared reference never points at an object that is about to be destroyed.
    if (TheInstance && TheInstance.Get() != this) {
        GetSceneObject().GetWorld().Destroy(GetSceneObject());
        return;
    }
    TheInstance.Reset(this);
}

void PreprocessingItemsData::OnDestroy() {
    // A duplicate being destroyed is not the registered instance and must leave the reference
    // alone.
    if (TheInstance.Get() == this)
        TheInstance.Reset();
}

void PreprocessingItemsData::LoadItems() {
    // Each load starts without an error, so loading again after the file has been repaired makes
    // saving possible again.
    _readError.clear();
    if (useAutoNaming) {
        if (!Engine::Files::CreateFolder(pathToItemsFolder))
            Engine::Log::Error("Items data - {}: cannot create the folder", pathToItemsFolder);
        const char* name = itemsDataType == ItemsDataType::Categories ? "my_data" : "collections";
        pathToItemsWithExtension = (std::filesystem::path(pathToItemsFolder) / name).string() + extension();
    } else {
        const auto slash = pathToItemsFile.rfind('/');
        // A slash at position 0 is the root itself and leaves no folder name to create.
        if (slash != std::string::npos && slash > 0 &&
            !Engine::Files::CreateFolder(pathToItemsFile.substr(0, slash)))
            Engine::Log::Error("Items data - {}: cannot create the folder", pathToItemsFile.substr(0, slash));
        // An empty setting stays empty instead of becoming a bare ".xml"; SaveItem relies on this
        // to tell that no file is set.
        pathToItemsWithExtension = pathToItemsFile.empty() ? std::string() : pathToItemsFile + extension();
    }
    const bool exists = !pathToItemsWithExtension.empty() && Engine::Files::Exists(pathToItemsWithExtension);
    std::string text;
    if (exists) {
        auto read = Engine::Files::ReadText(pathToItemsWithExtension);
        if (read)
            text = std::move(read.value);
        else
            _readError = read.error;
    }

    // In both formats a missing file gives an empty catalogue without an error, so the first save
    // creates the file. A failed read also gives an empty catalogue, but with _readError set,
    // which blocks saving.
    if (itemsDataType == ItemsDataType::Categories) {
        auto root = std::make_shared<Struct::Categories>();
        if (exists && _readError.empty()) {
            auto data = Struct::ReadDataDocument(text, pathToItemsWithExtension);
            if (data) {
                root->structure = std::move(data.value);
                root->allItems = root->structure.items;
            } else {
                _readError = data.error;
            }
        }
        itemsData = root;
    } else {
        std::shared_ptr<Struct::Collections> root;
        if (exists && _readError.empty()) {
            auto parsed = Struct::Collections::FromText(text, pathToItemsWithExtension);
            if (parsed)
                root = std::move(parsed.value);
            else if (!Engine::Strings::Trim(text).empty())
                _readError = parsed.error;
        }
        itemsData = root ? root : std::make_shared<Struct::Collections>();
    }
    if (!_readError.empty())
        Engine::Log::Error("Items data - {}; nothing will be saved into it", _readError);
}

std::shared_ptr<Struct::Item> PreprocessingItemsData::FindItem(std::int32_t collectionId,
                                                               const std::string& itemName) const {
    // Before the catalogue is loaded, the caller still gets an entry it can read, holding just the
    // name.
    if (!itemsData)
        return std::make_shared<Struct::Item>(itemName);
    return itemsData->FindItem(collectionId, itemName);
}

Engine::Status PreprocessingItemsData::SaveItem(const Struct::LibraryItem& item) {
    if (!_readError.empty())
        return Engine::Status::Fail("Items data - not saved: " + _readError);
    if (pathToItemsWithExtension.empty())
        return Engine::Status::Fail("Items data - not saved: no catalogue file is set");
    return itemsDataType == ItemsDataType::Categories ? SaveIntoCategories(item) : SaveIntoCollections(item);
}

Engine::Status PreprocessingItemsData::SaveIntoCategories(const Struct::LibraryItem& item) {
    // The cast gives null when nothing is loaded, or when itemsDataType, a public field, was
    // changed after the load and no longer matches the tree.
    auto root = std::dynamic_pointer_cast<Struct::Categories>(itemsData);
    if (!root) {
        Engine::Log::Error("ItemsData is not Categories");
        return Engine::Status::Fail("ItemsData is not Categories");
    }
    auto& pictures = root->structure.items;
    auto entry = std::make_shared<Struct::XmlItem>(item.itemName);
    entry->typeStr = "Free";
    // Name and category must both match, so pictures of the same name in two categories keep
    // separate entries.
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) {
        return p && p->itemName == item.itemName && p->categoryId == item.collectionId;
    });
    if (found != pictures.end()) {
        // What the tool does not edit stays: the type, price, flags and tags of a published picture.
        *entry = **found;
        pictures.erase(found);
    } else {
        entry->tags.tag = {{"all", 0}, {item.collectionName, 0}};
    }
    entry->categoryId = item.collectionId;
    entry->offset = item.offset;
    entry->backIsImage = item.backIsImage;
    entry->backColorStr = item.backColorStr;
    entry->rasterBack = item.rasterBack;
    entry->rasterFront = item.rasterFront;
    // A saved picture moves to the front of the list, whether it is new or was already there.
    pictures.insert(pictures.begin(), entry);
    // The tree holds the pictures in two lists, which have to stay in step as they do after
    // loading.
    root->allItems = pictures;
    return Write(Struct::WriteDataDocument(root->structure));
}

// Unlike the categories branch, this one keeps an existing picture at its place in the list and
// adds a new one at the end. A collection the file does not have yet is created under its name
// with a capital first letter.
Engine::Status PreprocessingItemsData::SaveIntoCollections(const Struct::LibraryItem& item) {
    auto root = std::dynamic_pointer_cast<Struct::Collections>(itemsData);
    if (!root) {
        Engine::Log::Error("ItemsData is not Collections");
        return Engine::Status::Fail("ItemsData is not Collections");
    }
    auto collection =
        std::find_if(root->collections.begin(), root->collections.end(),
                     [&](const Struct::Collection& c) { return c.collectionId == item.collectionId; });
    if (collection == root->collections.end()) {
        root->collections.emplace_back(item.collectionId, FirstUpper(item.collectionName));
        // emplace_back may move the vector's elements, so the iterator is taken afresh.
        collection = root->collections.end() - 1;
    }
    auto& pictures = collection->items;
    // The name alone decides here, because the search stays inside one collection.
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const auto& p) { return p && p->itemName == item.itemName; });
    auto entry = std::make_shared<Struct::Item>(item.itemName);
    if (found != pictures.end())
        *entry = **found;  // the type, price and flags stay
    entry->itemName = item.itemName;
    entry->categoryId = item.categoryId;
    entry->backColorStr = item.backColorStr;
    entry->offset = item.offset;
    entry->backIsImage = item.backIsImage;
    if (found != pictures.end())
        *found = entry;
    else
        pictures.push_back(entry);
    return Write(root->ToText());
}

Engine::Status PreprocessingItemsData::Write(const std::string& text) {
    auto written = Engine::Files::WriteText(pathToItemsWithExtension, text);
    if (!written)
        Engine::Log::Error("Items data - {}", written.error);
    return written;
}

}  // namespace Vellumink::Preprocessing
