#pragma once
// CellsBuilder: the picture cells of a category page, made from the catalogue and the
// user's saved data, and the pictures whose previews arrive later in the run merged into
// pages already built.

#include <vector>

#include "src/menu/CategoryModel.h"
#include "src/struct/Categories.h"

namespace Vellumink::Menu::CellsBuilder {

// The user's gallery: one cell per coloured picture, the most recently coloured first.
// Any other category: its pictures in category order whose preview is on the device, the
// special ones only while their event runs; sets each listed picture's `enabled` flag.
std::vector<ImageCellModel> BuildCells(const Struct::Categories& root, const Struct::Category& category,
                                       std::int32_t tabId);

// Special pictures are listed only while the event category of their collection runs.
bool PassesSpecialRule(const Struct::Categories& root, const Struct::XmlItem& item);

// Adds the pictures whose previews were downloaded since their pages were built: at the top
// of each built page, or on the app's first run before its last online cell. Returns whether
// any page received pictures.
bool InsertDownloadedItems(Struct::Categories& root, std::vector<CategoryModel>& models, bool notFirstLaunch);

}  // namespace Vellumink::Menu::CellsBuilder
