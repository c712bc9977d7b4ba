/*
 * Switches the common controls on and off and converts bar sizes between UI units and screen
 * pixels. Layout answers are computed on request from the current screen size and canvas scale,
 * except the top offset, which Start caches. Conversions use the ratio of canvas height to screen
 * height. Visibility is guarded by isActiveUi, and each real show also chooses again between the
 * switch button and the tabs.
 */
#include "src/coloring/ui/GeneralUiManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "src/base/DeviceUtils.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/coloring/ui/TabsManager.h"
#include "src/common/DeviceCanvasScaler.h"
#include "src/common/SafeAreaDetection.h"
#include "src/configs/GameConfig.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Coloring {

namespace {

bool IsTablet() {
    const auto* config = Configs::GameConfig::Active();
    return config ? config->IsTablet() : Utils::DeviceUtils::IsTablet();
}

// At least 1, because callers divide by it.
float ScreenHeight() {
    return static_cast<float>(std::max(Engine::Screen::Height(), 1));
}

}  // namespace

void GeneralUiManager::Start() {
    topOffset = ComputedTopOffset();
    _started = true;
}

// Adds the screen inset above the safe area, in UI units, to the reach of the top bar. With a
// canvas height of 1920, a screen height of 2400 and a safe area ending at 2300, the inset of 100
// px becomes 80 units. A bar at y = 0 with height 148 gives bar = -148, so the result is 80 + 148
// = 228. Tablets skip this and use the constant.
float GeneralUiManager::ComputedTopOffset() const {
    if (IsTablet())
        return TabletTopOffset;
    float h = canvasSize().y;
    float screenH = ScreenHeight();
    float inset = std::max(0.0f, screenH - Common::SafeAreaDetection::ScreenSafeArea().Max().y);
    float bar = 0;
    if (auto* top = topPanel.Get())
        bar = top->anchoredPosition.y - top->sizeDelta.y;
    return h * inset / screenH - bar;
}

Engine::Vec2 GeneralUiManager::canvasSize() const {
    // From the screen and the scaler as they are now (the canvas itself is laid out later).
    Engine::Vec2 screen{static_cast<float>(std::max(Engine::Screen::Width(), 1)), ScreenHeight()};
    // The scaler on this object comes first, then the canvasScaler reference, then a fixed 1080 by
    // 1920. Dividing by the scale turns pixels into UI units: a 1080 by 2400 screen at scale 1.5
    // is a 720 by 1600 canvas.
    if (auto* scaler = GetComponent<Engine::CanvasScaler>()) {
        float scale =
            Engine::CanvasScaler::ScaleFor(screen, scaler->referenceResolution, scaler->matchWidthOrHeight);
        return {screen.x / scale, screen.y / scale};
    }
    if (auto* scaler = canvasScaler.Get())
        return scaler->GetCanvasSize();
    return {1080, 1920};
}

float GeneralUiManager::BottomBarHeight() const {
    if (auto* bar = bottomPanel.Get())
        return bar->Size().y;
    // Without a bar, the pixel setting is converted to UI units, so callers get the same unit
    // either way.
    return bottomBoundaryPx * canvasSize().y / ScreenHeight();
}

Engine::Rect GeneralUiManager::GetViewportRect() const {
    // The clamp keeps at least half of the screen for the picture. A bar of 288 on a canvas of
    // 1920 gives y = 0.15 and a height of 0.85.
    float y = std::clamp(GetBottomBoundaryRelative(), 0.0f, 0.5f);
    // Only the part above the bottom bar: the height stops at the screen's top.
    return {0, y, 1, 1 - y};
}

float GeneralUiManager::GetImageOffset(float offset) const {
    float h = canvasSize().y;
    float b = BottomBarHeight();
    float y = GetViewportRect().y;
    // The offset is measured from half the bar's height, scaled to half the canvas, then enlarged
    // because the viewport is shorter than the screen. With h = 1920, b = 288 and y = 0.15, an
    // offset of 624 gives -(480 / 960) / 0.85, about -0.59; an offset of 144 gives 0.
    return -((offset - b / 2) / (h / 2)) / (1 - y);
}

float GeneralUiManager::GetBottomBoundaryPx() const {
    if (!bottomPanel)
        return bottomBoundaryPx;
    return BottomBarHeight() * ScreenHeight() / canvasSize().y;
}

float GeneralUiManager::GetBottomBoundaryRelative() const {
    return BottomBarHeight() / canvasSize().y;
}

float GeneralUiManager::GetTopBoundaryPx() const {
    if (!topPanel)
        return topBoundaryPx;
    // The camera may ask before this component has started.
    float offset = _started ? topOffset : ComputedTopOffset();
    return offset * ScreenHeight() / canvasSize().y;
}

void GeneralUiManager::ShowUi() {
    if (isActiveUi)
        return;
    Engine::Log::Info("Common UI - Show");
    isActiveUi = true;
    for (auto& element : commonUiElements) {
        if (auto* group = element.Get()) {
            // A tween still running on the group could overwrite the values set below.
            Engine::Tweens::Kill(*group);
            group->alpha = 1;
            group->blocksRaycasts = true;
            group->interactable = true;
        }
    }
    SetInitValues();
}

void GeneralUiManager::HideUi() {
    if (!isActiveUi)
        return;
    Engine::Log::Info("Common UI - Hide");
    isActiveUi = false;
    for (auto& element : commonUiElements) {
        if (auto* group = element.Get()) {
            Engine::Tweens::Kill(*group);
            group->alpha = 0;
            group->blocksRaycasts = false;
            group->interactable = false;
        }
    }
    HideSwitchModesButton();
}

void GeneralUiManager::HideSwitchModesButton() {
    if (auto* button = switchModesButton.Get())
        button->GetSceneObject().SetActive(false);
}

// Exactly one of the two is made active, given both exist: the switch button while free mode is
// locked, the tabs once it is unlocked.
void GeneralUiManager::SetInitValues() {
    bool unlocked = Utils::CommonUtils::IsFreeModeUnlocked();
    if (auto* button = switchModesButton.Get())
        button->GetSceneObject().SetActive(!unlocked);
    if (auto* t = tabs.Get())
        t->GetSceneObject().SetActive(unlocked);
}

void GeneralUiManager::UpdateTabsView(bool isNumbersMode, bool stateActive) {
    if (auto* t = tabs.Get()) {
        t->GetSceneObject().SetActive(stateActive);
        t->UpdateTabsView(isNumbersMode);
    }
}

void GeneralUiManager::RestartTabs() {
    SetInitValues();
    if (auto* t = tabs.Get())
        t->RestartTabs();
    if (auto* button = switchModesButton.Get())
        button->UpdateBoosterView();
}

void GeneralUiManager::UpdateButtonsView() {
    if (auto* button = switchModesButton.Get())
        button->UpdateBoosterView();
    if (auto* button = switchModesButtonOnFinishScreen.Get())
        button->UpdateBoosterView();
    // Does nothing when the UI is already shown, so the choice between button and tabs is then
    // left as it is.
    ShowUi();
}

bool GeneralUiManager::DecrementSwitchModeBoosterCount() {
    auto* button = switchModesButton.Get();
    return button && button->DecrementBoostersCount();
}

void GeneralUiManager::SetZoomButtonActive(bool active) {
    // Kept apart from the button, so ZoomButtonActive still answers when no button is assigned.
    _zoomButtonActive = active;
    if (auto* button = zoomOutButton.Get())
        button->GetSceneObject().SetActive(active);
}

bool GeneralUiManager::ZoomButtonActive() const {
    return _zoomButtonActive;
}

void GeneralUiManager::SubscribeZoomOutButton(std::function<void()> handler) {
    _zoomOut = std::move(handler);
    if (auto* button = zoomOutButton.Get()) {
        // Drops this object's earlier listener, so subscribing again replaces the handler instead
        // of making one click run it twice.
        button->onClick.RemoveOwner(this);
        button->onClick.Add([this] { PressZoomOut(); }, this);
    }
}

void GeneralUiManager::PressZoomOut() {
    if (_zoomOut)
        _zoomOut();
}

}  // namespace Vellumink::Coloring
