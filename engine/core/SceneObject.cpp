/*
 * Implements the object tree: activity, lookup by path, moving between parents and sibling order.
 * Each object is owned by one unique_ptr, in its parent's _children or, for a root, in its scene's
 * _roots. Moves transfer that pointer between lists, and changes that affect activity or parentage
 * are passed to World through RefreshSubtree.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Cleared first so that every Ref to this object already reads empty while the destructors of
    // its children and components run.
    ClearToken();
    // Children and components go before the object's own storage.
    _children.clear();
    _components.clear();
}

void SceneObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& c : _children)
        c->SetLayerRecursively(layer);
}

// One inactive ancestor is enough to make the whole branch below it inactive.
bool SceneObject::ActiveInScene() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_active)
            return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_active == active)
        return;
    _active = active;
    // The whole subtree is refreshed because the descendants' ActiveInScene depends on this flag.
    _world.RefreshSubtree(*this);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return _world.CreateObject(std::move(name), this);
}

// Walks one level per name: "Panel/Icon" first looks for a direct child "Panel", then for "Icon"
// under it. An empty path gives this object, the first of several equal names wins, and inactive
// children are found too.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : current->_children) {
            if (c->_name == part) {
                next = c.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    // Walking up from the new parent also catches parent == this. A cycle would leave the branch
    // owned by itself and make upward walks endless.
    for (SceneObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) {
            Log::Error("SetParent: '{}' cannot become a child of its own descendant '{}'", _name,
                       parent->_name);
            return;
        }
    }
    // Must be read before the links change, while the old parent still defines it.
    Mat4 world = _transform.LocalToWorld();
    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    assert(it != from.end());
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    _parent = parent;
    if (parent) {
        _scene = parent->_scene;
        parent->_children.push_back(std::move(self));
    } else {
        _scene->_roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        // With unrotated, unscaled parents, an object at world x = 4 put under a parent at x = 10
        // gets local x = -6. Only the translation is written back; local rotation and scale stay
        // as they were.
        Mat4 local = parent ? glm::inverse(parent->_transform.LocalToWorld()) * world : world;
        _transform._localPosition = Vec3(local[3]);
    }
    // MarkDirty returns at once on a dirty transform, so the flag is cleared to make sure the walk
    // reaches the children.
    _transform._dirty = false;
    _transform.MarkDirty();
    // Children keep their scene pointer in step with the root.
    std::function<void(SceneObject&)> setScene = [&](SceneObject& o) {
        o._scene = _scene;
        for (auto& c : o._children)
            setScene(*c);
    };
    setScene(*this);
    _world.RefreshSubtree(*this);
}

int SceneObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int current = SiblingIndex();
    // The list holds at least this object, so the upper bound is 0 or more.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == index)
        return;
    auto self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    // index is the final position: moving A to 2 in A, B, C, D leaves B, C, D after the erase,
    // then gives B, C, A, D.
    list.insert(list.begin() + index, std::move(self));
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._owner = this;
    _components.push_back(std::move(component));
    // Comes last so that World sees a component that has its owner and can be found by
    // GetComponent.
    _world.OnComponentAdded(c);
    return c;
}

}  // namespace Engine
