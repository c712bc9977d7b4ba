/*
 * Carries objects and components from creation to deletion. A new component is registered, and
 * RefreshComponent compares its flags with its object's state to decide on Awake, OnEnable or
 * OnDisable. Start waits in a queue for StartPending, which has to run before Update and
 * LateUpdate will reach the component. Destroy, LoadScene and UnloadScene only record requests,
 * which FlushDestroyed and ApplySceneLoads carry out later. While a BuildScope is open, refreshes
 * are held back until the outermost one closes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
// The newest world; older ones hang behind it through _previous, so worlds must end in the reverse
// order of their creation.
World* gCurrent = nullptr;

// A throwing callback is logged with its object's name; the frame goes on.
template <class F>
void Guarded(Component& c, const char* what, F&& f) {
    // The handlers read the component's name after f has thrown, so a callback must leave c alive;
    // Destroy does, as it only queues.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{} of '{}' threw: {}", what, c.Name(), e.what());
    } catch (...) {
        Log::Error("{} of '{}' threw", what, c.Name());
    }
}
}  // namespace

World::World() : _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")), _previous(gCurrent) {
    gCurrent = this;
}

World::~World() {
    // Everything still alive gets its OnDisable and OnDestroy, scenes last loaded first.
    while (!_scenes.empty())
        UnloadNow(*_scenes.back());
    // Persistent objects go last, so the OnDestroy of a scene's objects can still reach them.
    while (_persistent->RootCount() > 0)
        DestroyNow(_persistent->Root(_persistent->RootCount() - 1));
    // Reset after the callbacks above, which may still call Current().
    gCurrent = _previous;
}

World& World::Current() {
    assert(gCurrent && "No World exists: create an Application (or a World) first");
    return *gCurrent;
}

bool World::HasCurrent() {
    return gCurrent != nullptr;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    if (parent) {
        auto object = std::make_unique<SceneObject>(*this, std::move(name));
        object->_scene = parent->_scene;
        object->_parent = parent;
        object->_layer = parent->_layer;
        // Taken before the move, which empties the unique_ptr but leaves the object at its
        // address.
        SceneObject& ref = *object;
        parent->_children.push_back(std::move(object));
        return ref;
    }
    // Without a parent the object goes to the scene being built, else to the active one, else to a
    // new scene made for it.
    Scene* scene = _building ? _building : ActiveScene();
    if (!scene) {
        _scenes.push_back(std::make_unique<Scene>(*this, "Untitled"));
        scene = _scenes.back().get();
    }
    return scene->CreateObject(std::move(name));
}

SceneObject& World::Instantiate(const Prefab& prefab, SceneObject* parent, std::string name) {
    // Holds back Awake and OnEnable until the prefab has finished, so they see the complete
    // object. Inside another scope they wait for that one.
    BuildScope scope(*this);
    SceneObject& object = CreateObject(std::move(name), parent);
    if (prefab)
        prefab(object);
    return object;
}

void World::Destroy(SceneObject& object) {
    if (object._destroyRequested)
        return;
    // Marks the whole subtree now, so Update skips it for the rest of the frame. Only the top
    // object is queued, since deleting it deletes everything below.
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o._destroyRequested = true;
        for (auto& c : o._children)
            mark(*c);
    };
    mark(object);
    _destroyObjects.emplace_back(&object);
    RequestRedraw();
}

void World::Destroy(Component& component) {
    if (component._destroyRequested)
        return;
    component._destroyRequested = true;
    _destroyComponents.emplace_back(&component);
    RequestRedraw();
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Only roots can change scene, so a child passed in takes its whole tree along.
    SceneObject* root = &object;
    while (root->_parent)
        root = root->_parent;
    Scene* from = root->_scene;
    if (from == _persistent.get())
        return;
    auto it = std::find_if(from->_roots.begin(), from->_roots.end(),
                           [&](const auto& p) { return p.get() == root; });
    assert(it != from->_roots.end());
    _persistent->_roots.push_back(std::move(*it));
    from->_roots.erase(it);
    // Each object has its own scene pointer; one left unchanged would still name the old scene
    // after that is unloaded.
    std::function<void(SceneObject&)> setScene = [&](SceneObject& o) {
        o._scene = _persistent.get();
        for (auto& c : o._children)
            setScene(*c);
    };
    setScene(*root);
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    _builders[name] = std::move(builder);
}

void World::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '{}' is registered", name);
        return;
    }
    _pendingLoads.push_back({name, mode, false});
    RequestRedraw();
}

void World::UnloadScene(const std::string& name) {
    // The mode is a filler here: ApplySceneLoads looks at the unload flag first and passes over a
    // name that is not loaded.
    _pendingLoads.push_back({name, LoadSceneMode::Additive, true});
    RequestRedraw();
}

void World::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("LoadScene: no scene named '{}' is registered", name);
        return;
    }
    // The persistent scene is not in _scenes, so its objects survive.
    if (mode == LoadSceneMode::Single) {
        while (!_scenes.empty())
            UnloadNow(*_scenes.back());
    }
    _scenes.push_back(std::make_unique<Scene>(*this, name));
    Scene* scene = _scenes.back().get();
    SceneBuilder builder = it->second;  // a copy: the builder may register scenes
    BuildScope scope(*this);
    Scene* previous = _building;
    // Objects the builder creates without a parent now land in this scene, even when another one
    // is active.
    _building = scene;
    builder(*scene);
    // Restored before the scope closes, so the Awake calls it held back run with the earlier
    // target: with no outer build, objects they create without a parent go to the active scene.
    _building = previous;
}

Scene* World::GetScene(const std::string& name) const {
    for (const auto& s : _scenes) {
        if (s->Name() == name)
            return s.get();
    }
    return nullptr;
}

// The scene loaded longest ago among those still present.
Scene* World::ActiveScene() const {
    return _scenes.empty() ? nullptr : _scenes.front().get();
}

World::BuildScope::BuildScope(World& w) : _w(w) {
    ++_w._buildDepth;
}

World::BuildScope::~BuildScope() {
    // Only the outermost scope goes on: a prefab inside a scene build takes the depth 1, 2, 1, and
    // the refreshes run when it reaches 0.
    if (--_w._buildDepth > 0)
        return;
    // Moved out first, because a callback below may open a scope of its own and fill the list
    // again.
    auto pending = std::move(_w._pendingRefresh);
    _w._pendingRefresh.clear();
    for (auto& ref : pending) {
        if (Component* c = ref.Get())
            _w.RefreshComponent(*c);
    }
}

void World::OnComponentAdded(Component& c) {
    // Remembers the slot so that Unregister finds it without a search.
    c._registryIndex = _components.size();
    _components.push_back(&c);
    RefreshComponent(c);
}

void World::RefreshSubtree(SceneObject& o) {
    // Indices, not iterators: callbacks may add components or children.
    for (std::size_t i = 0; i < o._components.size(); ++i)
        RefreshComponent(*o._components[i]);
    for (std::size_t i = 0; i < o._children.size(); ++i)
        RefreshSubtree(*o._children[i]);
}

void World::RefreshComponent(Component& c) {
    if (c._destroyed)
        return;
    // A component added, enabled or disabled, or its object shown or hidden.
    RequestRedraw();
    // A component may be queued several times; a later refresh finds its flags already settled and
    // calls nothing.
    if (_buildDepth > 0) {
        _pendingRefresh.emplace_back(&c);
        return;
    }
    SceneObject& o = *c._owner;
    // Runs once in a component's life and does not look at _enabled, so a disabled component on an
    // active object still wakes.
    if (o.ActiveInScene() && !c._awoken) {
        c._awoken = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Asked again because Awake may have hidden the object.
    bool active = o.ActiveInScene();
    bool shouldEnable = active && c._enabled && !c._destroyRequested && c._awoken;
    if (shouldEnable && !c._onEnableCalled) {
        // Set before the call, so a refresh from within OnEnable does not call it a second time.
        c._onEnableCalled = true;
        Guarded(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.emplace_back(&c);
        }
    } else if (!shouldEnable && c._onEnableCalled) {
        c._onEnableCalled = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Disabling only the component leaves its coroutines running; hiding its object stops them.
    if (!active)
        _coroutines.StopAll(c);
}

void World::StartPending() {
    // A Start may enable further components, so this repeats until none are waiting and they all
    // start in the same pass.
    while (!_startQueue.empty()) {
        auto queue = std::move(_startQueue);
        _startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c)
                continue;
            c->_startQueued = false;
            // A component disabled before its turn is dropped here. With _startQueued cleared, its
            // next OnEnable queues it again.
            if (c->_started || !c->_onEnableCalled || c->_destroyRequested)
                continue;
            c->_started = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
}

void World::Update() {
    ForEachRunning("Update", [](Component& c) { c.Update(); });
}

void World::LateUpdate() {
    ForEachRunning("LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void World::ForEachRunning(const char* what, void (*call)(Component&)) {
    // Indices, not iterators: a call may add components; those wait for their Start.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        // Slots are null once a component has been unregistered. The flags are read at each step,
        // so a component destroyed by an earlier call in this loop is skipped.
        if (c && c->_onEnableCalled && c->_started && !c->_destroyRequested &&
            !c->_owner->_destroyRequested) {
            Guarded(*c, what, [&] { call(*c); });
        }
    }
}

// Reaches every enabled component, including those still waiting for Start, which Update would
// skip.
void World::SendPause(bool paused) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c && c->_onEnableCalled)
            Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void World::SendFocus(bool focused) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c && c->_onEnableCalled)
            Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
}

void World::CallDestroyCallbacks(SceneObject& o) {
    // Children first, as the tree unwinds.
    for (std::size_t i = 0; i < o._children.size(); ++i)
        CallDestroyCallbacks(*o._children[i]);
    o._destroyRequested = true;
    for (std::size_t i = 0; i < o._components.size(); ++i)
        EndComponent(*o._components[i]);
}

void World::EndComponent(Component& c) {
    if (c._destroyed)
        return;
    c._destroyRequested = true;
    if (c._onEnableCalled) {
        c._onEnableCalled = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // OnDestroy pairs with Awake: a component that never woke gets neither.
    if (c._awoken)
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    c._destroyed = true;
    _coroutines.StopAll(c);
    Unregister(c);
}

void World::DestroyNow(SceneObject& o) {
    CallDestroyCallbacks(o);
    auto& list = o._parent ? o._parent->_children : o._scene->_roots;
    // Searched for only after the callbacks, which may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != list.end())
        list.erase(it);  // deletes the subtree
}

void World::DestroyComponentNow(Component& c) {
    if (c._destroyed)
        return;
    EndComponent(c);
    auto& list = c._owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end())
        list.erase(it);
}

void World::FlushDestroyed() {
    // An OnDestroy may request more destruction, so this goes on until both queues are empty.
    // Entries whose target went with an earlier one read as null and are skipped.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get())
                DestroyComponentNow(*c);
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& ref : objects) {
            if (SceneObject* o = ref.Get())
                DestroyNow(*o);
        }
    }
    Compact();
}

void World::Unregister(Component& c) {
    if (c._registryIndex < _components.size() && _components[c._registryIndex] == &c) {
        // The slot is emptied, not erased, so loops that run over _components by index keep their
        // place.
        _components[c._registryIndex] = nullptr;
        _needsCompact = true;
    }
}

void World::Compact() {
    if (!_needsCompact)
        return;
    std::erase(_components, nullptr);
    // Closing gaps shifts the slots: in [A, null, C], C moves from 2 to 1 and its stored index
    // must follow.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->_registryIndex = i;
    _needsCompact = false;
}

void World::UnloadNow(Scene& scene) {
    // Counted afresh each time, since callbacks may add or remove roots.
    while (scene.RootCount() > 0)
        DestroyNow(scene.Root(scene.RootCount() - 1));
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    if (it != _scenes.end())
        _scenes.erase(it);
    Compact();
}

void World::ApplySceneLoads() {
    // Requests made while these are carried out wait for the next call.
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (const auto& load : loads) {
        if (load.unload) {
            if (Scene* s = GetScene(load.name))
                UnloadNow(*s);
        } else {
            LoadSceneNow(load.name, load.mode);
        }
    }
}

void World::ForEachObject(const std::function<void(SceneObject&)>& f, bool includeInactive) const {
    for (int i = 0; i < _persistent->RootCount(); ++i)
        Walk(_persistent->Root(i), f, includeInactive);
    for (const auto& s : _scenes) {
        for (int i = 0; i < s->RootCount(); ++i)
            Walk(s->Root(i), f, includeInactive);
    }
}

void World::Walk(SceneObject& o, const std::function<void(SceneObject&)>& f, bool includeInactive) {
    // The object's own flag is enough below a root, as a hidden parent has already ended the walk.
    if (!includeInactive && !o._active)
        return;
    f(o);
    for (std::size_t i = 0; i < o._children.size(); ++i)
        Walk(*o._children[i], f, includeInactive);
}

// These accessors read the newest world's clock, so one has to exist.
float Time::DeltaTime() {
    return World::Current().GetTime().deltaTime;
}
double Time::TimeSinceStart() {
    return World::Current().GetTime().time;
}
std::uint64_t Time::FrameCount() {
    return World::Current().GetTime().frameCount;
}

}  // namespace Engine
