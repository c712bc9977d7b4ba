#pragma once
// Automatic layout. LayoutElement states an element's own minimum, preferred and flexible
// sizes (-1: no say). Horizontal, vertical and grid layout groups place their active
// children inside their padding with spacing, aligned by childAlignment, optionally
// controlling and expanding the children's sizes. ContentSizeFitter sizes its own element
// to its minimum or preferred size. LayoutRebuilder runs it all: widths first (inputs from
// the leaves up, then sizes from the root down), then heights, so wrapped text knows its
// width before its height is asked.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

// Sizes of an element as the layout sees them, along an axis.
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rt, Axis axis);
    static float GetPreferredSize(const RectTransform& rt, Axis axis);
    static float GetFlexibleSize(const RectTransform& rt, Axis axis);
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAlign childAlignment = TextAlign::UpperLeft;

    virtual void CalculateLayoutInput(Axis axis) = 0;
    virtual void SetLayout(Axis axis) = 0;

    float TotalMin(Axis a) const { return _totalMin[static_cast<int>(a)]; }
    float TotalPreferred(Axis a) const { return _totalPreferred[static_cast<int>(a)]; }
    float TotalFlexible(Axis a) const { return _totalFlexible[static_cast<int>(a)]; }

protected:
    RectTransform& Self();
    std::vector<RectTransform*> Children();
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding);
    float AlignmentOnAxis(Axis axis) const;
    // Anchors the child at the group's left (x) or top (y) edge, `pos` in from it.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
    void SetTotals(Axis axis, float mn, float pref, float flex);

private:
    float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    virtual bool IsVertical() const = 0;

private:
    void ChildSizes(RectTransform& child, Axis axis, float& mn, float& pref, float& flex) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    bool IsVertical() const override { return true; }
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayout(Axis axis);
};

struct LayoutRebuilder {
    // Lays out the subtree at `root` now.
    static void Rebuild(RectTransform& root);
    static void ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root); }
};

}  // namespace Engine
