/*
 * Shows a long list through a few reused item objects. MeasureItems turns item sizes into row
 * start positions and the content's length; UpdateVisible then searches those starts for the rows
 * in view, pools the holders that left and places and binds holders for the items that entered.
 * Scrolling, jumps, animation and item changes all end in UpdateVisible. The starts must be
 * measured again whenever the count or a size changes, before anything is placed. A row here is a
 * group of itemsPerRow items, a column when the list is horizontal.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void ListView::Awake() {
    _scroll = GetComponent<ScrollRect>();
    if (!_scroll)
        _scroll = &AddComponent<ScrollRect>();
    bool vertical = orientation == Orientation::Vertical;
    _scroll->horizontal = !vertical;
    _scroll->vertical = vertical;
    _content = _scroll->content.Get();
    if (!_content) {
        auto& c = GetSceneObject().CreateChild("Content");
        _content = &c.AddComponent<RectTransform>();
        _scroll->content.Reset(_content);
    }
    // The content hangs from the edge where the list starts and stretches across the other axis,
    // so a zero offset shows the first item and only the length along the scroll axis needs
    // setting.
    if (vertical) {
        _content->anchorMin = {0, 1};
        _content->anchorMax = {1, 1};
        _content->pivot = {0.5f, 1};
        _content->sizeDelta = {0, 0};
        _content->anchoredPosition = {0, 0};
    } else {
        _content->anchorMin = {0, 0};
        _content->anchorMax = {0, 1};
        _content->pivot = {0, 0.5f};
        _content->sizeDelta = {0, 0};
        _content->anchoredPosition = {0, 0};
    }
    _scroll->onValueChanged.Add([this](Vec2) { UpdateVisible(); }, this);
}

std::unique_ptr<ListViewHolder> ListView::CreateViewsHolder(int) {
    auto h = std::make_unique<ListViewHolder>();
    World& w = GetSceneObject().GetWorld();
    h->root = itemTemplate ? &w.Instantiate(itemTemplate, &_content->GetSceneObject(), "Item")
                           : &_content->GetSceneObject().CreateChild("Item");
    h->rect = h->root->GetComponent<RectTransform>();
    // Place writes through rect, so a holder must not leave here without one.
    if (!h->rect)
        h->rect = &h->root->AddComponent<RectTransform>();
    return h;
}

void ListView::UpdateViewsHolder(ListViewHolder& holder) {
    if (onBind)
        onBind(holder);
}

void ListView::OnBeforeRecycleOrDisableViewsHolder(ListViewHolder& holder, int newItemIndex) {
    if (onRecycle)
        onRecycle(holder, newItemIndex);
}

float ListView::GetItemSize(int itemIndex) {
    // Asked for every item while measuring and again in Place, so the answer must stay the same
    // until the next measuring; call Refresh after a size changes.
    return itemSize ? itemSize(itemIndex) : defaultItemSize;
}

int ListView::Groups() const {
    int k = std::max(1, itemsPerRow);
    // Rounds up so a partly filled last row counts: 7 items at 3 per row give (7 + 2) / 3 = 3.
    return (_count + k - 1) / k;
}

void ListView::MeasureItems() {
    int k = std::max(1, itemsPerRow);
    int groups = Groups();
    bool vertical = orientation == Orientation::Vertical;
    float pos = vertical ? padding.top : padding.left;
    // One entry more than there are rows: the last holds the end of the final row. With top
    // padding 10, spacing 5 and rows of 100 and 50, the entries are 10, 115 and 165.
    _groupStart.assign(static_cast<std::size_t>(groups) + 1, 0);
    for (int g = 0; g < groups; ++g) {
        _groupStart[static_cast<std::size_t>(g)] = pos;
        float size = 0;
        for (int i = g * k; i < std::min(_count, (g + 1) * k); ++i)
            size = std::max(size, GetItemSize(i));
        pos += size + (g + 1 < groups ? spacing : 0);
    }
    _groupStart[static_cast<std::size_t>(groups)] = pos;
    float length = pos + (vertical ? padding.bottom : padding.right);
    if (vertical)
        _content->sizeDelta.y = length;
    else
        _content->sizeDelta.x = length;
}

float ListView::ContentLength() const {
    if (!_content)
        return 0;
    return orientation == Orientation::Vertical ? _content->sizeDelta.y : _content->sizeDelta.x;
}

float ListView::ViewLength() {
    if (!_scroll)
        return 0;
    Rect v = _scroll->ViewBounds();
    return orientation == Orientation::Vertical ? v.height : v.width;
}

float ListView::MaxOffset() {
    return std::max(0.0f, ContentLength() - ViewLength());
}

float ListView::ScrollOffset() {
    if (!_content)
        return 0;
    // Horizontal content moves left to reveal later items, hence the minus; the offset grows
    // towards the end of the list in both orientations.
    return orientation == Orientation::Vertical ? _content->anchoredPosition.y
                                                : -_content->anchoredPosition.x;
}

void ListView::SetScrollOffset(float s) {
    if (orientation == Orientation::Vertical)
        _content->anchoredPosition.y = s;
    else
        _content->anchoredPosition.x = -s;
}

void ListView::RecycleAll() {
    for (auto& h : _active) {
        // The holder still carries its old itemIndex during this call; -1 says that no new item is
        // assigned yet.
        OnBeforeRecycleOrDisableViewsHolder(*h, -1);
        h->root->SetActive(false);
        h->itemIndex = -1;
        _pool.push_back(std::move(h));
    }
    _active.clear();
}

void ListView::ResetItems(int count, bool keepVelocity) {
    if (!_content)
        return;
    Vec2 velocity = _scroll->Velocity();
    RecycleAll();
    _count = std::max(0, count);
    MeasureItems();
    // A shorter list may end before the old offset: with content 700 and view 400, an offset of
    // 600 becomes 300.
    SetScrollOffset(std::clamp(ScrollOffset(), 0.0f, MaxOffset()));
    if (keepVelocity)
        _scroll->SetVelocity(velocity);
    else
        _scroll->StopMovement();
    UpdateVisible();
}

void ListView::InsertItems(int index, int count) {
    if (count <= 0)
        return;
    index = std::clamp(index, 0, _count);
    Vec2 velocity = _scroll->Velocity();
    RecycleAll();
    _count += count;
    MeasureItems();
    _scroll->SetVelocity(velocity);
    UpdateVisible();
}

void ListView::RemoveItems(int index, int count) {
    if (count <= 0 || index < 0 || index >= _count)
        return;
    count = std::min(count, _count - index);
    RecycleAll();
    _count -= count;
    MeasureItems();
    SetScrollOffset(std::clamp(ScrollOffset(), 0.0f, MaxOffset()));
    UpdateVisible();
}

void ListView::Refresh() {
    if (!_content)
        return;
    // Measuring comes first because Place reads the row starts. The closing UpdateVisible is
    // needed too, as new sizes can change which rows are in view.
    MeasureItems();
    for (auto& h : _active) {
        Place(*h);
        UpdateViewsHolder(*h);
    }
    UpdateVisible();
}

void ListView::Place(ListViewHolder& h) {
    int k = std::max(1, itemsPerRow);
    int g = h.itemIndex / k, col = h.itemIndex % k;
    float start = _groupStart[static_cast<std::size_t>(g)];
    float size = GetItemSize(h.itemIndex);
    bool vertical = orientation == Orientation::Vertical;
    Rect c = _content->GetRect();
    float cross = vertical ? c.width - padding.Horizontal() : c.height - padding.Vertical();
    // Width 340 with 10 padding on each side, spacing 10 and 3 per row gives (320 - 20) / 3 = 100,
    // so the cells start at 10, 120 and 230.
    float cell = (cross - spacing * (k - 1)) / k;
    RectTransform& r = *h.rect;
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    if (vertical) {
        r.anchoredPosition = {padding.left + col * (cell + spacing), -start};
        r.sizeDelta = {cell, size};
    } else {
        r.anchoredPosition = {start, -(padding.top + col * (cell + spacing))};
        r.sizeDelta = {size, cell};
    }
}

void ListView::UpdateVisible() {
    if (!_content)
        return;
    // A new cross size (the list was laid out or resized) moves every holder.
    Vec2 contentSize = _content->GetRect().Size();
    float cross = orientation == Orientation::Vertical ? contentSize.x : contentSize.y;
    if (cross != _lastCross) {
        _lastCross = cross;
        for (auto& h : _active)
            Place(*h);
    }
    int groups = Groups();
    float s = ScrollOffset();
    float view = ViewLength();
    // This empty range stands when there are no rows or the view has no size; lastItem becomes -1,
    // so every holder is recycled and none is placed.
    int firstGroup = 0, lastGroup = -1;
    if (groups > 0 && view > 0) {
        // First row ending (spacing after it aside) after the view's start, last row starting
        // before its end.
        auto begin = _groupStart.begin(), end = _groupStart.begin() + groups;
        // With starts 10, 115, 220, end 320 and spacing 5, an offset of 112 looks for the first
        // entry above 117. That is 220, the end of row 1, so row 1 is first; row 0 ended at 110.
        // The final row has no spacing after it, which can push the result one too far; the clamp
        // below brings it back.
        firstGroup = static_cast<int>(std::upper_bound(begin + 1, end + 1, s + spacing) - begin) - 1;
        lastGroup = static_cast<int>(std::lower_bound(begin, end, s + view) - begin) - 1;
        firstGroup = std::clamp(firstGroup, 0, groups - 1);
        lastGroup = std::clamp(lastGroup, -1, groups - 1);
    }
    int k = std::max(1, itemsPerRow);
    int firstItem = firstGroup * k, lastItem = std::min(_count - 1, (lastGroup + 1) * k - 1);
    // Recycle holders that left the view.
    for (std::size_t i = 0; i < _active.size();) {
        int idx = _active[i]->itemIndex;
        // Recycling runs before the fill loop so that holders freed here serve the items entering
        // in the same pass.
        if (idx < firstItem || idx > lastItem) {
            auto h = std::move(_active[i]);
            _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
            OnBeforeRecycleOrDisableViewsHolder(*h, -1);
            h->root->SetActive(false);
            h->itemIndex = -1;
            _pool.push_back(std::move(h));
        } else {
            ++i;
        }
    }
    for (int idx = firstItem; idx <= lastItem; ++idx) {
        if (GetItemViewsHolderIfVisible(idx))
            continue;
        std::unique_ptr<ListViewHolder> h;
        if (!_pool.empty()) {
            h = std::move(_pool.back());
            _pool.pop_back();
        } else {
            // Reached only with an empty pool, so the number of holders settles at the most items
            // shown at once.
            h = CreateViewsHolder(idx);
            ++_created;
        }
        // The index must be set before Place and the binding, which work from it. The holder joins
        // _active only afterwards, so a lookup by index during binding does not find it.
        h->itemIndex = idx;
        h->root->SetActive(true);
        Place(*h);
        UpdateViewsHolder(*h);
        _active.push_back(std::move(h));
    }
    double p = GetNormalizedPosition();
    // Compares with the last reported value, so a change of content length or view size is
    // reported as well as a scroll.
    if (p != _lastReported) {
        _lastReported = p;
        onScrollPositionChanged.Invoke(p);
    }
}

ListViewHolder* ListView::GetItemViewsHolderIfVisible(int index) const {
    for (const auto& h : _active)
        if (h->itemIndex == index)
            return h.get();
    return nullptr;
}

void ListView::ScrollTo(int index, float viewportOffset, float itemPivot) {
    if (!_content || _count == 0)
        return;
    _smooth.active = false;
    index = std::clamp(index, 0, _count - 1);
    int g = index / std::max(1, itemsPerRow);
    // Puts the item's pivot point at the given fraction of the view. An item at 500 of size 100,
    // with both fractions 0.5 and a view of 400, gives 500 + 50 - 200 = 350, which centres it.
    float target = _groupStart[static_cast<std::size_t>(g)] + itemPivot * GetItemSize(index) -
                   viewportOffset * ViewLength();
    _scroll->StopMovement();
    SetScrollOffset(std::clamp(target, 0.0f, MaxOffset()));
    UpdateVisible();
}

void ListView::SmoothScrollTo(int index, float duration, float viewportOffset, float itemPivot,
                              std::function<void()> onDone) {
    if (!_content || _count == 0) {
        if (onDone)
            onDone();
        return;
    }
    index = std::clamp(index, 0, _count - 1);
    int g = index / std::max(1, itemsPerRow);
    float target = _groupStart[static_cast<std::size_t>(g)] + itemPivot * GetItemSize(index) -
                   viewportOffset * ViewLength();
    // Replaces a scroll still running, whose onDone is then dropped without being called.
    _smooth = {true, ScrollOffset(),   std::clamp(target, 0.0f, MaxOffset()), std::max(0.0f, duration),
               0,    std::move(onDone)};
    _scroll->StopMovement();
    // With no duration the single step runs now instead of waiting for the next frame.
    if (_smooth.duration == 0)
        Update();
}

void ListView::Update() {
    if (!_smooth.active)
        return;
    if (_scroll->IsDragging()) {  // the finger takes over
        // Ends the animation without calling onDone.
        _smooth.active = false;
        return;
    }
    RequestRedraw();
    _smooth.elapsed += Time::DeltaTime();
    float t = _smooth.duration > 0 ? std::min(1.0f, _smooth.elapsed / _smooth.duration) : 1.0f;
    // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time exactly
    // half.
    float e = t * t * (3 - 2 * t);
    _scroll->StopMovement();
    SetScrollOffset(_smooth.from + (_smooth.to - _smooth.from) * e);
    UpdateVisible();
    if (t >= 1) {
        _smooth.active = false;
        // Moved out before the call, so the callback can start another smooth scroll without its
        // new state being overwritten.
        auto done = std::move(_smooth.onDone);
        if (done)
            done();
    }
}

void ListView::LateUpdate() {
    // Catches layout or size changes that raise no scroll event.
    UpdateVisible();
}

double ListView::GetNormalizedPosition() {
    float max = MaxOffset();
    bool vertical = orientation == Orientation::Vertical;
    if (max <= 0)
        return vertical ? 1.0 : 0.0;
    double t = std::clamp(ScrollOffset() / max, 0.0f, 1.0f);
    return vertical ? 1.0 - t : t;
}

void ListView::SetNormalizedPosition(double p) {
    if (!_content)
        return;
    p = std::clamp(p, 0.0, 1.0);
    // Vertical positions run from 1 at the top to 0 at the bottom: with a maximum offset of 600,
    // 0.75 gives an offset of 150.
    double t = orientation == Orientation::Vertical ? 1.0 - p : p;
    _smooth.active = false;
    _scroll->StopMovement();
    SetScrollOffset(static_cast<float>(t * MaxOffset()));
    UpdateVisible();
}

}  // namespace Engine
