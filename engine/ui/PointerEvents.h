#pragma once
// Pointer event handlers. The event system sends each event to the nearest object, from
// the topmost hit upwards, that has a component handling it, and then to every component
// of that object that handles it.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};  // screen pixels, origin lower-left
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};               // since the previous step
    Ref<SceneObject> pointerEnter;  // the topmost hit at the press
    Ref<SceneObject> pointerPress;  // the object that took the press (or its click)
    Ref<SceneObject> pointerDrag;   // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    double pressTime = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Asked at the press, before any drag, by the object that would take a drag.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// A mouse wheel over the element: steps, positive away from the user.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vec2 screenPos, float steps) = 0;
};
// Told when the selection (the last pressed object) moves away.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine
