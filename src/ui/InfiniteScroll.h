#pragma once
// InfiniteScroll: makes a scroll view's strip of equally spaced items endless. The view moves
// without limits; whenever an item drifts more than half the strip away from the view's
// centre it jumps to the other end of the strip (and the content's child order turns with
// it), so swiping never reaches an end. Horizontal views turn along x, vertical ones along y.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Vellumink::Common {

class InfiniteScroll : public Engine::Component {
public:
    // Slack before an item at the far end jumps (UI units), so an item half out on the
    // leading side is not moved back and forth.
    static constexpr float LeadingSlack = 100;

    // The scroll view (by default the one on this object).
    Engine::Ref<Engine::ScrollRect> scrollRect;

    // Takes the content's children as the items and starts listening to the view.
    void Init();
    int ItemCount() const { return static_cast<int>(_items.size()); }

    void OnDestroy() override;

private:
    void OnScroll();
    float Offset(Engine::RectTransform& item) const;

    std::vector<Engine::Ref<Engine::RectTransform>> _items;
    bool _measured = false;
    bool _horizontal = true;
    float _spacing = 0;
    float _margin = 0;
    float _measuredSize = 0;
};

}  // namespace Vellumink::Common
