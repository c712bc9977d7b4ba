/*
 * Keeps a strip of items circling round the view's centre. Init collects the items and subscribes
 * to the scroll view; from then on each position change runs OnScroll, which measures the strip if
 * needed, asks Offset where each item lies and shifts the ones out of range by one whole strip
 * length. Nothing turns until Init has run with a scroll view that has content.
 */
#include "src/ui/InfiniteScroll.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellumink::Common {

using namespace Engine;

void InfiniteScroll::Init() {
    if (!scrollRect)
        scrollRect = GetComponent<ScrollRect>();
    ScrollRect* scroll = scrollRect.Get();
    if (!scroll || !scroll->content)
        return;
    _items.clear();
    SceneObject& content = scroll->content->GetSceneObject();
    for (int i = 0; i < content.ChildCount(); ++i) {
        if (auto* rt = content.Child(i).GetComponent<RectTransform>())
            _items.emplace_back(rt);
    }
    _horizontal = scroll->horizontal;
    _measured = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // Dropping the old subscription first lets Init run again, after the items change, without
    // handling each scroll twice.
    scroll->onValueChanged.RemoveOwner(this);
    scroll->onValueChanged.Add([this](Vec2) { OnScroll(); }, this);
}

void InfiniteScroll::OnDestroy() {
    if (auto* scroll = scrollRect.Get())
        scroll->onValueChanged.RemoveOwner(this);
}

// Needs a live scrollRect, which OnScroll has checked. Screen pixels are divided by the view's
// scale: a 300-unit view shown 600 pixels wide has 2 pixels per unit, so an item 240 pixels off
// centre is at 120.
float InfiniteScroll::Offset(RectTransform& item) const {
    // The item's centre from the view's centre, in the view's units.
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* view = scroll->viewport ? scroll->viewport.Get() : scroll->GetComponent<RectTransform>();
    Rect v = view->ScreenRect();
    Rect r = item.ScreenRect();
    int axis = _horizontal ? 0 : 1;
    float pixelsPerUnit = view->Size()[axis] > 0 ? v.Size()[axis] / view->Size()[axis] : 1.0f;
    return (r.Center()[axis] - v.Center()[axis]) / (pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f);
}

void InfiniteScroll::OnScroll() {
    ScrollRect* scroll = scrollRect.Get();
    int n = static_cast<int>(_items.size());
    if (!scroll || !scroll->content || n < 2 || !_items[0] || !_items[1])
        return;
    int axis = _horizontal ? 0 : 1;
    // A change of the items' size means the strip was laid out again: measure it again.
    if (!_measured || _items[0]->sizeDelta[axis] != _measuredSize) {
        // The smallest gap between neighbours, which the order the items were turned into
        // does not change.
        std::vector<float> at;
        for (auto& ref : _items) {
            if (ref)
                at.push_back(ref->anchoredPosition[axis]);
        }
        std::sort(at.begin(), at.end());
        _spacing = 0;
        for (std::size_t i = 1; i < at.size(); ++i) {
            float gap = at[i] - at[i - 1];
            // Items at the same position give a gap of 0, which is passed over.
            if (gap > 0 && (_spacing == 0 || gap < _spacing))
                _spacing = gap;
        }
        _measuredSize = _items[0]->sizeDelta[axis];
        _margin = _spacing * static_cast<float>(n) * 0.5f;
        // From now on the items are placed here, not by a layout.
        if (auto* layout = scroll->content->GetSceneObject().GetComponent<LayoutGroup>())
            layout->SetEnabled(false);
        _measured = true;
    }
    if (_spacing <= 0)
        return;
    SceneObject& content = scroll->content->GetSceneObject();
    float strip = _spacing * static_cast<float>(n);
    for (auto& ref : _items) {
        RectTransform* item = ref.Get();
        if (!item)
            continue;
        float x = Offset(*item);
        // With 5 items 200 apart the strip is 1000 and the margin 500: an item at 620 passes 600
        // and goes to -380, one at -520 goes to 480. Both land inside the limits, so neither jumps
        // straight back.
        if (x > _margin + LeadingSlack) {
            item->anchoredPosition[axis] -= strip;
            // The order turns by one place per jump; _items keeps its own order.
            content.Child(content.ChildCount() - 1).SetSiblingIndex(0);
        } else if (x < -_margin) {
            item->anchoredPosition[axis] += strip;
            content.Child(0).SetSiblingIndex(content.ChildCount() - 1);
        }
    }
}

}  // namespace Vellumink::Common
