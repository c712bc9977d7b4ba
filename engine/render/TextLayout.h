#pragma once
// Text layout shared by the 2-D draw list and TextLabel: UTF-8 text broken into lines
// (at '\n', and at spaces when wrapping), each line aligned inside a box, glyph quads out.
// Units are the caller's (pixels or world units); fontSize is the line height in them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace Engine {

class Font;

struct GlyphQuad {
    Vec2 min, max;  // y up
    Rect uv;
};

std::u32string DecodeUtf8(std::string_view utf8);

struct TextBlock {
    std::vector<GlyphQuad> quads;
    Vec2 size{0};  // of the laid-out lines
    Rect inked;    // union of the glyph quads (with their distance-field margin)
};

// wrapWidth 0: no wrapping.
TextBlock LayOutText(Font& font, std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing,
                     const Rect& box, TextAlign align);
Vec2 MeasureText(Font& font, std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing);

}  // namespace Engine
