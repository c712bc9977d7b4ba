/*
 * Both functions have empty bodies, so calling them does nothing.
 */
#include "src/menu/MenuSounds.h"

namespace Vellumink::Menu::MenuSounds {

void Click() {}
void CoinsSubtract() {}

}  // namespace Vellumink::Menu::MenuSounds
