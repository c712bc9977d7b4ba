#pragma once
// Builds the coin dialog (inactive until shown) over the menu.

#include "engine/ui/RectTransform.h"

namespace Vellumink::Menu {

class PurchasePictureForCoinsDialog;

PurchasePictureForCoinsDialog* BuildCoinDialog(Engine::RectTransform& parent);

}  // namespace Vellumink::Menu
