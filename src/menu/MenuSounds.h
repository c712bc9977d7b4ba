#pragma once
// MenuSounds: the menu's sounds, played through the app's sound manager when it has one.

namespace Vellumink::Menu::MenuSounds {

void Click();
void CoinsSubtract();

}  // namespace Vellumink::Menu::MenuSounds
