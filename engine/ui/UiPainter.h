#pragma once
// UiPainter: what the UI draws with, in screen pixels (origin lower-left). The draw list of
// engine/render satisfies it (DrawList2DPainter); tests record the calls instead.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace Engine {

class Texture2D;

class UiPainter {
public:
    virtual ~UiPainter() = default;
    // uv: the part of the texture shown (0..1, v up). A null texture is plain colour.
    virtual void Quad(const Rect& rect, const Texture2D* texture, const Rect& uv, Color color) = 0;
    // Free corners (lower-left, lower-right, upper-right, upper-left) take the uv rectangle's
    // corners in that order; drawn as the triangles (0, 1, 2) and (0, 2, 3).
    virtual void Quad(const Vec2 corners[4], const Texture2D* texture, const Rect& uv, Color color) = 0;
    virtual void NineSlice(const Rect& rect, const Texture2D* texture, const Rect& uv, SliceBorder border,
                           float borderScale, Color color, bool fillCenter) = 0;
    virtual void Text(const Rect& box, std::string_view utf8, const TextStyle& style) = 0;
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
};

// Size of laid-out text in the units of fontSize; wrapWidth 0 = no wrapping. The draw list's
// measure is installed when the renderer is present; until then an estimate of half a line
// height per character stands in (tests without a font).
using TextMeasureFunction = Vec2 (*)(std::string_view utf8, float fontSize, float wrapWidth,
                                     float lineSpacing);
void SetTextMeasure(TextMeasureFunction f);
Vec2 MeasureUiText(std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing);
// Changes whenever SetTextMeasure installs another measure (cached sizes are then stale).
int TextMeasureGeneration();
// Number of code points in UTF-8 text (bytes that do not continue a sequence).
int CountCodePoints(std::string_view utf8);
// Removes the last code point.
void PopCodePoint(std::string& utf8);

}  // namespace Engine
