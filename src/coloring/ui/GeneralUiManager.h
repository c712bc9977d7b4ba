#pragma once
// GeneralUiManager: the coloring scene's frame. It shows and hides the common UI (the top
// bar's controls), chooses between the mode-switch booster and the mode tabs (tabs once free
// mode is unlocked for the picture), and answers layout questions for the camera and the
// finish screen: the top and bottom bar heights and the camera's viewport above the bottom
// bar. Heights are UI units of the scene canvas; the *Px answers are screen pixels.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Vellumink::Common {
class DeviceCanvasScaler;
}

namespace Vellumink::Coloring {

class SwitchModesButton;
class TabsManager;

class GeneralUiManager : public Engine::Component {
public:
    static constexpr float DefaultTopOffset = 228;
    static constexpr float TabletTopOffset = 238;

    Engine::Ref<Common::DeviceCanvasScaler> canvasScaler;
    // Width in UI units of the finish screen's canvas (its scaler's canvas width).
    float finishCanvasWidth = 1080;
    float topOffset = DefaultTopOffset;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> bottomPanel;
    Engine::Ref<Engine::Button> zoomOutButton;
    Engine::Ref<SwitchModesButton> switchModesButton;
    Engine::Ref<SwitchModesButton> switchModesButtonOnFinishScreen;
    Engine::Ref<TabsManager> tabs;
    // What fades with the common UI.
    std::vector<Engine::Ref<Engine::CanvasGroup>> commonUiElements;
    bool isActiveUi = false;
    // Bar heights in screen pixels for a scene without bars (tests, tools).
    float topBoundaryPx = 0;
    float bottomBoundaryPx = 0;

    void Start() override;

    virtual void ShowUi();
    virtual void HideUi();
    bool IsShown() const { return isActiveUi; }
    virtual void SetInitValues();
    void UpdateTabsView(bool isNumbersMode, bool stateActive);
    void RestartTabs();
    void UpdateButtonsView();
    bool DecrementSwitchModeBoosterCount();
    void HideSwitchModesButton();

    virtual void SetZoomButtonActive(bool active);
    bool ZoomButtonActive() const;
    // The zoom-out button runs the handler.
    virtual void SubscribeZoomOutButton(std::function<void()> handler);
    void PressZoomOut();

    Engine::Vec2 canvasSize() const;
    virtual Engine::Rect GetViewportRect() const;
    virtual float GetImageOffset(float offset) const;
    virtual float GetBottomBoundaryPx() const;
    float GetBottomBoundaryRelative() const;
    virtual float GetTopBoundaryPx() const;

private:
    float ComputedTopOffset() const;
    bool _started = false;
    float BottomBarHeight() const;
    std::function<void()> _zoomOut;
    bool _zoomButtonActive = false;
};

}  // namespace Vellumink::Coloring
