/*
 * Turns touches and slider moves into one hue, saturation and brightness state, from which the
 * shown colours are recomputed. A touch on the wheel, or one forwarded by its handle, runs through
 * PickAt, which stores angle and saturation, moves the handle and syncs the saturation slider; the
 * slider callbacks change one number and leave the others alone. These paths and Start end in
 * UpdateColor, so the stored final colour and the tinted images stay in step. Awake has to run
 * first, since the wheel's centre and radius come from the transform it caches.
 */
#include "src/coloring/freemode/ui/ColorCircleManager.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/freemode/ui/ColorWheelMath.h"

namespace Vellumink::Coloring {

void ColorCircleManager::Awake() {
    _rectTransform = GetComponent<Engine::RectTransform>();
}

void ColorCircleManager::Start() {
    _value = 1;
    _angle = 0;
    _saturation = 1;
    UpdateColor();
}

float ColorCircleManager::Radius() const {
    auto* rt = _rectTransform.Get();
    return rt ? rt->GetRect().width * 0.5f : 0.0f;
}

void ColorCircleManager::PickAt(Engine::Vec2 screen) {
    auto* rt = _rectTransform.Get();
    if (!rt)
        return;
    // The centre is read at every press rather than once: the panel may move with the layout.
    Engine::Vec2 d = screen - rt->ScreenRect().Center();
    auto* canvas = rt->RootCanvas();
    Engine::Vec2 canvasSize = canvas ? canvas->Size() : Engine::Vec2{1, 1};
    Engine::Vec2 screenSize{static_cast<float>(Engine::Screen::Width()),
                            static_cast<float>(Engine::Screen::Height())};
    auto pick = ColorWheelMath::Pick(d, canvasSize, screenSize, Radius());
    _angle = pick.angle;
    _saturation = pick.saturation;
    if (auto* handle = circle.Get(); handle && handle->RectTransform())
        handle->RectTransform()->anchoredPosition = pick.handle;
    // Set without notifying, so that this write does not set off the slider's own change listeners
    // in the middle of a pick.
    if (auto* s = saturationSlider.Get(); s && s->Slider())
        s->Slider()->SetValueWithoutNotify(_saturation);
    UpdateColor();
}

void ColorCircleManager::OnPointerDown(Engine::PointerEventData& e) {
    PickAt(e.position);
    _isPickingColor = true;
}

void ColorCircleManager::OnDrag(Engine::PointerEventData& e) {
    // A drag counts only after a press has set the flag, so one that began elsewhere leaves the
    // colour alone.
    if (_isPickingColor)
        PickAt(e.position);
}

void ColorCircleManager::OnPointerUp(Engine::PointerEventData&) {
    _isPickingColor = false;
}

// Keeps the angle and slides the handle along its radius: at 90 degrees, saturation 0.5 and radius
// 100 it lands at (0, 50). At saturation 0 the handle sits in the centre, yet _angle survives, so
// raising the slider returns to the same hue.
void ColorCircleManager::OnSaturationChange(float saturation) {
    _saturation = saturation;
    float theta = _angle * 0.017453292f;
    float r = Radius();
    if (auto* handle = circle.Get(); handle && handle->RectTransform()) {
        handle->RectTransform()->anchoredPosition = {std::cos(theta) * saturation * r,
                                                     std::sin(theta) * saturation * r};
    }
    UpdateColor();
}

void ColorCircleManager::OnValueChange(float value) {
    _value = value;
    UpdateColor();
}

void ColorCircleManager::UpdateColor() {
    float h = _angle / 360.0f;
    if (auto* handle = circle.Get(); handle && handle->colorImage)
        handle->colorImage->color = ColorWheelMath::HsvToColor32(h, _saturation, 1).ToColor();
    _finalColor = ColorWheelMath::HsvToColor32(h, _saturation, _value);
    if (auto* preview = finalColor.Get())
        preview->color = _finalColor.ToColor();
    auto hue = ColorWheelMath::HsvToColor32(h, 1, 1);
    for (auto* slider : {saturationSlider.Get(), valueSlider.Get()}) {
        if (slider)
            slider->SetColor(hue);
    }
}

Engine::RectTransform* ColorCircle::RectTransform() const {
    return GetComponent<Engine::RectTransform>();
}

void ColorCircle::OnPointerDown(Engine::PointerEventData& e) {
    if (auto* m = manager.Get())
        m->OnPointerDown(e);
}

void ColorCircle::OnDrag(Engine::PointerEventData& e) {
    if (auto* m = manager.Get())
        m->OnDrag(e);
}

void ColorCircle::OnPointerUp(Engine::PointerEventData& e) {
    if (auto* m = manager.Get())
        m->OnPointerUp(e);
}

Engine::Slider* ColorSlider::Slider() {
    // The flag is set before the lookup, so a missing slider is not searched for again on later
    // calls.
    if (!_inited) {
        _inited = true;
        _slider = GetComponent<Engine::Slider>();
        if (auto* s = _slider.Get(); s && s->handleRect)
            _handleImage = s->handleRect->GetComponent<Engine::Image>();
    }
    return _slider.Get();
}

void ColorSlider::SetColor(Engine::Color32 color) {
    // Called for its side effect: the first call fills _handleImage, without which the handle
    // would stay untinted.
    Slider();
    if (auto* b = background.Get())
        b->color = color.ToColor();
    if (auto* h = _handleImage.Get())
        h->color = color.ToColor();
}

}  // namespace Vellumink::Coloring
