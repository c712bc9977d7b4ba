#pragma once
// World: every scene and object of a running application, their lifecycle calls, the
// sequences and the frame's time. One World is current at a time (the Application's).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoroutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

class Component;
class SceneObject;

// A template for Instantiate: fills in a freshly made object (children, components, fields).
using Prefab = std::function<void(SceneObject&)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    CoroutineRunner& Coroutines() { return _coroutines; }

    // Objects. A null parent puts the object at the root of the active scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent, std::string name);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Moves the object's root to the scene that survives scene loads.
    void DontDestroyOnLoad(SceneObject& object);

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }
    // Takes effect at the end of the current frame (the start of the next one).
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    // Loads now; for start-up and tests.
    void LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene& GetSceneAt(int index) const { return *_scenes[static_cast<std::size_t>(index)]; }
    Scene* GetScene(const std::string& name) const;
    Scene* ActiveScene() const;
    Scene& PersistentScene() { return *_persistent; }

    // While a build scope lives, new components wait with Awake and OnEnable until the
    // outermost scope ends, so builders can set fields first. Scene builders and prefabs
    // run inside one.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& _w;
    };

    // Frame phases, called by the Application in order.
    void StartPending();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    void ApplySceneLoads();
    void SendPause(bool paused);
    void SendFocus(bool focused);

    // Lifecycle bookkeeping, used by SceneObject and Component.
    void OnComponentAdded(Component& c);
    void RefreshSubtree(SceneObject& o);
    void RefreshComponent(Component& c);

private:
    void ForEachObject(const std::function<void(SceneObject&)>& f, bool includeInactive) const;
    static void Walk(SceneObject& o, const std::function<void(SceneObject&)>& f, bool includeInactive);
    void DestroyNow(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void CallDestroyCallbacks(SceneObject& o);
    // OnDisable (if enabled), OnDestroy (if awoken), sequences ended, out of the registry.
    void EndComponent(Component& c);
    void UnloadNow(Scene& scene);
    void Compact();
    void ForEachRunning(const char* what, void (*call)(Component&));
    void Unregister(Component& c);

    Time _time;
    CoroutineRunner _coroutines{_time};
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _building = nullptr;

    std::vector<Component*> _components;  // creation order; null once destroyed
    bool _needsCompact = false;
    std::vector<Ref<Component>> _startQueue;
    std::vector<Ref<Component>> _pendingRefresh;
    int _buildDepth = 0;

    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;

    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        bool unload;
    };
    std::vector<PendingLoad> _pendingLoads;

    World* _previous = nullptr;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject(
        [&](SceneObject& o) {
            for (const auto& c : o.Components()) {
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Engine
