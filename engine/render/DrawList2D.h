#pragma once
// DrawList2D: screen-space drawing for the UI toolkit. Quads with a texture, a UV rectangle
// and a colour; nine-slice images made of quads; text runs from the engine's font atlas; an
// optional clip rectangle. The renderer draws the main list after every world camera, at
// FramePhase::Render, in the order the items were added, with alpha blending, and then
// clears it.
//
// Coordinates are screen pixels with the origin at the bottom-left corner and y up (the
// same convention as Camera's screen points). Screen::Size() gives the size of the screen.
//
// Filling the list: add a listener to DrawList2D::Main().onBuild; it is raised once per
// frame right before the list is drawn (after LateUpdate), so the UI describes the frame it
// is drawn in. Anything added outside onBuild in a frame is drawn in that frame as well.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

class Texture2D;

// Borders of a nine-slice image in texture pixels, measured inward from each edge.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class TextWrap { None, Words };

struct TextStyle {
    float fontSize = 24;  // pixels from the top of the line to the bottom (the line height)
    Color color = Color::Black();
    TextAlign align = TextAlign::MiddleCenter;
    TextWrap wrap = TextWrap::None;
    float lineSpacing = 1.0f;  // multiple of the line height
};

class DrawList2D {
public:
    // One vertex of the list: screen position, UV, 8-bit colour.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
    };
    // A run of triangles sharing a texture, a clip rectangle and a kind.
    enum class Kind : std::uint8_t { Image, Text };
    struct Command {
        const Texture2D* texture = nullptr;  // null: plain white
        Kind kind = Kind::Image;
        bool clipped = false;
        Rect clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // The list the renderer draws to the screen after the world cameras.
    static DrawList2D& Main();

    // Raised by the renderer once per frame, right before it draws this list.
    Event<DrawList2D&> onBuild;

    // A quad covering `rect`; `uv` is the part of the texture shown (0..1, v up: (0,0) is
    // the bottom-left of the image). A null texture draws the plain colour.
    void AddQuad(const Rect& rect, const Texture2D* texture, const Rect& uv, Color color);
    void AddQuad(const Rect& rect, Color color) { AddQuad(rect, nullptr, Rect{0, 0, 1, 1}, color); }
    // A quad with four free corners (bottom-left, bottom-right, top-right, top-left), for
    // rotated or skewed images.
    void AddQuad(const Vec2 corners[4], const Texture2D* texture, const Rect& uv, Color color);

    // A nine-slice image: corners keep their size (border × borderScale pixels), edges
    // stretch one way, the centre both ways. Corners shrink evenly when `rect` is smaller
    // than the two borders together.
    enum class SliceCenter { Fill, Hollow };
    void AddNineSlice(const Rect& rect, const Texture2D* texture, const Rect& uv, SliceBorder border,
                      float borderScale, Color color, SliceCenter center = SliceCenter::Fill);

    // Text laid out inside `box` (wrapped at its width when the style asks), aligned as the
    // style says; text beyond the box is not cut (use a clip rectangle for that).
    void AddText(const Rect& box, std::string_view utf8, const TextStyle& style);
    // Width and height of the laid-out text; wrapWidth 0 = no wrapping.
    static Vec2 MeasureText(std::string_view utf8, float fontSize, float wrapWidth = 0,
                            float lineSpacing = 1.0f);

    // Clip rectangles nest: a pushed rectangle is cut to the current one.
    void PushClipRect(const Rect& rect);
    void PopClipRect();

    void Clear();
    bool Empty() const { return _commands.empty(); }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Command>& Commands() const { return _commands; }

private:
    Command& CommandFor(const Texture2D* texture, Kind kind);
    void AddQuadVertices(const Vec2 corners[4], const Rect& uv, Color32 color);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Command> _commands;
    std::vector<Rect> _clipStack;
};

}  // namespace Engine
