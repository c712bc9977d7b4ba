#pragma once
// ScrollRect: a viewport that shows part of a larger content rectangle, dragged by the
// finger. After release the content glides on (inertia, slowed by decelerationRate per
// second) and, with elastic movement, a content pulled past its edge follows the finger
// less and less and springs back within about `elasticity` seconds. Runs on the frame's
// delta time, so the virtual clock times it exactly.
//
// Normalised position: 0 … 1 per axis, (0, 0) showing the content's lower-left corner.
// A vertical-only scroll view inside a horizontal one hands mostly-sideways drags to the
// outer one (and the other way round), so nested lists page as expected.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 60;     // UI units per wheel step

    Event<Vec2> onValueChanged;  // the normalised position
    Event<PointerEventData&> onBeginDrag;
    Event<PointerEventData&> onEndDrag;

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    void SetNormalizedPositionAxis(float value, int axis);

    // Content and view bounds in the viewport's own space (UI units).
    Rect ContentBounds();
    Rect ViewBounds();
    void SetContentAnchoredPosition(Vec2 p);
    // Ends a drag in progress as if the finger lifted (for page-snapping scrollers).
    void EndDragNow();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // The wheel moves the content (along the only axis, or vertically), never past its ends.
    void OnScroll(Vec2 screenPos, float steps) override;
    void LateUpdate() override;
    void OnDisable() override;

    static float RubberDelta(float overStretching, float viewSize);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

private:
    RectTransform* View();
    Vec2 CalculateOffset(Vec2 delta);
    void UpdateBounds();
    ScrollRect* ParentScroller();

    Rect _viewBounds, _contentBounds;
    Vec2 _velocity{0, 0};
    bool _dragging = false;
    Vec2 _pointerStartLocal{0, 0};
    Vec2 _contentStartPosition{0, 0};
    Vec2 _prevPosition{0, 0};
    Rect _prevViewBounds, _prevContentBounds;
    bool _hasPrev = false;
    Ref<ScrollRect> _routedTo;  // the outer scroller this drag was handed to
    PointerEventData _lastEvent;
};

}  // namespace Engine
