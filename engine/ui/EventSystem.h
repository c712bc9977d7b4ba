#pragma once
// EventSystem: routes pointers to the UI. It registers with the InputSystem as a router:
// a press over any raycast target of any canvas is taken by the UI (and never reaches the
// world); presses elsewhere go to the world. Taken pointers raise down, up, click (a press
// and release on the same object without a drag), begin drag, drag and end drag (after
// the pointer moves past dragThresholdPx).

#include <map>

#include "engine/core/Component.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class EventSystem : public Component {
public:
    float dragThresholdPx = 12;

    static EventSystem* Current();
    SceneObject* SelectedObject() const { return _selected.Get(); }
    void SetSelectedObject(SceneObject* object);
    bool IsPointerOverUi(int pointerId) const { return _pointers.count(pointerId) != 0; }

    // The router: true when the UI takes the pointer. Public so tests and tools can feed it.
    bool Route(const PointerInput& e);
    // The wheel router: scrolls the scroll handler under the pointer; true over any UI.
    bool RouteWheel(Vec2 screen, float steps);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Down(PointerEventData& d);
    void Move(PointerEventData& d);
    void Up(PointerEventData& d, bool cancelled);

    std::map<int, PointerEventData> _pointers;
    Ref<SceneObject> _selected;
    std::uint64_t _router = 0, _wheelRouter = 0;
    bool _registered = false;
};

// Sends an event to every component of `target` that handles it; returns whether any did.
template <class Handler, class F>
bool ExecuteOn(SceneObject* target, F&& call);
// The nearest object from `start` upwards with a component handling the event.
template <class Handler>
SceneObject* FindHandler(SceneObject* start);

}  // namespace Engine

#include "engine/core/SceneObject.h"

namespace Engine {

template <class Handler, class F>
bool ExecuteOn(SceneObject* target, F&& call) {
    if (!target)
        return false;
    std::vector<Handler*> handlers;
    for (const auto& c : target->Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (auto* h = dynamic_cast<Handler*>(c.get()))
            handlers.push_back(h);
    }
    Ref<SceneObject> alive(target);
    for (Handler* h : handlers) {
        if (!alive)
            break;
        call(*h);
    }
    return !handlers.empty();
}

template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get()))
                return o;
        }
    }
    return nullptr;
}

}  // namespace Engine
