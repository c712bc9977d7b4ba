/*
 * Looks the name up in the current world; with no world the answer is false.
 */
#include "src/common/SceneNames.h"

#include "engine/core/World.h"

namespace Vellumink::Common {

bool IsSceneLoaded(const std::string& name) {
    return Engine::World::HasCurrent() && Engine::World::Current().GetScene(name) != nullptr;
}

}  // namespace Vellumink::Common
