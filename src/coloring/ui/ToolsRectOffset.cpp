/*
 * Lowers a rectangle from its position at Awake by the screen's top safe-area inset, converted to
 * canvas units. Start, later enables and resolution changes apply it at the end of the frame,
 * while a safe-area change applies it at once. Each pass starts from the stored position, so
 * repeated calls do not push it further down.
 */
#include "src/coloring/ui/ToolsRectOffset.h"

#include <algorithm>

#include "engine/core/Coroutine.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"

namespace Vellumink::Coloring {

void ToolsRectOffset::Awake() {
    if (auto* rt = GetComponent<Engine::RectTransform>())
        _anchPos = rt->anchoredPosition;
}

void ToolsRectOffset::Start() {
    _started = true;
    StartCoroutine(ApplyAtEndOfFrame());
}

// The canvas has its scale for the screen by the end of the frame.
Engine::Task<> ToolsRectOffset::ApplyAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    SetTopOffset(false);
}

void ToolsRectOffset::OnEnable() {
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [this](bool) { StartCoroutine(ApplyAtEndOfFrame()); }, this);
    Common::SafeAreaDetection::OnSafeAreaChanged.Add([this] { SetTopOffset(false); }, this);
    // Start schedules the first pass itself; later enables need their own, to catch changes missed
    // while unsubscribed.
    if (_started)
        StartCoroutine(ApplyAtEndOfFrame());
}

void ToolsRectOffset::OnDisable() {
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
    Common::SafeAreaDetection::OnSafeAreaChanged.RemoveOwner(this);
}

void ToolsRectOffset::SetTopOffset(bool) {
    auto* rt = GetComponent<Engine::RectTransform>();
    if (!rt)
        return;
    auto* canvas = rt->RootCanvas();
    float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    float screenH = Common::SafeAreaDetection::ScreenHeight();
    // On a screen 2400 high with the safe area's top at 2280 the inset is 120; at a scale of 1.5
    // the rectangle moves down by 80.
    float inset = std::max(0.0f, screenH - Common::SafeAreaDetection::ScreenSafeArea().Max().y);
    rt->anchoredPosition = {0, _anchPos.y - inset / scale};
}

}  // namespace Vellumink::Coloring
