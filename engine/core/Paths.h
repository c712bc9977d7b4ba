#pragma once
// Where the app's shipped assets are: $VELLUMINK_ASSETS, else an `assets` folder (one with
// shaders) beside the executable or up to two folders above it (the build tree's layout).

#include <filesystem>

namespace Engine {

std::filesystem::path AssetsFolder();
// Tests and tools may point the engine elsewhere; an empty path restores the default.
void SetAssetsFolder(const std::filesystem::path& folder);

}  // namespace Engine
