/*
 * Holds one node of the scene tree: it owns its children and components through unique_ptr and
 * points back to its parent and scene without owning them. Components are added through
 * AddComponent and looked up by type with dynamic_cast, on the object itself, down its subtree or
 * up its chain of parents. World, Scene and Transform are friends because they keep the links and
 * flags in step from outside. The lookups return plain pointers, so code that keeps one beyond the
 * object's life should hold a Ref.
 */
#pragma once
// SceneObject: a named node of a scene with a Transform, children and components.
// Objects are created through World::CreateObject or SceneObject::CreateChild and destroyed
// with World::Destroy; destruction is carried out at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class Component;
class Scene;
class World;

class SceneObject : public EngineObject {
public:
    SceneObject(World& world, std::string name);
    // Its body has to stand where Component is a complete type, because deleting _components needs
    // the full definition and this header only declares the class.
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // Rendering layer (0..31), for camera culling masks. A child takes its parent's layer
    // when it is created.
    int Layer() const { return _layer; }
    // Changes this object alone; children that exist already keep the layer they were created
    // with.
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _active; }
    bool ActiveInScene() const;
    void SetActive(bool active);
    bool IsDestroyRequested() const { return _destroyRequested; }

    Scene* GetScene() const { return _scene; }
    World& GetWorld() const { return _world; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // The index is not checked and must lie in 0..ChildCount() - 1.
    SceneObject& Child(int index) const { return *_children[static_cast<std::size_t>(index)]; }
    SceneObject& CreateChild(std::string name);
    SceneObject* FindChild(std::string_view path) const;
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T>
    T& AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Scene;
    friend class Transform;

    Component& AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    World& _world;
    std::string _name;
    Transform _transform{*this};
    int _layer = 0;
    bool _active = true;
    // Set by World::Destroy on the whole subtree at once, while the object itself lives on until
    // the request is carried out.
    bool _destroyRequested = false;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    // Members are destroyed in reverse order, so the components go first, then the children, and
    // the transform outlives both.
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T& SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // The cast relies on AttachComponent handing back the same component it was given.
    return static_cast<T&>(AttachComponent(std::make_unique<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    // The first match in list order wins. dynamic_cast also accepts classes derived from T, and T
    // may be an interface that the component implements.
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInScene())
        return nullptr;
    // Depth first: the object itself, then each child's whole branch before the next child.
    if (auto* t = GetComponent<T>())
        return t;
    for (const auto& child : _children) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Tested again at each level, so a hidden child cuts off its branch while its siblings are
    // still searched.
    if (!includeInactive && !ActiveInScene())
        return;
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    for (const auto& child : _children)
        child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    // Starts at the object itself and, unlike the searches downwards, takes no notice of active
    // state.
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (auto* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

}  // namespace Engine
