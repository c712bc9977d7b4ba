#pragma once
// Builds the profile panel (hidden until opened) and its avatar selector over the menu.

#include "engine/ui/RectTransform.h"

namespace Vellumink::Menu {

class ProfileManager;

ProfileManager* BuildProfile(Engine::RectTransform& parent);

}  // namespace Vellumink::Menu
