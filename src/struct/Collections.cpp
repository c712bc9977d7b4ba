/*
 * Reads and writes the collection catalogue as JSON and answers questions about it. Completion
 * joins two sources: the picture lists held here and the finished records that the Items base
 * counts in the saved data.
 */
#include "src/struct/Collections.h"

#include <algorithm>

#include "engine/storage/JsonRecord.h"
#include "src/base/HtmlColor.h"

namespace Vellumink::Struct {

// The text is looked at only when the cache is empty; a later call with another text still gets
// the first colour. The white fallback is cached too.
Engine::Color32 CachedColor::Get(const std::string& text) const {
    if (!_value)
        _value = Utils::ParseHtmlColor32(text, Engine::Color32{255, 255, 255, 255});
    return *_value;
}

Engine::Result<std::shared_ptr<Collections>> Collections::FromText(std::string_view text,
                                                                   std::string_view origin) {
    auto root = std::make_shared<Collections>();
    Engine::Status st = Engine::Json::FromText(text, *root, origin);
    if (!st)
        return Engine::Result<std::shared_ptr<Collections>>::Fail(st.error);
    // FindItem dereferences entries without a check, and IsComplete compares against the list
    // size, so nulls must go before the root is handed out.
    for (auto& c : root->collections) {
        c.items.erase(std::remove(c.items.begin(), c.items.end(), nullptr), c.items.end());
    }
    return Engine::Result<std::shared_ptr<Collections>>::Ok(std::move(root));
}

std::string Collections::ToText() const {
    return Engine::Json::ToText(*this);
}

const Collection* Collections::GetCollectionById(std::int32_t collectionId) const {
    for (const auto& c : collections) {
        if (c.collectionId == collectionId)
            return &c;
    }
    return nullptr;
}

// The finished count must equal the list size: 11 finished of 12 is not complete, 12 of 12 is. An
// empty collection counts as complete, since 0 equals 0.
bool Collections::IsComplete(std::int32_t collectionId) const {
    const Collection* c = GetCollectionById(collectionId);
    if (!c)
        return false;
    return GetCompletedItemsCount(collectionId) == static_cast<int>(c->items.size());
}

int Collections::GetCompletedCollectionsCount() const {
    return static_cast<int>(std::count_if(collections.begin(), collections.end(),
                                          [&](const Collection& c) { return IsComplete(c.collectionId); }));
}

std::string Collections::GetCollectionName(std::int32_t collectionId) const {
    const Collection* c = GetCollectionById(collectionId);
    return c ? c->collectionName : std::string();
}

std::shared_ptr<Item> Collections::FindItem(std::int32_t collectionId, const std::string& itemName) const {
    if (const Collection* c = GetCollectionById(collectionId)) {
        for (const auto& i : c->items) {
            if (i->itemName == itemName)
                return i;
        }
    }
    return Item::Uncatalogued(itemName);
}

}  // namespace Vellumink::Struct
