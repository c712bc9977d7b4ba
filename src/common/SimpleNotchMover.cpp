/*
 * Moves rectangles out of the way of cut-outs by converting screen pixels to canvas units. The
 * mover listens for changes while enabled and computes its position afresh each time; the offset
 * class adjusts its rectangle once in Start.
 */
#include "src/common/SimpleNotchMover.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"

namespace Vellumink::Common {

void SimpleNotchMover::Awake() {
    if (!rect)
        rect.Reset(GetComponent<Engine::RectTransform>());
    if (!canvas && rect)
        canvas.Reset(rect->RootCanvas());
    // Each Apply subtracts from this fixed value, so repeated calls do not add up.
    if (rect)
        _startY = rect->anchoredPosition.y;
}

void SimpleNotchMover::OnEnable() {
    Engine::Ref<SimpleNotchMover> self(this);
    if (_safeArea == 0)
        _safeArea = SafeAreaDetection::OnSafeAreaChanged.Add([self] {
            if (self)
                self->Apply();
        });
    if (_resolution == 0)
        _resolution = ResolutionDetection::OnResolutionScreenChanged.Add([self](bool) {
            if (self)
                self->Apply();
        });
}

void SimpleNotchMover::Start() {
    Apply();
}

void SimpleNotchMover::OnDisable() {
    // Clearing the ids afterwards lets the next OnEnable subscribe again.
    SafeAreaDetection::OnSafeAreaChanged.Remove(_safeArea);
    ResolutionDetection::OnResolutionScreenChanged.Remove(_resolution);
    _safeArea = _resolution = 0;
}

void SimpleNotchMover::Apply() {
    if (!rect)
        return;
    if (canvas)
        canvas->Prepare();  // the scale factor for the current screen
    float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    // With a top offset of 120 pixels and a scale of 1.5 the rectangle sits 80 units lower: from
    // -40 it goes to -120.
    rect->anchoredPosition.y = _startY - SafeAreaDetection::topOffsetPx / scale;
}

void SimpleNotchOffset::Start() {
    if (!rect)
        rect.Reset(GetComponent<Engine::RectTransform>());
    if (!canvasRect && rect && rect->RootCanvas())
        canvasRect.Reset(&rect->RootCanvas()->Rect());
    if (!rect || !canvasRect)
        return;
    float screenHeight = SafeAreaDetection::ScreenHeight();
    // The height is a divisor below.
    if (screenHeight <= 0)
        return;
    if (auto* canvas = rect->RootCanvas())
        canvas->Prepare();
    float safeHeight = SafeAreaDetection::ScreenSafeArea().height;
    // Half the unsafe height in canvas units: screen 2400, safe 2200 and canvas 1920 give 200 *
    // 0.5 * 1920 / 2400 = 80.
    float h = (screenHeight - safeHeight) * 0.5f * canvasRect->Size().y / screenHeight;
    float k = offsetCoefficient;
    // For that 80 and coefficient 1, a centred rectangle moves down 40 and loses 80 in height, so
    // its top edge drops 80 while the bottom stays. A top pivot only moves down 80; other pivots
    // are left alone.
    if (rect->pivot.y == 0.5f) {
        rect->anchoredPosition.y -= h * k * 0.5f;
        rect->sizeDelta.y -= h * k;
    } else if (rect->pivot.y == 1.0f) {
        rect->anchoredPosition.y -= h * k;
    }
}

}  // namespace Vellumink::Common
