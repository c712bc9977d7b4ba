#pragma once
// ColorCircleManager: the colour wheel. A press or a drag on the wheel (or on its handle)
// chooses hue and saturation and moves the handle there; the brightness slider sets the
// value. Three colours follow: the handle shows the colour at full brightness, the preview
// the wheel's colour, and the sliders the pure hue. ColorCircle is the handle, which passes
// its touches on to the wheel; ColorSlider tints a slider's gradient and handle.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Image;
class RectTransform;
class Slider;
}  // namespace Engine

namespace Vellumink::Coloring {

class ColorCircle;
class ColorSlider;

class ColorCircleManager : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IDragHandler {
public:
    Engine::Ref<ColorCircle> circle;
    Engine::Ref<Engine::Image> finalColor;
    Engine::Ref<ColorSlider> saturationSlider;
    Engine::Ref<ColorSlider> valueSlider;

    Engine::Color32 FinalColor() const { return _finalColor; }
    float Angle() const { return _angle; }
    float Saturation() const { return _saturation; }
    float Value() const { return _value; }

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnSaturationChange(float saturation);
    void OnValueChange(float value);
    void UpdateColor();

    void Awake() override;
    void Start() override;

private:
    void PickAt(Engine::Vec2 screen);
    float Radius() const;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    bool _isPickingColor = false;
    Engine::Color32 _finalColor{255, 0, 0, 255};
    float _angle = 0;
    float _saturation = 1;
    float _value = 1;
};

class ColorCircle : public Engine::Component,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IDragHandler {
public:
    Engine::Ref<ColorCircleManager> manager;
    Engine::Ref<Engine::Image> colorImage;

    Engine::RectTransform* RectTransform() const;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
};

class ColorSlider : public Engine::Component {
public:
    static constexpr const char* ColorFrom = "_ColorFrom";

    // The gradient, drawn in white to black and tinted by the colour ("_ColorFrom").
    Engine::Ref<Engine::Image> background;

    Engine::Slider* Slider();
    void SetColor(Engine::Color32 color);

private:
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Image> _handleImage;
    bool _inited = false;
};

}  // namespace Vellumink::Coloring
