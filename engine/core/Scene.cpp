/*
 * Looks up and creates the root objects of a scene.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace Engine {

// Deeper objects are not searched; among equal names the first root wins.
SceneObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& r : _roots) {
        if (r->Name() == name)
            return r.get();
    }
    return nullptr;
}

SceneObject& Scene::CreateObject(std::string name) {
    auto object = std::make_unique<SceneObject>(_world, std::move(name));
    // The constructor receives only the world, so the scene is set here.
    object->_scene = this;
    SceneObject& ref = *object;
    _roots.push_back(std::move(object));
    return ref;
}

}  // namespace Engine
