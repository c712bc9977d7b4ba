#pragma once
// The menu scene ("MenuScene"): the top bar with the coins and the profile button, the
// promo block, and the sheet with the tab strip over the category pages; the profile
// panel and the coin dialog above them.

#include "engine/core/World.h"

namespace Vellumink::Menu {

inline constexpr const char* MenuSceneName = "MenuScene";

void BuildMenuScene(Engine::Scene& scene);
void RegisterMenuScene(Engine::World& world);

// Cells across a grid row for the current screen: 3 on a wide tablet, else 2.
int GridColumns();

}  // namespace Vellumink::Menu
