#pragma once
// The app shell's scenes: the start scene ("StartScene": the data controller with the
// catalogue loader, the probe and the preview updater, the back key, safe-area and
// resolution detection, and the shared UI — transition cover and splash) and the menu
// scene ("MenuScene").

#include <string>

#include "engine/core/World.h"
#include "src/core/ContentServerConfig.h"

namespace Vellumink::App {

constexpr const char* StartSceneName = "StartScene";

// Registers the start scene, and the menu unless a menu scene is registered.
void RegisterShellScenes(Engine::World& world, const Core::ContentServerConfig& server);

}  // namespace Vellumink::App
