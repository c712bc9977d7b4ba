#pragma once
// GeneralUiManager: the coloring scene's frame UI as the rest of the scene sees it: the
// heights of the top and bottom bars, the camera's viewport, the zoom-out button. The full
// frame UI (tabs, back, switch-modes and finish panels) builds on this component; until then
// the scene sets the bar heights and the operations below keep their plain meaning.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vellumink::Coloring {

class GeneralUiManager : public Engine::Component {
public:
    float topBoundaryPx = 0;
    float bottomBoundaryPx = 0;
    // Width in UI units of the finish screen's canvas (its scaler's canvas width).
    float finishCanvasWidth = 1080;
    // Normalised viewport of the coloring camera.
    Engine::Rect viewportRect{0, 0, 1, 1};

    virtual float GetTopBoundaryPx() const { return topBoundaryPx; }
    virtual float GetBottomBoundaryPx() const { return bottomBoundaryPx; }
    virtual Engine::Rect GetViewportRect() const { return viewportRect; }
    virtual float GetImageOffset(float /*anchoredY*/) const { return 0; }

    virtual void SetInitValues() {}
    virtual void ShowUi() { _shown = true; }
    virtual void HideUi() { _shown = false; }
    bool IsShown() const { return _shown; }

    virtual void SetZoomButtonActive(bool active) { _zoomButtonActive = active; }
    bool ZoomButtonActive() const { return _zoomButtonActive; }
    // The handler the zoom-out button runs.
    virtual void SubscribeZoomOutButton(std::function<void()> handler) { _zoomOut = std::move(handler); }
    void PressZoomOut() {
        if (_zoomOut)
            _zoomOut();
    }

private:
    bool _shown = false;
    bool _zoomButtonActive = false;
    std::function<void()> _zoomOut;
};

}  // namespace Vellumink::Coloring
