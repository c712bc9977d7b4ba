/*
 * Computes sizes and positions for a tree of UI elements, one axis at a time. A rebuild gathers
 * the elements that carry a layout group or a size fitter, has the groups add up their totals from
 * the deepest up, then hands out space from the root down. The stored totals link the two steps: a
 * parent reads them through LayoutUtility as its child's wishes, and the group reads them again
 * when dividing its real size. So CalculateLayoutInput must run before SetLayout on an axis, and
 * the horizontal axis must be finished before the vertical one starts.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

int Ax(Axis a) {
    return static_cast<int>(a);
}

// Layout values from an element's own components: a LayoutElement outranks the rest.
enum class Which { Min, Preferred, Flexible };
// Starts from -1, meaning no answer yet, and lets the enabled components bid. A LayoutElement
// minimum of 20 beside a group total of 40 gives 20; if the element's field is left at -1, its bid
// is dropped and the group's 40 stands. With no bid at all the result is 0, not a negative size.
float Query(const RectTransform& rt, Axis axis, Which which) {
    const SceneObject& o = rt.GetSceneObject();
    float best = -1;
    int bestPriority = -1;
    auto offer = [&](float v, int priority) {
        if (v < 0)
            return;
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            // Equal priorities take the larger value, whatever the component order: a group
            // wanting 80 and a graphic wanting 120 give 120.
            best = std::max(best, v);
        }
    };
    bool h = axis == Axis::Horizontal;
    for (const auto& c : o.Components()) {
        if (!c->IsEnabled())
            continue;
        if (auto* e = dynamic_cast<LayoutElement*>(c.get())) {
            if (e->ignoreLayout)
                continue;
            float v = which == Which::Min         ? (h ? e->minWidth : e->minHeight)
                      : which == Which::Preferred ? (h ? e->preferredWidth : e->preferredHeight)
                                                  : (h ? e->flexibleWidth : e->flexibleHeight);
            offer(v, 1);
        } else if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) {
            // Reads totals cached by the group's last CalculateLayoutInput, so a nested group must
            // be calculated for this axis before its parent asks.
            float v = which == Which::Min         ? g->TotalMin(axis)
                      : which == Which::Preferred ? g->TotalPreferred(axis)
                                                  : g->TotalFlexible(axis);
            offer(v, 0);
        } else if (auto* gr = dynamic_cast<Graphic*>(c.get())) {
            if (which == Which::Preferred)
                offer(h ? gr->PreferredWidth() : gr->PreferredHeight(), 0);
            if (which == Which::Min)
                offer(0, 0);
        }
    }
    return std::max(best, 0.0f);
}

bool Ignored(const SceneObject& o) {
    auto* e = o.GetComponent<LayoutElement>();
    return e && e->IsEnabled() && e->ignoreLayout;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, Axis axis) {
    return Query(rt, axis, Which::Min);
}
float LayoutUtility::GetPreferredSize(const RectTransform& rt, Axis axis) {
    // Keeps the preferred size from falling below the minimum: minimum 50 with preferred 30 gives
    // 50. The blend from minimum to preferred in SetLayout counts on that order.
    return std::max(Query(rt, axis, Which::Min), Query(rt, axis, Which::Preferred));
}
float LayoutUtility::GetFlexibleSize(const RectTransform& rt, Axis axis) {
    return Query(rt, axis, Which::Flexible);
}

RectTransform& LayoutGroup::Self() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        rt = &AddComponent<RectTransform>();
    return *rt;
}

// Collected anew on each call, in sibling order, which is also the placing order. Both layout
// steps come through here, so totals and placement cover the same children as long as the
// hierarchy doesn't change between them.
std::vector<RectTransform*> LayoutGroup::Children() {
    std::vector<RectTransform*> out;
    SceneObject& o = GetSceneObject();
    for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject& c = o.Child(i);
        if (!c.ActiveSelf() || Ignored(c))
            continue;
        if (auto* rt = c.GetComponent<RectTransform>())
            out.push_back(rt);
    }
    return out;
}

// Treats the enum as a 3 by 3 table numbered row by row from the upper left, so the order of its
// values matters. Value 5 is column 2, row 1: 1.0 across and 0.5 down.
float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Splits the space left over by the alignment factor. With size 200, padding 10 on both sides,
// content 100 and centre alignment, the surplus is 80 and the start is 10 + 40 = 50. Oversized
// content makes the surplus negative, so centred content spills over both edges instead of being
// cut to fit.
float LayoutGroup::StartOffset(Axis axis, float requiredSpaceWithoutPadding) {
    bool h = axis == Axis::Horizontal;
    float required = requiredSpaceWithoutPadding + (h ? padding.Horizontal() : padding.Vertical());
    float available = Self().Size()[Ax(axis)];
    float surplus = available - required;
    return (h ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    int i = Ax(axis);
    if (axis == Axis::Horizontal) {
        child.anchorMin.x = child.anchorMax.x = 0;
        // The position refers to the pivot, not the edge: pos 10, size 40 and pivot 0.5 give 30.
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        // Layout positions grow downwards while y grows upwards, hence the minus sign and the
        // pivot measured from the top: pos 10, size 40 and pivot.y 1 give -10.
        child.anchoredPosition.y = -(pos + size * (1 - child.pivot.y));
    }
    child.sizeDelta[i] = size;
}

// Moves the child but hands its present sizeDelta back, for children whose size the group doesn't
// control.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta[Ax(axis)]);
}

void LayoutGroup::SetTotals(Axis axis, float mn, float pref, float flex) {
    _totalMin[Ax(axis)] = mn;
    _totalPreferred[Ax(axis)] = std::max(mn, pref);
    _totalFlexible[Ax(axis)] = flex;
}

// An uncontrolled child reports its present size as both minimum and preferred, so it can't be
// squeezed. Force expand still gives it a flexible share, which widens its slot rather than the
// child itself.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, Axis axis, float& mn, float& pref,
                                                 float& flex) const {
    bool h = axis == Axis::Horizontal;
    bool control = h ? childControlWidth : childControlHeight;
    bool expand = h ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        mn = pref = child.sizeDelta[Ax(axis)];
        flex = 0;
    } else {
        mn = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand)
        flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(Axis axis) {
    bool h = axis == Axis::Horizontal;
    float pad = h ? padding.Horizontal() : padding.Vertical();
    // True when this axis runs across the stacking direction: the width of a vertical group or the
    // height of a horizontal one. There the children overlap in extent, so the largest counts;
    // along the stacking direction they add up.
    bool alongOther = IsVertical() == h;
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    auto children = Children();
    for (RectTransform* c : children) {
        float mn, pref, flex;
        ChildSizes(*c, axis, mn, pref, flex);
        if (alongOther) {
            totalMin = std::max(mn + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += mn + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop added spacing after the last child too. Three children of 50 with spacing 10 and
    // padding 20 come to 20 + 180 - 10 = 190. An empty group has nothing to take back and stays at
    // its padding.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    SetTotals(axis, totalMin, totalPref, totalFlex);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    bool h = axis == Axis::Horizontal;
    float size = Self().Size()[Ax(axis)];
    bool control = h ? childControlWidth : childControlHeight;
    float align = AlignmentOnAxis(axis);
    bool alongOther = IsVertical() == h;
    float pad = h ? padding.Horizontal() : padding.Vertical();
    float inner = size - pad;
    auto children = Children();
    if (alongOther) {
        for (RectTransform* c : children) {
            float mn, pref, flex;
            ChildSizes(*c, axis, mn, pref, flex);
            // Without flexibility a child stops at its preferred size; with it, the child fills
            // the inner space. For size 200, inner 180, minimum 50 and preferred 100 the result is
            // 100, or 180 when flexible. Taking the maximum with mn keeps the upper bound from
            // dropping below the lower one, which std::clamp requires.
            float required = std::clamp(inner, mn, flex > 0 ? std::max(mn, size) : std::max(mn, pref));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within its slot: a child of 100 in a
                // slot of 180, centred, moves in by 40.
                float offsetInCell = (required - c->sizeDelta[Ax(axis)]) * align;
                SetChildAlongAxis(*c, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = h ? padding.left : padding.top;
    float multiplier = 0;
    // Space beyond the preferred total goes to the flexible children by weight: a surplus of 100
    // with weights 1 and 3 gives a multiplier of 25, so they gain 25 and 75. If no child is
    // flexible, the whole row is aligned instead; pad is subtracted there because StartOffset adds
    // the padding itself.
    float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - pad);
        else
            multiplier = surplus / TotalFlexible(axis);
    }
    float lerp = 0;
    // Finds how far the size lies between the two totals: size 150 between 100 and 200 gives 0.5,
    // so children get half of the way to their preferred size. Below the minimum it stays 0 and
    // children overflow at their minimums. Equal totals are skipped to avoid dividing by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        lerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        float mn, pref, flex;
        ChildSizes(*c, axis, mn, pref, flex);
        float childSize = mn + (pref - mn) * lerp + flex * multiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - c->sizeDelta[Ax(axis)]) * align;
            SetChildAlongAxis(*c, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child doesn't
        // shift its neighbours.
        pos += childSize + spacing;
    }
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    int n = static_cast<int>(Children().size());
    if (axis == Axis::Horizontal) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minCols = prefCols = std::max(1, constraintCount);
        } else if (constraint == Constraint::FixedRowCount) {
            minCols = prefCols =
                static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
        } else {
            // A flexible grid prefers a roughly square shape: 10 children ask for 4 columns,
            // though one column is accepted as the minimum.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        auto width = [&](int cols) {
            return padding.Horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
        };
        SetTotals(axis, width(minCols), width(prefCols), 0);
        return;
    }
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
    } else {
        // Relies on the width settled by the horizontal pass. One spacing is added because the
        // last column has none after it: width 320 without padding, cells of 100 and spacing 10
        // give 330 / 110 = 3 columns. The 0.001 keeps an exact fit from losing a column to
        // rounding.
        float width = Self().Size().x;
        int cols =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
    }
    float h = padding.Vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(axis, h, h, 0);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    auto children = Children();
    int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    // The horizontal pass sets widths alone; both coordinates wait for the vertical pass, when the
    // grid's width and height are both known.
    if (axis == Axis::Horizontal) {
        for (RectTransform* c : children)
            c->sizeDelta.x = cellSize.x;
        return;
    }
    Vec2 size = Self().Size();
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        cols = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount))));
    } else {
        cols = std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
    }
    // Drops columns that would stay empty, so alignment works on the block actually filled: 3
    // children with room for 5 columns are centred as 3. The early return for n == 0 keeps the
    // bounds valid.
    cols = std::clamp(cols, 1, n);
    int rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
    Vec2 required{cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    float sx = StartOffset(Axis::Horizontal, required.x);
    float sy = StartOffset(Axis::Vertical, required.y);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], Axis::Horizontal,
                          sx + (cellSize.x + spacing.x) * col, cellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], Axis::Vertical,
                          sy + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

// Works from the element's own components, including the totals of a group on the same object,
// which must therefore be calculated first.
void ContentSizeFitter::SetLayout(Axis axis) {
    FitMode fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained)
        return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                         : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

namespace {

// Holds borrowed pointers that are used within a single Rebuild. An object may carry several
// groups, but the last enabled fitter found wins.
struct Node {
    RectTransform* rect;
    std::vector<LayoutGroup*> groups;
    ContentSizeFitter* fitter;
};

// An inactive object hides its whole subtree. The walk goes on below elements without layout
// components, so groups deeper down are found, and ignoreLayout isn't consulted: such an element
// is left out by its parent but still lays out its own children.
void Collect(SceneObject& o, std::vector<Node>& out) {
    if (!o.ActiveSelf())
        return;
    Node n{nullptr, {}, nullptr};
    for (const auto& c : o.Components()) {
        if (!c->IsEnabled())
            continue;
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()))
            n.groups.push_back(g);
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()))
            n.fitter = f;
        else if (auto* r = dynamic_cast<RectTransform*>(c.get()))
            n.rect = r;
    }
    if (n.rect && (n.fitter || !n.groups.empty()))
        out.push_back(std::move(n));
    for (int i = 0; i < o.ChildCount(); ++i)
        Collect(o.Child(i), out);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    std::vector<Node> nodes;  // pre-order: parents before children
    Collect(root.GetSceneObject(), nodes);
    if (nodes.empty())
        return;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Reversed pre-order reaches children before their parents, so nested totals are fresh
        // when a parent group reads them.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            for (LayoutGroup* g : it->groups)
                g->CalculateLayoutInput(axis);
        // Parents come first, so a group divides a size its own parent has already set. The fitter
        // runs ahead of the groups on the same object because it changes the size they divide.
        for (Node& n : nodes) {
            if (n.fitter)
                n.fitter->SetLayout(axis);
            for (LayoutGroup* g : n.groups)
                g->SetLayout(axis);
        }
    }
}

}  // namespace Engine
