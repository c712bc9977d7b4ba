/*
 * Decides whether a pointer belongs to the UI and turns its raw phases into handler calls on scene
 * objects. A press that hits a canvas creates a record in _pointers; later phases with the same id
 * find that record and go to Move or Up. Handlers are looked up from the hit object towards its
 * parents, and the objects found at press time stay the targets for the whole gesture. A press
 * also moves the selection, which tells the previously selected object that it lost it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
EventSystem* g_current = nullptr;
}

EventSystem* EventSystem::Current() {
    return g_current;
}

void EventSystem::OnEnable() {
    // The system enabled last becomes the current one.
    g_current = this;
    if (InputSystem::HasCurrent()) {
        _router = InputSystem::Current().AddRouter([this](const PointerInput& e) { return Route(e); });
        _wheelRouter = InputSystem::Current().AddWheelRouter(
            [this](Vec2 p, float steps) { return RouteWheel(p, steps); });
        _registered = true;
    }
}

void EventSystem::OnDisable() {
    // The input system may be gone by now, or may not have existed when this was enabled.
    if (_registered && InputSystem::HasCurrent()) {
        InputSystem::Current().RemoveRouter(_router);
        InputSystem::Current().RemoveWheelRouter(_wheelRouter);
    }
    _registered = false;
    // Pointers in flight end without clicks, so no control stays pressed.
    auto pointers = _pointers;
    // Works on a copy, since handlers called from Up may reach back into this object and change
    // _pointers during the loop.
    for (auto& [id, d] : pointers)
        Up(d, true);
    _pointers.clear();
    // If another system was enabled later it is the current one and must stay so.
    if (g_current == this)
        g_current = nullptr;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    SceneObject* old = _selected.Get();
    if (old == object)
        return;
    // The new selection is stored before the old object is told, so a handler that asks for the
    // selection sees the new one, and selecting the same object again from there is a no-op.
    _selected.Reset(object);
    if (old)
        ExecuteOn<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

bool EventSystem::Route(const PointerInput& e) {
    if (e.phase == PointerPhase::Down) {
        Canvas::PrepareAll();
        SceneObject* hit = Canvas::RaycastAll(e.position);
        if (!hit) {
            SetSelectedObject(nullptr);
            return false;
        }
        PointerEventData d;
        d.pointerId = e.id;
        d.position = d.pressPosition = e.position;
        d.pointerEnter.Reset(hit);
        d.pressTime = Time::TimeSinceStart();
        _pointers[e.id] = d;
        // Passes the stored record, not the local d, because Down fills in the press and drag
        // targets that Move and Up need later.
        Down(_pointers[e.id]);
        return true;
    }
    auto it = _pointers.find(e.id);
    // The press missed the UI, so the rest of the gesture is declined too, even when it passes
    // over a control.
    if (it == _pointers.end())
        return false;
    PointerEventData& d = it->second;
    d.delta = e.position - d.position;
    d.position = e.position;
    if (e.phase == PointerPhase::Move) {
        Move(d);
    } else {
        PointerEventData copy = d;
        // The record is removed before the handlers run, so IsPointerOverUi already answers false
        // for this pointer inside them; Up works on the copy.
        _pointers.erase(it);
        Up(copy, e.phase == PointerPhase::Cancel);
    }
    return true;
}

bool EventSystem::RouteWheel(Vec2 screen, float steps) {
    Canvas::PrepareAll();
    SceneObject* hit = Canvas::RaycastAll(screen);
    if (!hit)
        return false;
    SceneObject* target = FindHandler<IScrollHandler>(hit);
    ExecuteOn<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(screen, steps); });
    return true;
}

// The press target is the nearest object handling down events, or failing that the nearest one
// handling clicks. The drag target is searched separately from the hit object, so a press on a
// button inside a draggable parent can still become a drag of the parent.
void EventSystem::Down(PointerEventData& d) {
    SceneObject* hit = d.pointerEnter.Get();
    SceneObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press) {
        ExecuteOn<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    } else {
        press = FindHandler<IPointerClickHandler>(hit);
    }
    d.pointerPress.Reset(press);
    d.eligibleForClick = true;
    SetSelectedObject(press ? press : hit);
    SceneObject* drag = FindHandler<IDragHandler>(hit);
    d.pointerDrag.Reset(drag);
    if (drag) {
        ExecuteOn<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::Move(PointerEventData& d) {
    SceneObject* drag = d.pointerDrag.Get();
    if (!drag)
        return;
    // The distance is measured from the press, not from the last move. With the default threshold
    // of 12, going from (100, 100) to (108, 109) is about 12.04 and starts the drag.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThresholdPx) {
        d.dragging = true;
        // The drag's own start: the press position, so content follows the finger exactly.
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A press on something other than the dragged object is let go: no click after a drag.
        if (SceneObject* press = d.pointerPress.Get(); press && press != drag) {
            ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress.Reset();
        }
        // When the pressed object is also the dragged one it keeps its press and gets its
        // pointer-up on release, but this flag stops the click.
        d.eligibleForClick = false;
    }
    if (d.dragging) {
        // Read again because OnBeginDrag may have destroyed the object. The move that starts a
        // drag also delivers the first OnDrag.
        if (SceneObject* live = d.pointerDrag.Get())
            ExecuteOn<IDragHandler>(live, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::Up(PointerEventData& d, bool cancelled) {
    if (SceneObject* press = d.pointerPress.Get()) {
        ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        if (!cancelled && d.eligibleForClick) {
            // The release point is tested afresh: a click needs the nearest click handler there to
            // be the very object that was pressed. pointerPress is read again because the up
            // handler may have destroyed it.
            SceneObject* under = FindHandler<IPointerClickHandler>(Canvas::RaycastAll(d.position));
            if (under == d.pointerPress.Get())
                ExecuteOn<IPointerClickHandler>(under, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (d.dragging) {
        if (SceneObject* drag = d.pointerDrag.Get())
            ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
}

}  // namespace Engine
