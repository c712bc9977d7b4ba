#pragma once
// Graphic: a UI element that draws (Image, RawImage, Text). It has a colour, a tint that
// selectables set (pressed, disabled), and is a raycast target unless told otherwise.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Material;
class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // A material for the renderer to draw with; the 2-D draw list draws without one for now.
    Material* material = nullptr;

    RectTransform& Rect() const;
    // The colour the selectable on this element tints it with.
    void SetTint(Color tint) { _tint = tint; }
    Color Tint() const { return _tint; }
    // colour × tint × group alpha.
    Color FinalColor(float groupAlpha) const;

    // Hit test in screen pixels; by default the rectangle.
    virtual bool Raycast(Vec2 screen) const;
    virtual void Populate(UiPainter& painter, float groupAlpha) = 0;

    // Layout input (-1: no preference).
    virtual float PreferredWidth() const { return -1; }
    virtual float PreferredHeight() const { return -1; }

    void Awake() override;

private:
    mutable RectTransform* _rect = nullptr;
    Color _tint = Color::White();
};

}  // namespace Engine
