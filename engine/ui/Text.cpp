/*
 * Measures and draws a UI label. Layout asks for the preferred sizes, which go through Measure and
 * its two cached slots, while Populate draws at the size from ResolvedFontSize, which searches
 * only under best fit.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

float Text::ResolvedFontSize() const {
    if (!resizeTextForBestFit)
        return fontSize;
    Vec2 box = Rect().Size();
    if (_fitText == text && _fitBox == box && _fitMin == resizeTextMinSize && _fitMax == resizeTextMaxSize)
        return _fitSize;
    int lo = static_cast<int>(std::ceil(resizeTextMinSize));
    int hi = static_cast<int>(std::floor(resizeTextMaxSize));
    float wrapWidth = wrap == TextWrap::Words ? box.x : 0;
    auto fits = [&](int s) {
        Vec2 m = MeasureUiText(text, static_cast<float>(s), wrapWidth, lineSpacing);
        return m.x <= box.x + 0.01f && m.y <= box.y + 0.01f;
    };
    // Bisects whole sizes, relying on a larger size not fitting where a smaller one failed.
    // Between 10 and 40 it tries 25 first, then 33 or 17. If none fits, best stays at the lower
    // limit.
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    _fitText = text;
    _fitBox = box;
    _fitMin = resizeTextMinSize;
    _fitMax = resizeTextMaxSize;
    _fitSize = static_cast<float>(best);
    return _fitSize;
}

Vec2 Text::Measure(float wrapWidth) const {
    // One slot per wrapping mode, so asking for the width and then the wrapped height does not
    // evict the other result.
    Measured& m = _measured[wrapWidth > 0 ? 1 : 0];
    Vec4 key{fontSize, wrapWidth, lineSpacing, static_cast<float>(TextMeasureGeneration())};
    if (key != m.key || text != m.text) {
        m.size = MeasureUiText(text, fontSize, wrapWidth, lineSpacing);
        m.key = key;
        m.text = text;
    }
    return m.size;
}

float Text::PreferredWidth() const {
    return Measure(0).x;
}

float Text::PreferredHeight() const {
    float wrapWidth = wrap == TextWrap::Words ? Rect().Size().x : 0;
    return Measure(wrapWidth).y;
}

void Text::Populate(UiPainter& painter, float groupAlpha) {
    Color col = FinalColor(groupAlpha);
    if (col.a <= 0 || text.empty())
        return;
    TextStyle style;
    // The font size is in UI units but the box is in screen pixels: at 2 pixels per unit, 28 is
    // drawn as 56.
    style.fontSize = ResolvedFontSize() * Rect().PixelsPerUnit().y;
    style.color = col;
    style.align = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    painter.Text(Rect().ScreenRect(), text, style);
}

}  // namespace Engine
