/*
 * Collects quads, nine-slices and text as vertices, indices and draw commands for a renderer to
 * replay in order. The adding methods first obtain a command through CommandFor, which also
 * captures the current clip rectangle, and then append geometry to it with AddQuadVertices.
 * Nine-slices are built from plain quads, while text takes its quads from the layout code and its
 * texture from the font atlas.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace Engine {

DrawList2D& DrawList2D::Main() {
    static DrawList2D list;
    return list;
}

// The clip stack is emptied too, so a push left without its pop does not carry over into the next
// use of the list. Listeners of onBuild stay registered.
void DrawList2D::Clear() {
    _vertices.clear();
    _indices.clear();
    _commands.clear();
    _clipStack.clear();
}

// Returns the command that new geometry belongs to. Only the last command may be extended: joining
// an earlier one would save a draw call but change the painting order. The reference is valid only
// until another command is added, because the vector may reallocate.
DrawList2D::Command& DrawList2D::CommandFor(const Texture2D* texture, Kind kind) {
    bool clipped = !_clipStack.empty();
    Rect clip = clipped ? _clipStack.back() : Rect{};
    if (!_commands.empty()) {
        Command& last = _commands.back();
        if (last.texture == texture && last.kind == kind && last.clipped == clipped &&
            (!clipped || last.clip == clip)) {
            return last;
        }
    }
    Command c;
    c.texture = texture;
    c.kind = kind;
    c.clipped = clipped;
    c.clip = clip;
    c.firstIndex = static_cast<std::uint32_t>(_indices.size());
    _commands.push_back(c);
    return _commands.back();
}

// Adds to the last command, so CommandFor must have been called just before. With 8 vertices
// already stored, the new indices are 8, 9, 10 and 8, 10, 11: two triangles sharing a diagonal.
void DrawList2D::AddQuadVertices(const Vec2 corners[4], const Rect& uv, Color32 color) {
    auto base = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({corners[0], {uv.x, uv.y}, color});
    _vertices.push_back({corners[1], {uv.x + uv.width, uv.y}, color});
    _vertices.push_back({corners[2], {uv.x + uv.width, uv.y + uv.height}, color});
    _vertices.push_back({corners[3], {uv.x, uv.y + uv.height}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(base + i);
    _commands.back().indexCount += 6;
}

void DrawList2D::AddQuad(const Rect& rect, const Texture2D* texture, const Rect& uv, Color color) {
    Vec2 corners[4] = {{rect.x, rect.y},
                       {rect.x + rect.width, rect.y},
                       {rect.x + rect.width, rect.y + rect.height},
                       {rect.x, rect.y + rect.height}};
    AddQuad(corners, texture, uv, color);
}

void DrawList2D::AddQuad(const Vec2 corners[4], const Texture2D* texture, const Rect& uv, Color color) {
    // Returning before CommandFor keeps invisible quads from opening an empty command or splitting
    // a batch.
    if (color.a <= 0)
        return;
    CommandFor(texture, Kind::Image);
    AddQuadVertices(corners, uv, Color32::FromColor(color));
}

// Cuts the rectangle and the UV area into a 3x3 grid and emits one quad per cell. A width of 100
// with scaled borders of 10 gives columns at offsets 0, 10, 90 and 100.
void DrawList2D::AddNineSlice(const Rect& rect, const Texture2D* texture, const Rect& uv, SliceBorder border,
                              float borderScale, Color color, SliceCenter center) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    float texW = 1, texH = 1;
    if (texture) {
        texW = static_cast<float>(texture->Width());
        texH = static_cast<float>(texture->Height());
    }
    // Screen sizes of the borders, shrunk evenly when the rectangle is too small.
    float l = border.left * borderScale, r = border.right * borderScale;
    float b = border.bottom * borderScale, t = border.top * borderScale;
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so each shrinks to 20 and they meet
    // without overlapping. The UV cuts keep the full border, so corners are scaled down rather
    // than cropped.
    if (l + r > rect.width && l + r > 0) {
        float k = rect.width / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > rect.height && b + t > 0) {
        float k = rect.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + b, rect.y + rect.height - t, rect.y + rect.height};
    float us[4] = {uv.x, uv.x + border.left / texW, uv.x + uv.width - border.right / texW, uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + border.bottom / texH, uv.y + uv.height - border.top / texH, uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && center == SliceCenter::Hollow)
                continue;
            // Skips cells with no area, such as the sides of a zero border or a centre squeezed
            // out by shrunken borders.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            AddQuad(Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, texture,
                    Rect{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
        }
    }
}

void DrawList2D::AddText(const Rect& box, std::string_view utf8, const TextStyle& style) {
    Font* font = Font::Default();
    if (!font || utf8.empty() || style.color.a <= 0)
        return;
    float wrap = style.wrap == TextWrap::Words ? box.width : 0;
    TextBlock block = LayOutText(*font, utf8, style.fontSize, wrap, style.lineSpacing, box, style.align);
    // Text that yields no quads, such as blanks, leaves before a command is opened.
    if (block.quads.empty())
        return;
    CommandFor(font->Atlas().get(), Kind::Text);
    Color32 c = Color32::FromColor(style.color);
    for (const auto& q : block.quads) {
        Vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
        AddQuadVertices(corners, q.uv, c);
    }
}

Vec2 DrawList2D::MeasureText(std::string_view utf8, float fontSize, float wrapWidth, float lineSpacing) {
    Font* font = Font::Default();
    if (!font)
        return {0, 0};
    return Engine::MeasureText(*font, utf8, fontSize, wrapWidth, lineSpacing);
}

// Stores the intersection with the current clip, so the top of the stack already accounts for all
// outer rectangles.
void DrawList2D::PushClipRect(const Rect& rect) {
    Rect r = rect;
    if (!_clipStack.empty()) {
        const Rect& c = _clipStack.back();
        Vec2 mn = glm::max(r.Min(), c.Min()), mx = glm::min(r.Max(), c.Max());
        // Keeps disjoint rectangles from producing a negative size: pushing x 150..200 inside
        // 0..100 gives 150..150, an empty clip. It is still pushed, so the matching pop stays
        // balanced.
        mx = glm::max(mn, mx);
        r = Rect::MinMax(mn, mx);
    }
    _clipStack.push_back(r);
}

void DrawList2D::PopClipRect() {
    if (!_clipStack.empty())
        _clipStack.pop_back();
}

}  // namespace Engine
