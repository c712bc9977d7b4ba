#pragma once
// RectTransform: the rectangle of a UI element relative to its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot from
// the anchor reference point) and a size delta (size beyond the anchors' span). Values are
// in UI units; a Canvas turns them into screen pixels with its scale factor. Rectangles are
// derived on demand from the parent chain, so they are always up to date with the fields.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};

    // Lower-left and upper-right corners relative to the anchor corners.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors (0,0)–(1,1) with zero offsets: fills the parent.
    void Stretch(Vec2 insetMin = {0, 0}, Vec2 insetMax = {0, 0});
    // Keeps the anchors; sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors and pivot at once (pivot defaults to the anchor point).
    void SetAnchors(Vec2 min, Vec2 max);
    void Place(Vec2 anchor, Vec2 pivotAt, Vec2 position, Vec2 size);

    // The rectangle in its own space (origin at the pivot), UI units.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // The axis-aligned rectangle in canvas units (origin at the canvas's lower-left).
    Rect CanvasRect() const;
    // The same in screen pixels (origin lower-left).
    Rect ScreenRect() const;
    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec2 out[4]) const;
    bool ContainsScreenPoint(Vec2 screen) const { return ScreenRect().Contains(screen); }
    // A screen point in this rectangle's own space (origin at the pivot, UI units).
    Vec2 ScreenToLocal(Vec2 screen) const;
    // Pixels per local unit along each axis (canvas scale × every local scale up the chain).
    Vec2 PixelsPerUnit() const;

    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;

private:
    friend class Canvas;
    // Pivot position and accumulated scale in canvas units.
    void CanvasFrame(Vec2& pivotPos, Vec2& scale) const;

    Canvas* _canvas = nullptr;  // set when this object is a canvas root
    mutable const SceneObject* _cachedParentObject = nullptr;
    mutable RectTransform* _cachedParent = nullptr;
};

}  // namespace Engine
