#pragma once
// Scenes for development runs (--scene): "picture" shows one shipped picture, centred,
// with its source colours (--picture ID/NAME, default 0/1_color).

#include <string>

#include "engine/core/World.h"

namespace Vellumink::App {

constexpr const char* PictureSceneName = "picture";
constexpr const char* DefaultPicture = "0/1_color";

// The content file of a picture id: <assets>/content/ID/NAME.asset.
std::string PictureAssetPath(const std::string& pictureId);

void RegisterDevelopmentScenes(Engine::World& world, const std::string& pictureId);

}  // namespace Vellumink::App
