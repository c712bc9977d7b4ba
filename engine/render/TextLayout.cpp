/*
 * Turns UTF-8 text into positioned glyph quads. Text is decoded to code points, broken into lines
 * with their widths, and then either measured or placed in a box by alignment. MeasureText and
 * LayOutText share the same line breaking and height formula, so a measured size matches the size
 * of the block laid out with the same arguments.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace Engine {

// Decodes by the lead byte, which gives the number of continuation bytes. A bad lead byte, a
// sequence cut off by the end of the text or a wrong continuation byte yields one U+FFFD and skips
// a single byte, so decoding picks up again at the next possible lead byte.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size())) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n >> 6) != 2) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

struct Line {
    std::u32string text;
    float width = 0;
};

// Starts with one line, so empty text still yields a line and has the height of one. A word wider
// than wrapWidth is not split; it sits on a line of its own and sticks out.
std::vector<Line> BreakLines(Font& font, const std::u32string& text, float scale, float wrapWidth) {
    std::vector<Line> lines(1);
    auto advance = [&](char32_t c) { return font.GetGlyph(c).advance * scale; };
    std::size_t i = 0;
    while (i <= text.size()) {
        if (i == text.size())
            break;
        char32_t c = text[i];
        if (c == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (wrapWidth <= 0) {
            lines.back().text.push_back(c);
            lines.back().width += advance(c);
            ++i;
            continue;
        }
        // A word (or a run of spaces) at a time.
        std::size_t j = i;
        bool space = c == U' ';
        float w = 0;
        while (j < text.size() && text[j] != U'\n' && (text[j] == U' ') == space)
            w += advance(text[j++]);
        Line& line = lines.back();
        // With wrapWidth 5 and advances of 1, "abc def" reaches width 4 after the space; "def"
        // would make it 7, so the space is dropped, the first line ends at width 3 and "def"
        // starts the second.
        if (!space && !line.text.empty() && line.width + w > wrapWidth) {
            // Drop trailing spaces of the finished line.
            while (!line.text.empty() && line.text.back() == U' ') {
                line.width -= advance(U' ');
                line.text.pop_back();
            }
            lines.emplace_back();
        }
        // Fetched again because emplace_back may have moved the lines, which leaves the earlier
        // reference dangling.
        Line& target = lines.back();
        // Spaces at the start of a later line are swallowed, while the first line keeps its
        // indent.
        if (!(space && target.text.empty() && lines.size() > 1)) {
            target.text.append(text, i, j - i);
            target.width += w;
        }
        i = j;
    }
    return lines;
}

float HorizontalFactor(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return 0;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

float VerticalFactor(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 0;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 1;
        default:
            return 0.5f;
    }
}

// The first line takes a full fontSize and each further one adds fontSize * lineSpacing: three
// lines at size 10 and spacing 1.5 give 10 * (1 + 2 * 1.5) = 40.
float BlockHeight(std::size_t lines, float fontSize, float lineSpacing) {
    return lines == 0 ? 0 : fontSize * (1 + static_cast<float>(lines - 1) * lineSpacing);
}

}  // namespace

Vec2 MeasureText(Font& font, std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing) {
    auto lines = BreakLines(font, DecodeUtf8(utf8), fontSize, wrapWidth);
    float w = 0;
    for (const auto& l : lines)
        w = std::max(w, l.width);
    return {w, BlockHeight(lines.size(), fontSize, lineSpacing)};
}

TextBlock LayOutText(Font& font, std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing,
                     const Rect& box, TextAlign align) {
    TextBlock block;
    auto lines = BreakLines(font, DecodeUtf8(utf8), fontSize, wrapWidth);
    float width = 0;
    for (const auto& l : lines)
        width = std::max(width, l.width);
    float height = BlockHeight(lines.size(), fontSize, lineSpacing);
    block.size = {width, height};
    float h = HorizontalFactor(align), v = VerticalFactor(align);
    // y points up, so the block hangs down from its top edge. A block 40 high centred in a box
    // from 0 to 100 gets top 100 - 60 * 0.5 = 70 and spans 30 to 70.
    float top = box.y + box.height - (box.height - height) * v;
    Vec2 inkMin{1e30f}, inkMax{-1e30f};
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float baseline = top - static_cast<float>(li) * fontSize * lineSpacing - font.Ascent() * fontSize;
        float pen = box.x + (box.width - line.width) * h;
        for (char32_t c : line.text) {
            const Font::Glyph& g = font.GetGlyph(c);
            // A glyph without width, such as a space, makes no quad but still moves the pen.
            if (g.size.x > 0) {
                GlyphQuad q;
                q.min = {pen + g.offset.x * fontSize, baseline + g.offset.y * fontSize};
                q.max = q.min + g.size * fontSize;
                q.uv = g.uv;
                block.quads.push_back(q);
                inkMin = glm::min(inkMin, q.min);
                inkMax = glm::max(inkMax, q.max);
            }
            pen += g.advance * fontSize;
        }
    }
    if (!block.quads.empty())
        block.inked = Rect::MinMax(inkMin, inkMax);
    return block;
}

}  // namespace Engine
