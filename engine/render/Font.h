#pragma once
// Font: glyphs of a TrueType font (SDL2_ttf) in a signed-distance atlas, so the same glyphs
// stay crisp from small UI text to labels under a deep zoom. Glyphs are rasterised when
// first used. Sizes are in "line units": 1 = the font's line height. The atlas is one
// R8 texture shared by every text of the run; the default font is assets/fonts/DejaVuSans.ttf.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace Engine {

class Texture2D;

class Font {
public:
    struct Glyph {
        Rect uv;         // in the atlas, v up
        Vec2 offset{0};  // bottom-left of the quad from the pen on the baseline, line units
        Vec2 size{0};    // quad size, line units (0 for blanks)
        float advance = 0;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (error logged) when the file cannot be opened.
    static std::unique_ptr<Font> Open(const std::string& path);
    // The shipped font; an error is logged once, and text is drawn blank, when it is missing.
    static Font* Default();

    const Glyph& GetGlyph(char32_t c);
    // Above and below the baseline, line units (ascent + descent = 1).
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    const std::shared_ptr<Texture2D>& Atlas() const { return _atlas; }

private:
    Font() = default;
    bool Rasterise(char32_t c, Glyph& out);

    void* _font = nullptr;  // TTF_Font
    float _lineHeightPixels = 1;
    float _ascent = 0.8f;
    float _descent = 0.2f;
    std::shared_ptr<Texture2D> _atlas;
    int _penX = 0, _penY = 0, _rowHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine
