// Glyph rasterising through SDL2_ttf, turned into a signed distance field.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

constexpr int RasterSize = 48;  // pixels per em of the rasterised glyphs
constexpr int Spread = 6;       // distance field reach in atlas pixels
constexpr int AtlasSize = 1024;

// Signed distance of every pixel of a padded coverage map, mapped so 0.5 is the edge. The
// anti-aliased coverage places the edge inside a pixel (a pixel of coverage a has its
// edge 0.5 - a from its centre), which keeps curves smooth rather than stepped.
std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int w, int h) {
    std::vector<std::uint8_t> out(coverage.size());
    auto at = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0.0f;
        return static_cast<float>(coverage[static_cast<std::size_t>(y * w + x)]) / 255.0f;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float a = at(x, y);
            bool in = a >= 0.5f;
            float best = static_cast<float>(Spread);
            for (int dy = -Spread; dy <= Spread; ++dy) {
                for (int dx = -Spread; dx <= Spread; ++dx) {
                    float q = at(x + dx, y + dy);
                    // Inside: the nearest pixel that is not fully ink; outside: the nearest with ink.
                    if (in ? q >= 1.0f : q <= 0.0f)
                        continue;
                    float d = std::sqrt(static_cast<float>(dx * dx + dy * dy)) + (in ? q - 0.5f : 0.5f - q);
                    best = std::min(best, d);
                }
            }
            best = std::max(best, 0.0f);
            float signedDistance = in ? best : -best;
            float v = 0.5f + signedDistance / (2.0f * Spread);
            out[static_cast<std::size_t>(y * w + x)] =
                static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    return out;
}

}  // namespace

Font::~Font() {
    if (_font)
        TTF_CloseFont(static_cast<TTF_Font*>(_font));
}

std::unique_ptr<Font> Font::Open(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Font - SDL_ttf init failed: {}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), RasterSize);
    if (!f) {
        Log::Error("Font - cannot open {}: {}", path, TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->_font = f;
    float height = static_cast<float>(std::max(1, TTF_FontHeight(f)));
    font->_lineHeightPixels = height;
    font->_ascent = static_cast<float>(TTF_FontAscent(f)) / height;
    font->_descent = 1.0f - font->_ascent;
    font->_atlas = std::make_shared<Texture2D>(AtlasSize, AtlasSize, TextureFormat::R8);
    font->_atlas->SetFilter(FilterMode::Bilinear);
    return font;
}

Font* Font::Default() {
    static std::unique_ptr<Font> font;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto path = AssetsFolder() / "fonts" / "DejaVuSans.ttf";
        font = Open(path.string());
        if (!font)
            Log::Error("Font - the shipped font {} is missing; text is not drawn", path.string());
    }
    return font.get();
}

const Font::Glyph& Font::GetGlyph(char32_t c) {
    if (auto it = _glyphs.find(c); it != _glyphs.end())
        return it->second;
    Glyph g;
    if (!Rasterise(c, g) && c != U'?') {
        // Missing from the font or the atlas is full: show the replacement mark.
        Glyph q = GetGlyph(U'?');
        g = q;
    }
    return _glyphs.emplace(c, g).first->second;
}

bool Font::Rasterise(char32_t c, Glyph& out) {
    auto* f = static_cast<TTF_Font*>(_font);
    if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)))
        return false;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance);
    out.advance = static_cast<float>(advance) / _lineHeightPixels;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s)
        return true;  // a blank glyph (space)
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba)
        return true;
    // Crop to the inked pixels; the surface's top-left is the pen at the ascent line.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    auto alpha = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            if (alpha(x, y) > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) {
        SDL_FreeSurface(rgba);
        return true;
    }
    int w = x1 - x0 + 1 + 2 * Spread, h = y1 - y0 + 1 + 2 * Spread;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w * h), 0);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            coverage[static_cast<std::size_t>((y - y0 + Spread) * w + (x - x0 + Spread))] = alpha(x, y);
        }
    }
    SDL_FreeSurface(rgba);
    if (_penX + w > AtlasSize) {
        _penX = 0;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + h > AtlasSize) {
        Log::Warning("Font - glyph atlas full; U+{:04X} is not drawn", static_cast<unsigned>(c));
        return false;
    }
    auto field = DistanceField(coverage, w, h);
    // Atlas rows are bottom-up: glyph row 0 (its top) goes to the highest atlas row.
    auto& pixels = _atlas->MutablePixels();
    for (int y = 0; y < h; ++y) {
        int atlasY = _penY + (h - 1 - y);
        std::copy_n(field.begin() + y * w, w, pixels.begin() + atlasY * AtlasSize + _penX);
    }
    float inv = 1.0f / static_cast<float>(AtlasSize);
    out.uv = {static_cast<float>(_penX) * inv, static_cast<float>(_penY) * inv, static_cast<float>(w) * inv,
              static_cast<float>(h) * inv};
    float ascentPx = _ascent * _lineHeightPixels;
    // Quad's left edge relative to the pen, and bottom relative to the baseline, in pixels.
    float left = static_cast<float>(x0 - Spread);
    float bottom = ascentPx - static_cast<float>(y1 + 1 + Spread);
    out.offset = {left / _lineHeightPixels, bottom / _lineHeightPixels};
    out.size = {static_cast<float>(w) / _lineHeightPixels, static_cast<float>(h) / _lineHeightPixels};
    _penX += w + 1;
    _rowHeight = std::max(_rowHeight, h);
    return true;
}

}  // namespace Engine
