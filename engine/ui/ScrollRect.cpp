/*
 * Moves a content rectangle behind a view by writing the content's anchoredPosition, from drags,
 * wheel steps, normalised positions and a per-frame glide. Edge checks compare cached view and
 * content bounds held in the view's space, so UpdateBounds has to run before CalculateOffset. A
 * drag is either handed to an enclosing scroller or tracked here from its press point; while it
 * lasts, LateUpdate only samples velocity. Once it ends, LateUpdate spends that velocity on
 * inertia or the elastic return, then reports changed bounds or position through onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Maps a pull past the edge to a smaller shown displacement with the same sign, which approaches
// viewSize but does not reach it. With a view of 100, a pull of 100 gives (1 - 1/1.55) * 100,
// about 35.5.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0)
        return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring; velocity carries the state between calls, so the caller
// must keep it. From 0 towards 100 at rest, with smoothTime 0.1 and dt 0.016, e is about 0.726,
// the result about 4.1 and velocity about 465.
float ScrollRect::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target lands on it with zero velocity, so the spring does not
    // oscillate.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get())
        return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) {
        _viewBounds = _contentBounds = {};
        return;
    }
    Rect v = view->GetRect();
    _viewBounds = v;
    // The content's rectangle in the view's space: through canvas space (no rotation in the UI).
    Rect vc = view->CanvasRect(), cc = c->CanvasRect();
    // A view with no area would divide by zero here, so it falls back to a scale of 1.
    Vec2 scale = v.width > 0 && v.height > 0 ? Vec2{vc.width / v.width, vc.height / v.height} : Vec2{1, 1};
    Vec2 mn = v.Min() + (cc.Min() - vc.Min()) / scale;
    Vec2 size = cc.Size() / scale;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vec2 excess = v.Size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // Padding by the pivot keeps the pivot's edge in place: content 300 high in a view of
            // 500 with pivot y 1 has its minimum lowered by 200, and its top stays put.
            mn[a] -= excess[a] * c->pivot[a];
            size[a] = v.Size()[a];
        }
    }
    _contentBounds = {mn.x, mn.y, size.x, size.y};
}

Rect ScrollRect::ContentBounds() {
    UpdateBounds();
    return _contentBounds;
}

Rect ScrollRect::ViewBounds() {
    UpdateBounds();
    return _viewBounds;
}

// Returns the correction that closes a gap between content and view after moving by delta, or zero
// if none opens. View 0 to 500, content -100 to 900, delta 150: the minimum lands at 50, so the
// offset is -50. Padded content is at least as large as the view, so both ends cannot gap at once.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted)
        return offset;
    Vec2 mn = _contentBounds.Min(), mx = _contentBounds.Max();
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a])
            continue;
        mn[a] += delta[a];
        mx[a] += delta[a];
        if (mn[a] > _viewBounds.Min()[a] + 0.001f)
            offset[a] = _viewBounds.Min()[a] - mn[a];
        else if (mx[a] < _viewBounds.Max()[a] - 0.001f)
            offset[a] = _viewBounds.Max()[a] - mx[a];
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    if (!horizontal)
        p.x = c->anchoredPosition.x;
    if (!vertical)
        p.y = c->anchoredPosition.y;
    if (p != c->anchoredPosition) {
        c->anchoredPosition = p;
        UpdateBounds();
    }
}

Vec2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    Vec2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        float hidden = _contentBounds.Size()[a] - _viewBounds.Size()[a];
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        if (hidden <= 0.001f) {
            out[a] = _viewBounds.Min()[a] > _contentBounds.Min()[a] ? 1.0f : 0.0f;
            continue;
        }
        out[a] = (_viewBounds.Min()[a] - _contentBounds.Min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

// Does not clamp value, and moves the axis even if scrolling along it is switched off. With the
// view starting at 0 and 500 units hidden, 0.6 puts the content's minimum at -300.
void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    UpdateBounds();
    float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    float targetMin = _viewBounds.Min()[axis] - value * hidden;
    float shift = targetMin - _contentBounds.Min()[axis];
    // The shift is in view units; the content moves in its parent's units.
    Vec2 contentScale{1, 1};
    if (RectTransform* parent = c->ParentRect(); parent && parent != View()) {
        Vec2 viewPpu = View()->PixelsPerUnit(), parentPpu = parent->PixelsPerUnit();
        contentScale =
            Vec2{viewPpu.x / std::max(parentPpu.x, 1e-6f), viewPpu.y / std::max(parentPpu.y, 1e-6f)};
    }
    if (std::abs(shift) > 0.001f) {
        c->anchoredPosition[axis] += shift * contentScale[axis];
        UpdateBounds();
    }
    _velocity[axis] = 0;
}

ScrollRect* ScrollRect::ParentScroller() {
    for (SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent()) {
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled())
            return s;
    }
    return nullptr;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    _velocity = {0, 0};
    // The press may yet become a drag for an outer scroller, so gliding stops all the way up the
    // chain.
    if (ScrollRect* p = ParentScroller())
        p->OnInitializePotentialDrag(e);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    _routedTo.Reset();
    Vec2 d = e.position - e.pressPosition;
    // An exact diagonal counts as vertical. The choice is made once and holds until the drag ends.
    bool sideways = std::abs(d.x) > std::abs(d.y);
    if ((sideways && !horizontal) || (!sideways && !vertical)) {
        ScrollRect* p = ParentScroller();
        if (p && (sideways ? p->horizontal : p->vertical)) {
            _routedTo.Reset(p);
            p->OnBeginDrag(e);
            return;
        }
    }
    RectTransform* view = View();
    if (!view || !content)
        return;
    UpdateBounds();
    // Measuring from the press point, not the current one, includes the distance covered before
    // the drag was recognised.
    _pointerStartLocal = view->ScreenToLocal(e.pressPosition);
    _contentStartPosition = content->anchoredPosition;
    _dragging = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (ScrollRect* p = _routedTo.Get()) {
        p->OnDrag(e);
        return;
    }
    if (!_dragging || !content)
        return;
    _lastEvent = e;
    RectTransform* view = View();
    Vec2 local = view->ScreenToLocal(e.position);
    UpdateBounds();
    Vec2 pointerDelta = local - _pointerStartLocal;
    // Computed from the drag's start each time, so rubber-banding does not compound and the
    // content follows the finger back.
    Vec2 position = _contentStartPosition + pointerDelta;
    Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content exactly on the edge; elastic movement then adds back the damped part
    // of the pull.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0)
                position[a] -= RubberDelta(offset[a], _viewBounds.Size()[a]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (ScrollRect* p = _routedTo.Get()) {
        p->OnEndDrag(e);
        _routedTo.Reset();
        return;
    }
    if (!_dragging)
        return;
    _dragging = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::OnScroll(Vec2, float steps) {
    RectTransform* c = content.Get();
    if (!c || _dragging)
        return;
    UpdateBounds();
    // Away from the user shows what is above (vertical) or before (horizontal-only).
    Vec2 delta = horizontal && !vertical ? Vec2{steps, 0} : Vec2{0, -steps};
    Vec2 position = c->anchoredPosition + delta * scrollSensitivity;
    // Elastic content is held to its edges here too, so the wheel causes no spring-back.
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - c->anchoredPosition);
    _velocity = {0, 0};
    SetContentAnchoredPosition(position);
}

// Later OnDrag and OnEndDrag calls for the same gesture find _dragging false and do nothing, so
// onEndDrag is not raised twice.
void ScrollRect::EndDragNow() {
    if (!_dragging)
        return;
    _dragging = false;
    onEndDrag.Invoke(_lastEvent);
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c)
        return;
    float dt = Time::DeltaTime();
    UpdateBounds();
    Vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && dt > 0 && (offset != Vec2{0, 0} || _velocity != Vec2{0, 0})) {
        Vec2 position = c->anchoredPosition;
        bool axes[2] = {horizontal, vertical};
        for (int a = 0; a < 2; ++a) {
            if (!axes[a]) {
                _velocity[a] = 0;
                continue;
            }
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = _velocity[a];
                float target = position[a] + offset[a];
                position[a] = SmoothDamp(position[a], target, speed, elasticity, dt);
                if (std::abs(speed) < 1) {
                    speed = 0;
                    // Land on the edge instead of creeping towards it forever.
                    if (std::abs(target - position[a]) < 0.5f)
                        position[a] = target;
                }
                _velocity[a] = speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, two
                // half-second steps each keep about 0.367, together 0.135.
                _velocity[a] *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity[a]) < 1)
                    _velocity[a] = 0;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0;
            }
        }
        // Clamping comes after both axes have moved, so it checks the final position of this step.
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition);
            position += offset;
        }
        SetContentAnchoredPosition(position);
        RequestRedraw();  // inertia and elasticity go on by themselves
    }
    if (_dragging && inertia && dt > 0) {
        Vec2 newVelocity = (c->anchoredPosition - _prevPosition) / dt;
        // Blending evens out jerky finger motion: a 0.016 s frame contributes 16% of its own
        // speed, and one of 0.1 s or longer replaces the old value. It needs _prevPosition from
        // the previous frame, so it must precede the update below.
        _velocity = _velocity + (newVelocity - _velocity) * std::min(1.0f, dt * 10);
    }
    UpdateBounds();
    if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        c->anchoredPosition != _prevPosition) {
        // The first pass only records a baseline and raises no event.
        if (_hasPrev)
            onValueChanged.Invoke(NormalizedPosition());
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = c->anchoredPosition;
        _hasPrev = true;
    }
}

}  // namespace Engine
