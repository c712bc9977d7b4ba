/*
 * Shows, hides, clears and lines up the next-picture cells, and fits the panel's paddings to the
 * screen. References to layouts and texts may be unset, and the steps that need them are then
 * skipped. For a new set of pictures the old cells are cleared, the new ones added by the caller,
 * and the row arranged last, because its width depends on the cells present.
 */
#include "src/coloring/finish/FinishScreenBottomPanel.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/common/SafeAreaDetection.h"

namespace Vellumink::Coloring {

void FinishScreenBottomPanel::SetBottomButtonsSizes(float canvasHeight, float offset) {
    auto* grid = nextPicturesParent ? nextPicturesParent->GetComponent<Engine::LayoutGroup>() : nullptr;
    // The grid's own paddings are kept from the first call and later values are computed from
    // them, so repeated calls do not add up.
    if (grid && !_sizesInited) {
        _initNextPicsTopPadding = grid->padding.top;
        _initNextPicsBotPadding = grid->padding.bottom;
        _sizesInited = true;
    }
    float screenHeight = Common::SafeAreaDetection::ScreenHeight();
    float safeHeight = Common::SafeAreaDetection::ScreenSafeArea().height;
    // The button paddings change only when there is a bottom offset and the safe area is shorter
    // than the screen.
    if (auto* buttons = bottomButtonsLayout.Get();
        buttons && offset > 0.1f && std::abs(safeHeight - screenHeight) > 0.1f) {
        buttons->padding.top = paddingTop;
        buttons->padding.bottom = paddingBottom;
    }
    if (grid) {
        grid->padding.top = _initNextPicsTopPadding - extraPaddingTop;
        grid->padding.bottom = _initNextPicsBotPadding + extraPaddingBottom;
    }
    // Converts screen pixels to canvas units: an offset of 100 on a 2400-pixel screen with a
    // 1920-unit canvas gives 80. The height test avoids a division by zero.
    if (auto* main = mainVerticalLayout.Get(); main && screenHeight > 0)
        main->padding.bottom = std::trunc(offset / screenHeight * canvasHeight);
}

void FinishScreenBottomPanel::DisableNextPics() {
    if (auto* t = nextPicsText.Get())
        t->GetSceneObject().SetActive(false);
    if (auto* g = nextPicturesParent.Get())
        g->GetSceneObject().SetActive(false);
}

void FinishScreenBottomPanel::EnableNextPics() {
    if (auto* t = nextPicsText.Get())
        t->GetSceneObject().SetActive(true);
    if (auto* g = nextPicturesParent.Get())
        g->GetSceneObject().SetActive(true);
}

void FinishScreenBottomPanel::ClearNextPics() {
    auto* g = nextPicturesParent.Get();
    if (!g)
        return;
    auto& parent = g->GetSceneObject();
    auto& world = parent.GetWorld();
    // Counting upward relies on Destroy only marking a child, which stays in the list for now;
    // ArrangeNextPics skips such children.
    for (int i = 0; i < parent.ChildCount(); ++i)
        world.Destroy(parent.Child(i));
}

void FinishScreenBottomPanel::ArrangeNextPics() {
    auto* g = nextPicturesParent.Get();
    if (!g)
        return;
    std::vector<Engine::RectTransform*> cells;
    auto& parent = g->GetSceneObject();
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto& child = parent.Child(i);
        if (child.IsDestroyRequested())
            continue;
        if (auto* rt = child.GetComponent<Engine::RectTransform>())
            cells.push_back(rt);
    }
    float width = 0;
    for (auto* c : cells)
        width += c->sizeDelta.x;
    // The empty case is tested because size() - 1 is unsigned and would wrap to a huge number.
    width += cellSpacing * static_cast<float>(cells.empty() ? 0 : cells.size() - 1);
    // Three cells of 290 with gaps of 30 make 930, so x starts at -465 and the centres land at
    // -320, 0 and 320.
    float x = -width / 2;
    for (auto* c : cells) {
        c->anchorMin = c->anchorMax = {0.5f, 0.5f};
        c->pivot = {0.5f, 0.5f};
        c->anchoredPosition = {x + c->sizeDelta.x / 2, 0};
        x += c->sizeDelta.x + cellSpacing;
    }
}

}  // namespace Vellumink::Coloring
