#pragma once
// Image: a sprite (a region of a texture, with nine-slice borders) or plain colour, drawn
// simple (stretched), sliced (corners keep their size) or filled: horizontally, vertically
// or radially, showing fillAmount (0 … 1) of the image from a chosen origin.
// RawImage: a whole texture (or a UV rectangle of it), for render textures and previews.

#include <memory>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Texture2D;

struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;  // texture pixels, origin lower-left; empty = the whole texture
    SliceBorder border;
    float pixelsPerUnit = 1;  // texture pixels per UI unit for sliced borders

    Rect Uv() const;
    Vec2 PixelSize() const;
    bool HasBorder() const {
        return border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
    }
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    struct Piece {
        Vec2 corners[4];  // lower-left, lower-right, upper-right, upper-left; the last repeats for a triangle
        Engine::Rect uv;  // mapped to the corners in that order, as the draw list maps it
    };
    // The filled part of `rect` (uv mapped along), as axis-aligned quads and right triangles.
    static std::vector<Piece> FillGeometry(const Engine::Rect& rect, const Engine::Rect& uv,
                                           FillMethod method, int origin, float amount, bool clockwise);

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Populate(UiPainter& painter, float groupAlpha) override;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Engine::Rect uvRect{0, 0, 1, 1};
    void Populate(UiPainter& painter, float groupAlpha) override;
};

}  // namespace Engine
