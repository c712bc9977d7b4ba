#pragma once
// TextLabel: world-space text centred on its object, fitted into a square box of `boxSize`
// world units: the largest font size at which every line fits the box (capped by
// maxFontSize when it is above 0). Glyphs come from the signed-distance atlas, so labels
// stay sharp under any zoom; consecutive labels in the draw order share one draw call.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace Engine {

class TextLabel : public Renderer {
public:
    Color color = Color::Black();
    bool visible = true;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float BoxSize() const { return _boxSize; }
    void SetBoxSize(float size);
    float MaxFontSize() const { return _maxFontSize; }
    void SetMaxFontSize(float size);

    // The line height the text is drawn with (local units).
    float FittedFontSize();
    // The laid-out text's extent (advances × lines) in local units, centred on the object.
    Rect TextRect();

    void Render(RenderContext& context) override;

private:
    void Layout();

    std::string _text;
    float _boxSize = 1;
    float _maxFontSize = 0;
    bool _dirty = true;
    float _fontSize = 0;
    TextBlock _block;
};

}  // namespace Engine
