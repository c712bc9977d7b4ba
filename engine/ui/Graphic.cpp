/*
 * Gives a drawable element its rectangle, its final colour and a default hit test.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() {
    Rect();
}

RectTransform& Graphic::Rect() const {
    // Looked up once and cached; an element without a RectTransform gets one. Awake calls this so
    // that it exists early.
    if (!_rect) {
        _rect = GetComponent<RectTransform>();
        if (!_rect)
            _rect = &GetSceneObject().AddComponent<RectTransform>();
    }
    return *_rect;
}

Color Graphic::FinalColor(float groupAlpha) const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * groupAlpha};
}

bool Graphic::Raycast(Vec2 screen) const {
    return Rect().ContainsScreenPoint(screen);
}

}  // namespace Engine
