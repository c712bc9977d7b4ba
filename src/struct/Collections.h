/*
 * Defines records that mirror the nesting of the JSON file, from Collections through Collection to
 * CollectionInfo and its parts. Each record names its stored members in JsonFields. Colours are
 * stored as text and turned into Color32 on first request, through a CachedColor kept beside the
 * text. Collections ties the records to the Items interface, so finding a picture and counting
 * completed collections work on the list held here.
 */
#pragma once
// Collections: the second catalogue root — pictures grouped into numbered collections with
// display information, kept as one JSON file (the preprocessing tool's catalogue form).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Result.h"
#include "src/struct/Items.h"

namespace Vellumink::Struct {

// The numbers are written out so that adding or moving a name does not shift the others.
enum class CollectionType : std::int32_t { Regular = 0, Other = 1, Temporary = 2 };

// A colour text with its parsed colour kept after first use.
class CachedColor {
public:
    // Const, yet it fills the cache on first use, so a first call from several threads at once
    // needs outside locking.
    Engine::Color32 Get(const std::string& text) const;
    // Call this after the colour text changes; otherwise Get keeps answering with the colour of
    // the old text.
    void Reset() { _value.reset(); }

private:
    // Empty means not parsed yet, which keeps that state apart from a text that gave white.
    mutable std::optional<Engine::Color32> _value;
};

// Fill in the colour texts before asking for a colour, because a getter keeps its first result.
// The dates are carried as plain text and are not parsed here.
struct TemporaryCollectionInfo {
    std::string initiateDate;
    std::string expirationDate;
    std::string leftSubstrateStr;
    std::string rightSubstrateStr;
    std::string leftFrameStr;
    std::string rightFrameStr;
    std::string leftTextStr;
    std::string rightTextStr;

    // Each getter needs a cache of its own: the cache does not remember which text it was filled
    // from, so sharing one would return the wrong side's colour.
    Engine::Color32 LeftSubstrateColor() const { return _leftSubstrate.Get(leftSubstrateStr); }
    Engine::Color32 RightSubstrateColor() const { return _rightSubstrate.Get(rightSubstrateStr); }
    Engine::Color32 LeftFrameColor() const { return _leftFrame.Get(leftFrameStr); }
    Engine::Color32 RightFrameColor() const { return _rightFrame.Get(rightFrameStr); }
    Engine::Color32 LeftTextColor() const { return _leftText.Get(leftTextStr); }
    Engine::Color32 RightTextColor() const { return _rightText.Get(rightTextStr); }

    // Lists the members that take part in the JSON form. The caches are left out because they can
    // be rebuilt from the texts.
    static constexpr auto JsonFields() {
        using T = TemporaryCollectionInfo;
        return std::make_tuple(VK_JSON_FIELD(T, initiateDate), VK_JSON_FIELD(T, expirationDate),
                               VK_JSON_FIELD(T, leftSubstrateStr), VK_JSON_FIELD(T, rightSubstrateStr),
                               VK_JSON_FIELD(T, leftFrameStr), VK_JSON_FIELD(T, rightFrameStr),
                               VK_JSON_FIELD(T, leftTextStr), VK_JSON_FIELD(T, rightTextStr));
    }

private:
    // Copying the struct copies filled caches along with the texts they came from.
    CachedColor _leftSubstrate, _rightSubstrate, _leftFrame, _rightFrame, _leftText, _rightText;
};

struct LocalizedName {
    std::string ruName;
    std::string enName;
    std::string esName;
    std::string ptName;

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(LocalizedName, ruName), VK_JSON_FIELD(LocalizedName, enName),
                               VK_JSON_FIELD(LocalizedName, esName), VK_JSON_FIELD(LocalizedName, ptName));
    }
};

// tempInfo is held by value, so it exists for every type, with empty texts unless they are filled.
// Code that uses it should look at type first.
struct CollectionInfo {
    CollectionType type = CollectionType::Regular;
    TemporaryCollectionInfo tempInfo;
    std::string leftColorStr;
    std::string rightColorStr;
    LocalizedName localizedNames;

    // The left text gives the start colour and the right text the end colour, each white when its
    // text does not parse.
    Engine::Color32 FromColor() const { return _from.Get(leftColorStr); }
    Engine::Color32 ToColor() const { return _to.Get(rightColorStr); }

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(CollectionInfo, type), VK_JSON_FIELD(CollectionInfo, tempInfo),
                               VK_JSON_FIELD(CollectionInfo, leftColorStr),
                               VK_JSON_FIELD(CollectionInfo, rightColorStr),
                               VK_JSON_FIELD(CollectionInfo, localizedNames));
    }

private:
    CachedColor _from, _to;
};

// The pictures are shared pointers, so a copy of a collection refers to the same Item objects.
// collectionId is the key that joins a collection to its records in the saved data.
struct Collection {
    std::int32_t collectionId = 0;
    std::string collectionName;
    CollectionInfo info;
    std::vector<std::shared_ptr<Item>> items;

    Collection() = default;
    // Leaves the name empty and info at its defaults; the list is taken by value and moved in.
    Collection(std::int32_t id, std::vector<std::shared_ptr<Item>> list)
        : collectionId(id), items(std::move(list)) {}
    Collection(std::int32_t id, std::string name) : collectionId(id), collectionName(std::move(name)) {}

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(Collection, collectionId),
                               VK_JSON_FIELD(Collection, collectionName), VK_JSON_FIELD(Collection, info),
                               VK_JSON_FIELD(Collection, items));
    }
};

// Ids are expected to be unique: lookups stop at the first collection with a given id.
class Collections : public Items {
public:
    std::int32_t apiVersion = 0;
    std::vector<Collection> collections;

    // Only these two members form the file. Player progress belongs to the Items base and is saved
    // separately.
    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(Collections, apiVersion),
                               VK_JSON_FIELD(Collections, collections));
    }

    // A copy has its own collection list but shares the pictures. Declaring the copy operations
    // also suppresses the implicit moves, so std::move on a Collections object copies it.
    Collections() = default;
    Collections(const Collections&) = default;
    Collections& operator=(const Collections&) = default;

    // The file form. Pictures whose entry is null are left out.
    static Engine::Result<std::shared_ptr<Collections>> FromText(std::string_view text,
                                                                 std::string_view origin);
    std::string ToText() const;

    // Points into collections, so the result is valid only until that vector changes; null for an
    // unknown id.
    const Collection* GetCollectionById(std::int32_t collectionId) const;
    bool IsComplete(std::int32_t collectionId) const;

    int GetCompletedCollectionsCount() const override;
    // Empty text for an id that no collection has.
    std::string GetCollectionName(std::int32_t collectionId) const override;
    // Never null: a picture that is not in the collection comes back as a new uncatalogued Item.
    std::shared_ptr<Item> FindItem(std::int32_t collectionId, const std::string& itemName) const override;
    std::shared_ptr<Item> GetLastWeeklyPic() const override { return nullptr; }
};

}  // namespace Vellumink::Struct
