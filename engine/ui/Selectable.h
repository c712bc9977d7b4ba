#pragma once
// Selectable: the base of controls. Interactable unless switched off (by itself or by a
// canvas group above); shows its state on its target graphic by tint or by scale.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;
class RectTransform;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.85f, 0.85f, 0.88f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Color selectedColor{0.9f, 0.9f, 1, 1};  // while the control has the focus (input fields)
    float pressedScale = 0.95f;

    bool interactable = true;
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    // Shown with selectedColor; true while an input field is focused.
    virtual bool IsHighlighted() const { return false; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
};

}  // namespace Engine
