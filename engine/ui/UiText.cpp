/*
 * Measures UI text and handles UTF-8 by code point. MeasureUiText passes text to the function in
 * g_measure, which is EstimateText until SetTextMeasure installs another. Each install raises
 * g_generation, so a cache that stores the number can tell that its sizes are stale.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/UiPainter.h"

namespace Engine {

namespace {

// Half a line height per character, lines broken at spaces to fit the wrap width.
Vec2 EstimateText(std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing) {
    float advance = fontSize * 0.5f;
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    // The <= lets a newline at the end open an empty last line, so "a\n" counts as two lines.
    while (start <= utf8.size()) {
        std::size_t nl = utf8.find('\n', start);
        std::string_view para =
            utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        float lineWidth = 0;
        ++lines;
        std::size_t w = 0;
        while (w < para.size()) {
            std::size_t sp = para.find(' ', w);
            std::string_view word =
                para.substr(w, sp == std::string_view::npos ? std::string_view::npos : sp - w);
            float ww = CountCodePoints(word) * advance;
            float withSpace = lineWidth > 0 ? lineWidth + advance + ww : ww;
            // Only a line that already has some width can break, so a word wider than the limit
            // stays whole. At size 10 and limit 20, "ab cd" needs 10 + 5 + 10 = 25 and takes two
            // lines.
            if (wrapWidth > 0 && lineWidth > 0 && withSpace > wrapWidth) {
                widest = std::max(widest, lineWidth);
                ++lines;
                lineWidth = ww;
            } else {
                lineWidth = withSpace;
            }
            if (sp == std::string_view::npos)
                break;
            w = sp + 1;
        }
        widest = std::max(widest, lineWidth);
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return {widest, fontSize * (1 + (lines - 1) * lineSpacing)};
}

TextMeasureFunction g_measure = &EstimateText;
int g_generation = 0;

}  // namespace

void SetTextMeasure(TextMeasureFunction f) {
    g_measure = f ? f : &EstimateText;
    ++g_generation;
}

int TextMeasureGeneration() {
    return g_generation;
}

Vec2 MeasureUiText(std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing) {
    // Empty text has no height, whereas the estimate would give it one line.
    if (utf8.empty())
        return {0, 0};
    return g_measure(utf8, fontSize, wrapWidth, lineSpacing);
}

int CountCodePoints(std::string_view utf8) {
    return static_cast<int>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PopCodePoint(std::string& utf8) {
    while (!utf8.empty()) {
        unsigned char c = static_cast<unsigned char>(utf8.back());
        utf8.pop_back();
        // Continuation bytes come off first and the loop ends with the byte that starts the
        // sequence, so a two-byte letter goes whole.
        if ((c & 0xC0) != 0x80)
            break;
    }
}

}  // namespace Engine
