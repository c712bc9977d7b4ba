#pragma once
// Categories: the app's catalogue root, built from the tags document (the admitted
// categories) and filled from the data document (every picture, and each category's list
// in its sort order). Entries are shared, never copied.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/struct/CatalogueDocuments.h"
#include "src/struct/Items.h"
#include "src/base/DateTime.h"

namespace Vellumink::Struct {

struct Category {
    std::int32_t categoryId = 0;
    std::string categoryTitle;
    std::int32_t tabId = 0;
    bool main = false;
    bool isMyGallery = false;
    bool isRecommendTag = false;
    bool isEvent = false;
    Utils::DateTime startDate;
    Utils::DateTime endDate;
    std::vector<std::shared_ptr<XmlItem>> items;

    // Now is at or after the start and before the end.
    bool isEventHappening() const;
};

class Categories : public Items {
public:
    std::vector<std::shared_ptr<Category>> categories;
    std::vector<std::shared_ptr<XmlItem>> allItems;
    std::map<std::string, std::int32_t> CategoriesDictionary;
    Data::Data structure;
    Tags::Tags structureTags;

    // The tags step: a new root with the admitted categories. An event category whose dates
    // do not parse is treated as not happening, with a warning naming it.
    static std::shared_ptr<Categories> BuildFromTags(Tags::Tags tags);
    // The data step, on the root the tags step built.
    void FillFromData(Data::Data data);

    std::shared_ptr<Category> GetCategoryById(std::int32_t categoryId) const;
    int GetCountItems(std::int32_t categoryId, ItemType type) const;

    int GetCompletedCollectionsCount() const override { return 0; }
    std::string GetCollectionName(std::int32_t collectionId) const override;
    std::shared_ptr<Item> FindItem(std::int32_t collectionId, const std::string& itemName) const override;
    std::shared_ptr<Item> GetLastWeeklyPic() const override;

private:
    std::unordered_map<std::string, std::shared_ptr<Category>> _byTitle;  // first category of each title
};

}  // namespace Vellumink::Struct
