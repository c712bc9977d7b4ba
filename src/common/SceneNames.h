#pragma once
// Scene names the shell components test for, and whether a scene is loaded now.

#include <string>

namespace Vellumink::Common {

// The coloring scene's name as the engine knows it (a launch straight into it skips the
// splash and the cover).
inline constexpr const char* ColoringSceneName = "ColoringScene";

bool IsSceneLoaded(const std::string& name);

}  // namespace Vellumink::Common
