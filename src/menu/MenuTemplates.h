#pragma once
// The menu scene's templates: a picture cell, a category page with its nested grid, a tab.
// Each builds its object's children and components; the lists instantiate them.

#include "engine/core/SceneObject.h"

namespace Vellumink::Menu::MenuTemplates {

// A square picture card: "Mask/Preview", "Mask/OverlayImage", "ProgressBar" with
// "ProgressBarText" and "ProgressFilled", and the marks "NewIcon", "SpecialIcon",
// "BrushIcon", "FeaturedIcon"; the card is the cell's button.
void BuildImageCell(Engine::SceneObject& root);
// A page: "CategoryGrid" (the nested grid of cells) with "RefreshButton" and "LoadingCircle".
void BuildCategoryPage(Engine::SceneObject& root, int columns);
// A tab of the strip: its caption in "Title".
void BuildTab(Engine::SceneObject& root);

// Grid layout, in UI units.
inline constexpr float GridSidePadding = 56;
inline constexpr float GridSpacing = 36;

}  // namespace Vellumink::Menu::MenuTemplates
