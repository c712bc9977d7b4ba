/*
 * Keeps a control's pressed state from pointer events and shows it once a frame in LateUpdate, so
 * changes to interactable or to a group above appear without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && GroupStateOf(GetSceneObject()).interactable;
}

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic)
        targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press depends on being interactable; a release always clears the state.
    if (IsInteractable())
        _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

void Selectable::OnDisable() {
    // Otherwise a control disabled while held could come back still pressed.
    _pressed = false;
}

void Selectable::LateUpdate() {
    bool on = IsInteractable();
    if (transition == Transition::ColorTint) {
        // Disabled wins over pressed, and pressed over highlighted.
        if (Graphic* g = targetGraphic.Get())
            g->SetTint(!on               ? disabledColor
                       : _pressed        ? pressedColor
                       : IsHighlighted() ? selectedColor
                                         : normalColor);
    } else if (transition == Transition::Scale) {
        if (auto* rt = GetComponent<RectTransform>()) {
            float s = _pressed ? pressedScale : 1.0f;
            // Written every frame, so a localScale set elsewhere on this object is overwritten.
            rt->localScale = {s, s};
        }
        if (Graphic* g = targetGraphic.Get())
            g->SetTint(on ? normalColor : disabledColor);
    }
}

}  // namespace Engine
