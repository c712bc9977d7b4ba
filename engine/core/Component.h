#pragma once
// Component: behaviour attached to a SceneObject. The engine calls, in this order:
//   Awake      once, when the component first exists on an object that is active in the scene
//              (for objects built by a scene builder or a prefab: after the whole build);
//   OnEnable   after Awake, and each time the component becomes enabled and active again;
//   Start      once, before the component's first Update, in the next frame's start phase;
//   Update     every frame while enabled and active;
//   LateUpdate every frame after the coroutines and tweens;
//   OnApplicationPause(bool), OnApplicationFocus(bool) when the platform says so;
//   OnDisable  when disabled, deactivated, or before destruction;
//   OnDestroy  once, when destruction is carried out at the end of the frame (only if Awake ran).
// Deactivating an object ends the sequences (coroutines) of its components; disabling a
// component does not.

#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

class Component : public EngineObject {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T& AddComponent();

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the scene.
    bool IsActiveAndEnabled() const;

    CoroutineId StartCoroutine(Task<> sequence);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();
    bool IsCoroutineRunning(CoroutineId id) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class SceneObject;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    std::size_t _registryIndex = 0;
};

}  // namespace Engine

#include "engine/core/SceneObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

template <class T>
T& Component::AddComponent() {
    return _owner->AddComponent<T>();
}

}  // namespace Engine
