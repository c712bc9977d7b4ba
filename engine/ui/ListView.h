#pragma once
// ListView: the list-view virtualiser. A horizontal or vertical list of items of varying
// sizes (optionally several items across per row, for grids) over a ScrollRect on the same
// object. Only the items in view have view holders; a holder that scrolls out is recycled
// (the recycle hook runs) and bound to the next item that scrolls in, so a list of
// thousands keeps a handful of live holders. Adapters derive from ListView and override
// the hooks, or set the std::function ones.
//
// Normalised position: vertical 1 = the start (top) … 0 = the end; horizontal 0 = the start
// (left) … 1 = the end, as the scroll view has it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"

namespace Engine {

class ScrollRect;

struct ListViewHolder {
    virtual ~ListViewHolder() = default;
    SceneObject* root = nullptr;
    RectTransform* rect = nullptr;
    int itemIndex = -1;
};

class ListView : public Component {
public:
    enum class Orientation { Vertical, Horizontal };
    Orientation orientation = Orientation::Vertical;
    RectOffset padding;
    float spacing = 0;            // between rows (and between items across a row)
    int itemsPerRow = 1;          // items across: 1 for a list, more for a grid
    float defaultItemSize = 100;  // along the scrolling axis
    Prefab itemTemplate;          // builds a holder's object

    // Hooks (the virtual ones call these when set).
    std::function<float(int)> itemSize;
    std::function<void(ListViewHolder&)> onBind;
    std::function<void(ListViewHolder&, int)> onRecycle;
    Event<double> onScrollPositionChanged;

    virtual std::unique_ptr<ListViewHolder> CreateViewsHolder(int itemIndex);
    virtual void UpdateViewsHolder(ListViewHolder& holder);
    // Before a holder is recycled (newItemIndex: the item it will show next, or -1).
    virtual void OnBeforeRecycleOrDisableViewsHolder(ListViewHolder& holder, int newItemIndex);
    virtual float GetItemSize(int itemIndex);

    int ItemsCount() const { return _count; }
    void ResetItems(int count, bool keepVelocity = false);
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);
    // Binds every visible holder again (and re-reads the item sizes).
    void Refresh();

    // Brings item `index` to the view: the point at itemPivot (0 start … 1 end) of the item
    // goes to viewportOffset (0 start … 1 end) of the view; clamped to the content.
    void ScrollTo(int index, float viewportOffset = 0, float itemPivot = 0);
    void SmoothScrollTo(int index, float duration, float viewportOffset = 0, float itemPivot = 0,
                        std::function<void()> onDone = {});
    bool IsSmoothScrolling() const { return _smooth.active; }

    double GetNormalizedPosition();
    void SetNormalizedPosition(double p);
    // Distance of the view's start from the content's start, UI units.
    float ScrollOffset();
    float ContentLength() const;
    float ViewLength();

    int VisibleItemsCount() const { return static_cast<int>(_active.size()); }
    int LiveHolderCount() const { return static_cast<int>(_active.size() + _pool.size()); }
    int HoldersCreated() const { return _created; }
    ListViewHolder* GetItemViewsHolderIfVisible(int index) const;
    const std::vector<std::unique_ptr<ListViewHolder>>& VisibleHolders() const { return _active; }
    ScrollRect* Scroll() const { return _scroll; }
    RectTransform* Content() const { return _content; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Places holders for the current scroll position; runs every frame and after changes.
    void UpdateVisible();

private:
    void MeasureItems();
    void SetScrollOffset(float s);
    void Place(ListViewHolder& h);
    int Groups() const;
    float MaxOffset();
    void RecycleAll();

    ScrollRect* _scroll = nullptr;
    RectTransform* _content = nullptr;
    int _count = 0;
    std::vector<float> _groupStart;  // per row, plus the end
    std::vector<std::unique_ptr<ListViewHolder>> _active;
    std::vector<std::unique_ptr<ListViewHolder>> _pool;
    int _created = 0;
    double _lastReported = -1;
    float _lastCross = -1;
    struct Smooth {
        bool active = false;
        float from = 0, to = 0, duration = 0, elapsed = 0;
        std::function<void()> onDone;
    } _smooth;
};

}  // namespace Engine
