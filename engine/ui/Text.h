#pragma once
// Text: UTF-8 text (Latin, accented Latin, Cyrillic, …) in the engine's font, at a size in
// UI units, with a colour, an alignment inside its rectangle, word wrapping and line
// spacing; with best fit, the largest whole size between the two limits that fits.

#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 28;
    TextAlign alignment = TextAlign::MiddleCenter;
    TextWrap wrap = TextWrap::Words;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;
    float resizeTextMaxSize = 40;

    // The size the text is drawn at (best fit applied), UI units.
    float ResolvedFontSize() const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Populate(UiPainter& painter, float groupAlpha) override;

private:
    // Layout asks every frame; the font is asked again only when something changed.
    Vec2 Measure(float wrapWidth) const;
    struct Measured {
        std::string text;
        Vec4 key{-1, -1, -1, -1};
        Vec2 size{0, 0};
    };
    mutable Measured _measured[2];  // unwrapped (preferred width) and wrapped (height)
    mutable std::string _fitText;
    mutable Vec2 _fitBox{-1, -1};
    mutable float _fitMin = 0, _fitMax = 0, _fitSize = 0;
};

}  // namespace Engine
