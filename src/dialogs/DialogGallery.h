#pragma once
// DialogGallery: development scenes that show one dialog each over a sample page, so its look
// can be checked at any screen size (--scene dialog-NAME; DialogGalleryNames lists them).

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace Vellumink::Dialogs {

constexpr const char* DialogGalleryPrefix = "dialog-";

std::vector<std::string> DialogGalleryNames();
void RegisterDialogGallery(Engine::World& world);

}  // namespace Vellumink::Dialogs
