#pragma once
// The models of the menu's two lists: CategoryModel (one category page of the outer list)
// and ImageCellModel (one picture cell of a page's grid).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/struct/Categories.h"
#include "src/struct/ItemType.h"

namespace Vellumink::Menu {

struct ImageCellModel {
    std::int32_t picId = 0;  // position in the category's list when it was built
    std::string picName;
    std::int32_t categoryId = 0;  // the picture's collection id
    std::string tabName;
    std::int32_t price = 0;  // 0 once unlocked
    std::string picUrl;      // content key of the store's preview
    std::int32_t progress = 0;
    bool isOnline = false;
    bool hasFreeMode = false;
    bool isNew = false;
    bool isUnlocked = false;
    bool isSpecial = false;
    bool isFeatured = false;
    Struct::ItemType picType = Struct::ItemType::Free;
    std::shared_ptr<Struct::XmlItem> xmlItem;  // none for the user's gallery
    std::int32_t tabId = 0;
    bool isImportEntry = false;  // the gallery's "Import a picture" cell, not a picture
};

struct CategoryModel {
    std::shared_ptr<Struct::Category> categoryData;
    std::optional<std::vector<ImageCellModel>> items;  // none until the page is first built
    std::int32_t categoryId = 0;                       // the page's index in the outer list
    std::string title;
    double normalizedScrollPos = 1;  // the grid's position while the page is off screen
    bool needShowRefreshButton = false;
    bool needShowLoadingCircle = true;
};

}  // namespace Vellumink::Menu
