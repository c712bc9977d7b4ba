#pragma once
// Builds the promo block into its area of the menu: the background with its decoration, the
// snapping page strip and the page templates (phone and wide-tablet forms).

#include "engine/ui/RectTransform.h"

namespace Vellumink::Menu {

class CategoriesGridAdapter;
class PurchasePictureForCoinsDialog;
class TabsManager;

void BuildPromoBlock(Engine::RectTransform& area, CategoriesGridAdapter& pages, TabsManager& tabs,
                     PurchasePictureForCoinsDialog* coinDialog);

}  // namespace Vellumink::Menu
