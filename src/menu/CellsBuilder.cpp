/*
 * Turns catalogue categories and saved data into cell models. BuildCells makes a whole page,
 * reading the saved coloured pictures for the gallery and the category's items otherwise;
 * InsertDownloadedItems later merges new arrivals into built pages. The two are tied by each
 * item's enabled flag: BuildCells sets it on what it lists, and the merge takes downloaded items
 * where it is still clear. Both apply PassesSpecialRule.
 */
#include "src/menu/CellsBuilder.h"

#include <algorithm>

#include "src/remote/Pathes.h"

namespace Vellumink::Menu::CellsBuilder {

using Struct::ItemType;

namespace {

// Fills the fields both catalogue paths share. Price, type, progress, new mark and xmlItem stay at
// their defaults until the caller sets them.
ImageCellModel CellFor(const Struct::XmlItem& item, const Struct::Category& category, std::int32_t tabId) {
    ImageCellModel cell;
    cell.picName = item.itemName;
    cell.categoryId = item.categoryId;
    cell.picUrl = Remote::Pathes::GetPreviewAddressablePath(item.categoryId, item.itemName);
    cell.isOnline = item.isOnline;
    cell.isSpecial = item.isSpecial;
    cell.isFeatured = item.rasterBack;
    cell.tabName = category.categoryTitle;
    cell.tabId = tabId;
    return cell;
}

std::vector<ImageCellModel> GalleryCells(const Struct::Categories& root, const Struct::Category& category,
                                         std::int32_t tabId) {
    std::vector<ImageCellModel> cells;
    const auto& saved = root.SavedData();
    // Without saved data the page is empty, with no import entry either.
    if (!saved)
        return cells;
    const auto& colored = saved->coloredItems;
    cells.reserve(colored.size() + 1);
    // The way to add the user's own picture comes first.
    ImageCellModel entry;
    entry.isImportEntry = true;
    entry.tabName = category.categoryTitle;
    entry.tabId = tabId;
    cells.push_back(std::move(entry));
    // Walked backwards, so the last saved entry comes first. These cells keep picId 0, price 0 and
    // no xmlItem, so code that handles a gallery cell must not count on a catalogue item.
    for (auto it = colored.rbegin(); it != colored.rend(); ++it) {
        ImageCellModel cell;
        cell.picName = it->itemName;
        cell.categoryId = it->collectionId;
        cell.picUrl = Remote::Pathes::GetPreviewAddressablePath(it->collectionId, it->itemName);
        cell.progress = it->byNumbersProgress;
        cell.hasFreeMode = it->hasFreeMode;
        cell.tabName = category.categoryTitle;
        cell.tabId = tabId;
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

// Looks up the event by the item's own collection id, not by the category that lists it. The first
// event category with that id decides; with none, the special item is hidden.
bool PassesSpecialRule(const Struct::Categories& root, const Struct::XmlItem& item) {
    if (!item.isSpecial)
        return true;
    for (const auto& c : root.categories) {
        if (c->isEvent && c->categoryId == item.categoryId)
            return c->isEventHappening();
    }
    return false;
}

std::vector<ImageCellModel> BuildCells(const Struct::Categories& root, const Struct::Category& category,
                                       std::int32_t tabId) {
    if (category.isMyGallery)
        return GalleryCells(root, category, tabId);
    std::vector<ImageCellModel> cells;
    cells.reserve(category.items.size());
    const auto& saved = root.SavedData();
    std::int32_t count = 0;
    for (const auto& item : category.items) {
        if (!item->enabled && !item->wasDownloaded)
            continue;  // its preview is not on the device
        if (!PassesSpecialRule(root, *item))
            continue;
        // Marks the picture as listed, which keeps InsertDownloadedItems from adding it a second
        // time. The category is const, but its items are held by pointer and can be changed.
        item->enabled = true;
        const Struct::ColoredItem* colored =
            saved ? saved->GetColoredItem(item->categoryId, item->itemName) : nullptr;
        bool unlocked = root.HasUnlockedItem(item->categoryId, item->itemName, item->type());
        ImageCellModel cell = CellFor(*item, category, tabId);
        // Counts listed cells, so skipped items leave no gap: if the second of three is skipped,
        // the third gets 1.
        cell.picId = count++;
        // An unlocked picture is shown as free whatever the catalogue says: a price of 50 becomes
        // 0 and the type becomes Free.
        cell.price = unlocked ? 0 : item->price;
        cell.picType = unlocked ? ItemType::Free : item->type();
        cell.progress = colored ? colored->byNumbersProgress : 0;
        cell.hasFreeMode = colored && colored->hasFreeMode;
        cell.isUnlocked = unlocked;
        // The new mark goes once the picture has a saved entry, even one with progress 0.
        cell.isNew = item->isNew && !colored;
        cell.xmlItem = item;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Works by index: models[i] must be the page of root.categories[i].
bool InsertDownloadedItems(Struct::Categories& root, std::vector<CategoryModel>& models,
                           bool notFirstLaunch) {
    bool any = false;
    for (std::size_t i = 0; i < root.categories.size(); ++i) {
        const auto& category = *root.categories[i];
        std::vector<ImageCellModel> batch;
        for (const auto& item : category.items) {
            if (item->enabled || !item->wasDownloaded || !PassesSpecialRule(root, *item))
                continue;
            ImageCellModel cell = CellFor(*item, category, category.tabId);
            cell.picId = static_cast<std::int32_t>(batch.size());
            cell.price = item->price;
            cell.picType = item->type();
            cell.isOnline = true;
            cell.isNew = item->isNew;
            cell.xmlItem = item;
            batch.push_back(std::move(cell));
        }
        if (batch.empty())
            continue;
        // Set before the page is looked at, so arrivals for a page not yet built also count in the
        // result.
        any = true;
        if (i >= models.size() || !models[i].items)
            continue;  // the page picks them up when it is first built
        auto& model = models[i];
        auto& items = *model.items;
        model.needShowLoadingCircle = false;
        model.needShowRefreshButton = false;
        std::size_t at = 0;
        if (!notFirstLaunch) {
            // Searches from the end for the last online cell. With online flags no, yes, yes, no
            // the batch goes in at index 2, between the two online cells. With no online cell it
            // goes to the top. The test comes before the decrement, so an empty page ends the loop
            // at once.
            for (std::size_t k = items.size(); k-- > 0;) {
                if (items[k].isOnline) {
                    at = k;
                    break;
                }
            }
        }
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), batch.begin(), batch.end());
    }
    // The flags are set after the whole scan. Set inside it, they would hide an item listed by two
    // categories from the second one.
    if (any) {
        for (const auto& category : root.categories) {
            if (category->isMyGallery)
                continue;
            for (const auto& item : category->items) {
                if (item->wasDownloaded)
                    item->enabled = true;
            }
        }
    }
    // Runs even when nothing arrived, so the refresh button request is cleared on each page.
    for (auto& model : models)
        model.needShowRefreshButton = false;
    return any;
}

}  // namespace Vellumink::Menu::CellsBuilder
