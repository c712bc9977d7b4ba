/*
 * Keeps parts of the menu in step with a value that changes elsewhere: a scroll position, the kind
 * of device, an animated number. The two event listeners are added in Awake under their component
 * as owner and taken off by that owner in OnDestroy.
 */
#include "src/menu/MenuLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/base/DeviceUtils.h"
#include "src/common/ResolutionDetection.h"
#include "src/menu/CategoriesGridAdapter.h"
#include "src/menu/TabsManager.h"

namespace Vellumink::Menu {

using namespace Engine;

void ScrollRectLinker::Awake() {
    _scrollRect.Reset(GetComponent<ScrollRect>());
    // The adapter must be set before Awake runs; one set later gets no listener.
    if (categoriesGridAdapter) {
        Ref<ScrollRectLinker> self(this);
        categoriesGridAdapter->onScrollPositionChanged.Add(
            [self](double p) {
                if (self)
                    self->MirrorPos(p);
            },
            this);
    }
}

void ScrollRectLinker::OnDestroy() {
    if (categoriesGridAdapter)
        categoriesGridAdapter->onScrollPositionChanged.RemoveOwner(this);
}

void ScrollRectLinker::MirrorPos(double position) {
    if (_scrollRect)
        _scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(position));
    if (scrollbar)
        scrollbar->value = static_cast<float>(position);
}

void SideMover::Awake() {
    if (auto* rt = GetComponent<RectTransform>())
        _startX = rt->anchoredPosition.x;
    Ref<SideMover> self(this);
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [self](bool isTablet) {
            if (self)
                self->MoveX(isTablet);
        },
        this);
}

void SideMover::OnDestroy() {
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
}

void SideMover::Start() {
    if (needMoveLeftOnTabletWide || needMoveRightOnTabletWide)
        MoveX(Utils::DeviceUtils::IsTablet());
}

void SideMover::MoveX(bool isTablet) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        return;
    // Both places are counted from _startX, so repeated switches do not add up: with a start of
    // 100 and an offset of 40, a left mover goes to 60 on a tablet and back to 100 off it.
    if (!isTablet)
        rt->anchoredPosition.x = _startX;
    else
        rt->anchoredPosition.x = needMoveLeftOnTabletWide ? _startX - xOffset : _startX + xOffset;
}

void UiShadersProperty::Awake() {
    auto* graphic = GetComponent<Graphic>();
    // Both fields start at the material's own value, so nothing is pushed until _myCustomFloat
    // changes.
    if (graphic && graphic->material)
        _pushed = _myCustomFloat = graphic->material->GetFloat(PropertyName);
}

void UiShadersProperty::LateUpdate() {
    auto* graphic = GetComponent<Graphic>();
    // Leaving before _pushed is updated keeps a change pending until there is a material to take
    // it.
    if (!graphic || !graphic->material || _myCustomFloat == _pushed)
        return;
    _pushed = _myCustomFloat;
    graphic->material->SetFloat(PropertyName, _pushed);
}

}  // namespace Vellumink::Menu
