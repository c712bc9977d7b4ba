/*
 * Builds the catalogue in two steps and then answers lookups on it. BuildFromTags must run first:
 * it admits the categories and indexes them by title, and FillFromData needs that index to file
 * each picture under the categories its tags name. Pictures are held by shared pointer, so the
 * full list and the category lists refer to the same objects. The lookups are linear scans and
 * take the first match.
 */
#include "src/struct/Categories.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vellumink::Struct {

// The clock is read once, so both comparisons judge the same instant.
bool Category::isEventHappening() const {
    Utils::DateTime now = Utils::DateTime::Now();
    return now >= startDate && now < endDate;
}

// The event window is tested only here, so an event that starts or ends later changes nothing
// until a new root is built. structureTags still keeps the tags of categories that were not
// admitted.
std::shared_ptr<Categories> Categories::BuildFromTags(Tags::Tags tags) {
    auto root = std::make_shared<Categories>();
    root->structureTags = std::move(tags);
    Engine::Log::Info("Deserialized Tags count = {}", root->structureTags.tag.size());
    // Advances only for admitted categories, so tabId equals the index in categories: with three
    // tags of which the second is an event already over, the tabs are 0 and 1.
    std::int32_t counter = 0;
    for (const auto& tag : root->structureTags.tag) {
        auto c = std::make_shared<Category>();
        c->tabId = counter;
        c->categoryId = tag.categoryId;
        c->categoryTitle = tag.title;
        c->main = tag.isMain;
        c->isEvent = tag.isEvent;
        if (c->isEvent) {
            auto start = Utils::DateTime::Parse(tag.startDate);
            auto end = Utils::DateTime::Parse(tag.endDate);
            if (!start || !end) {
                Engine::Log::Warning(
                    "Tags: event category '{}' has dates that do not parse ('{}', '{}'); not shown",
                    tag.title, tag.startDate, tag.endDate);
                continue;
            }
            c->startDate = *start;
            c->endDate = *end;
            if (!c->isEventHappening())
                continue;
        }
        // A repeated title still gets its own tab, but no index entry, so FillFromData puts its
        // pictures into the first category of that title.
        if (root->CategoriesDictionary.count(c->categoryTitle) != 0) {
            Engine::Log::Warning("Tags: category title '{}' appears again; the first one keeps the title",
                                 c->categoryTitle);
        } else {
            root->CategoriesDictionary.emplace(c->categoryTitle, counter);
            root->_byTitle.emplace(c->categoryTitle, c);
        }
        c->isMyGallery = c->categoryTitle == "my";
        root->categories.push_back(std::move(c));
        ++counter;
    }
    return root;
}

// Appends to allItems and to the category lists without clearing them, so it is meant to run once
// per root.
void Categories::FillFromData(Data::Data data) {
    structure = std::move(data);
    Engine::Log::Info("Deserialized Items count = {}", structure.items.size());
    // Per category, its pictures with their sort key (the order of the picture's first tag
    // naming the category).
    std::unordered_map<Category*, std::vector<std::pair<std::int32_t, std::shared_ptr<XmlItem>>>> lists;
    allItems.reserve(allItems.size() + structure.items.size());
    for (const auto& item : structure.items) {
        allItems.push_back(item);
        for (const auto& tag : item->tags.tag) {
            // A tag that names no admitted category is passed over; the picture stays in allItems
            // all the same.
            auto it = _byTitle.find(tag.name);
            if (it == _byTitle.end())
                continue;
            std::int32_t order = tag.order;
            // The search always succeeds, at the latest on the tag itself. With tags ("Birds", 5)
            // and ("Birds", 2), both entries get the key 5.
            for (const auto& first : item->tags.tag) {
                if (first.name == tag.name) {
                    order = first.order;
                    break;
                }
            }
            lists[it->second.get()].emplace_back(order, item);
        }
    }
    for (auto& c : categories) {
        auto it = lists.find(c.get());
        if (it == lists.end())
            continue;
        auto& list = it->second;
        // Stability keeps document order among equal keys: keys 2, 1, 2 become 1, then the first
        // 2, then the second 2.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [order, item] : list)
            c->items.push_back(std::move(item));
    }
}

std::shared_ptr<Category> Categories::GetCategoryById(std::int32_t categoryId) const {
    for (const auto& c : categories) {
        if (c->categoryId == categoryId)
            return c;
    }
    return nullptr;
}

// Counts by the picture's own categoryId, not by its tags, so the result can differ from the
// length of a category's items list.
int Categories::GetCountItems(std::int32_t categoryId, ItemType type) const {
    return static_cast<int>(std::count_if(allItems.begin(), allItems.end(), [&](const auto& i) {
        return i->categoryId == categoryId && i->type() == type;
    }));
}

std::string Categories::GetCollectionName(std::int32_t collectionId) const {
    auto c = GetCategoryById(collectionId);
    return c ? c->categoryTitle : std::string();
}

// Never returns null. The fallback is a new object on each call, so flags set on it are not seen
// by later callers.
std::shared_ptr<Item> Categories::FindItem(std::int32_t collectionId, const std::string& itemName) const {
    for (const auto& i : allItems) {
        if (i->categoryId == collectionId && i->itemName == itemName)
            return i;
    }
    return Item::Uncatalogued(itemName);
}

// Takes the first Coins picture in document order, and gives null when there is none.
std::shared_ptr<Item> Categories::GetLastWeeklyPic() const {
    for (const auto& i : structure.items) {
        if (i->type() == ItemType::Coins)
            return FindItem(i->categoryId, i->itemName);
    }
    return nullptr;
}

}  // namespace Vellumink::Struct
