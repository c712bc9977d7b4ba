#pragma once
// Item: one picture of the catalogue; XmlItem: as the data document delivers it (flags and
// tag list); LibraryItem: as the preprocessing tool edits it. Entries are shared by
// reference (std::shared_ptr) between the catalogue, its categories and the session state,
// so run-time flags set on one are seen everywhere.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/JsonRecord.h"
#include "src/struct/ItemType.h"

namespace Vellumink::Struct {

class Item {
public:
    std::string itemName;
    std::int32_t categoryId = 0;
    std::string typeStr;
    std::int32_t price = 0;
    bool isOnline = false;
    float offset = 0.0f;
    bool backIsImage = false;
    bool rasterBack = false;
    bool rasterFront = false;
    std::string backColorStr;
    // Run time only: never read from or written to the catalogue.
    bool enabled = false;
    bool isDownloading = false;
    bool wasDownloaded = false;

    Item() = default;
    explicit Item(std::string name) : itemName(std::move(name)) {}
    // A picture the catalogue does not list (the user's own): a white page behind it.
    static std::shared_ptr<Item> Uncatalogued(std::string name) {
        auto item = std::make_shared<Item>(std::move(name));
        item->backColorStr = "#FFFFFF";
        return item;
    }
    virtual ~Item() = default;
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;

    ItemType type() const { return ParseItemType(typeStr); }
    Engine::Color32 backColor() const { return ParseHtmlToColor32(backColorStr); }
    // HTML colour, opaque black when the text does not parse.
    static Engine::Color32 ParseHtmlToColor32(const std::string& htmlStr);

    static constexpr auto JsonFields() {
        return std::make_tuple(
            VK_JSON_FIELD(Item, itemName), VK_JSON_FIELD(Item, categoryId), VK_JSON_FIELD(Item, typeStr),
            VK_JSON_FIELD(Item, price), VK_JSON_FIELD(Item, isOnline), VK_JSON_FIELD(Item, offset),
            VK_JSON_FIELD(Item, backIsImage), VK_JSON_FIELD(Item, rasterBack),
            VK_JSON_FIELD(Item, rasterFront), VK_JSON_FIELD(Item, backColorStr), VK_JSON_FIELD(Item, enabled),
            VK_JSON_FIELD(Item, isDownloading), VK_JSON_FIELD(Item, wasDownloaded));
    }
};

namespace Data {

// A picture's place in one category: the category's title and the sort key inside it.
struct Tag {
    std::string name;
    std::int32_t order = 0;
    Tag() = default;
    Tag(std::string categoryName, std::int32_t orderId) : name(std::move(categoryName)), order(orderId) {}
};

// The picture's tag list (element "tags" inside "picture").
struct Tags {
    std::vector<Tag> tag;
};

}  // namespace Data

class XmlItem : public Item {
public:
    bool isNew = false;
    bool isSpecial = false;
    Data::Tags tags;

    using Item::Item;
};

class LibraryItem : public Item {
public:
    std::int32_t collectionId = 0;
    std::string collectionName;  // lower case

    using Item::Item;
};

}  // namespace Vellumink::Struct
