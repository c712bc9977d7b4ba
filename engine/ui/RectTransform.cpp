/*
 * Turns anchors, pivot, position and size delta into rectangles in three spaces: the element's own
 * (origin at the pivot), canvas units and screen pixels. GetRect recurses up the parents for the
 * size and CanvasFrame for the pivot's position and scale; both stop at an object whose _canvas is
 * set, which ignores its own anchors and is centred on its pivot. CanvasRect joins the two
 * results, and the screen-space methods then apply the root canvas's scaleFactor, or 1 without a
 * canvas.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// Moves the lower-left corner and leaves the upper-right one in place, which takes a change of
// both size and position. With size 100, pivot 0.5 and position 0, setting -30 gives an offset of
// 20, size 80 and position 10, so OffsetMax stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - OffsetMin();
    sizeDelta -= offset;
    anchoredPosition += offset * (Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin(insetMin);
    // Insets count inwards on both sides, so the upper-right one is negated to become an offset.
    SetOffsetMax(-insetMax);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->GetRect().Size()[i] : 0;
    // With a parent 400 wide and anchors at 0.25 and 0.75, a size of 300 needs a delta of 300 -
    // 200 = 100.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Place(Vec2 anchor, Vec2 pivotAt, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = GetSceneObject().Parent();
    // The component lookup is repeated only when the parent object changes. A parent without a
    // RectTransform is cached as null and ends the chain.
    if (parent != _cachedParentObject) {
        _cachedParentObject = parent;
        _cachedParent = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return _cachedParent;
}

Canvas* RectTransform::RootCanvas() const {
    for (const RectTransform* r = this; r; r = r->ParentRect()) {
        if (r->_canvas)
            return r->_canvas;
    }
    return nullptr;
}

Rect RectTransform::GetRect() const {
    if (_canvas) {
        Vec2 s = _canvas->Size();
        return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    }
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->GetRect().Size() : Vec2{0, 0};
    Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::CanvasFrame(Vec2& pivotPos, Vec2& scale) const {
    if (_canvas) {
        pivotPos = _canvas->Size() * 0.5f;
        scale = {1, 1};
        return;
    }
    RectTransform* parent = ParentRect();
    if (!parent) {
        pivotPos = anchoredPosition;
        scale = localScale;
        return;
    }
    Vec2 parentPivot, parentScale;
    parent->CanvasFrame(parentPivot, parentScale);
    Rect pr = parent->GetRect();
    Vec2 anchorMinPos = pr.Min() + anchorMin * pr.Size();
    Vec2 anchorMaxPos = pr.Min() + anchorMax * pr.Size();
    // The pivot fraction also picks the reference point between the anchors: anchors at 0 and 200
    // with pivot 0.5 give 100, to which anchoredPosition is added.
    Vec2 local = anchorMinPos + (anchorMaxPos - anchorMinPos) * pivot + anchoredPosition;
    pivotPos = parentPivot + local * parentScale;
    scale = parentScale * localScale;
}

Rect RectTransform::CanvasRect() const {
    Vec2 p, s;
    CanvasFrame(p, s);
    Rect r = GetRect();
    Vec2 a = p + r.Min() * s, b = p + r.Max() * s;
    // A negative scale swaps the corners, so they are sorted again.
    return Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

Rect RectTransform::ScreenRect() const {
    Rect c = CanvasRect();
    Canvas* canvas = RootCanvas();
    float k = canvas ? canvas->scaleFactor : 1.0f;
    return {c.x * k, c.y * k, c.width * k, c.height * k};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = ScreenRect();
    out[0] = {r.x, r.y};
    out[1] = {r.x, r.y + r.height};
    out[2] = {r.x + r.width, r.y + r.height};
    out[3] = {r.x + r.width, r.y};
}

Vec2 RectTransform::PixelsPerUnit() const {
    Vec2 p, s;
    CanvasFrame(p, s);
    Canvas* canvas = RootCanvas();
    return s * (canvas ? canvas->scaleFactor : 1.0f);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    Vec2 p, s;
    CanvasFrame(p, s);
    Canvas* canvas = RootCanvas();
    float k = canvas ? canvas->scaleFactor : 1.0f;
    Vec2 ppu = s * k;
    // An axis scaled to zero has no inverse and yields 0.
    return {ppu.x != 0 ? (screen.x - p.x * k) / ppu.x : 0, ppu.y != 0 ? (screen.y - p.y * k) / ppu.y : 0};
}

}  // namespace Engine
