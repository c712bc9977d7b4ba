/*
 * Owns its root objects, and through them whole object trees, so destroying a Scene deletes them.
 */
#pragma once
// Scene: a named set of root objects, made by a registered builder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name) : _world(world), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    // index must be in 0..RootCount() - 1; it is not checked.
    SceneObject& Root(int index) const { return *_roots[static_cast<std::size_t>(index)]; }
    SceneObject* FindRoot(const std::string& name) const;
    SceneObject& CreateObject(std::string name);

private:
    friend class World;
    // SceneObject moves itself in and out of _roots when its parent changes.
    friend class SceneObject;
    World& _world;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode { Single, Additive };

}  // namespace Engine
