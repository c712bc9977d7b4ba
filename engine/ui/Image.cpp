/*
 * Turns sprites and textures into quads for the painter. Populate computes the tinted colour, the
 * screen rectangle and the sprite's uv region, then draws one quad, a nine-slice or the pieces
 * made by FillGeometry. Those pieces carry their own uv, mapped from the full rectangle by MapUv,
 * so a partial fill uncovers the picture without squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

// Pixels to 0 … 1: in a 256 × 128 texture the region (64, 32, 128, 64) becomes (0.25, 0.25, 0.5,
// 0.5). An empty region or a missing or zero-sized texture yields the full range, which also
// avoids dividing by zero.
Rect Sprite::Uv() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 || rect.width <= 0 || rect.height <= 0)
        return {0, 0, 1, 1};
    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

Vec2 Sprite::PixelSize() const {
    if (rect.width > 0 && rect.height > 0)
        return rect.Size();
    if (texture)
        return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return {0, 0};
}

namespace {

Vec2 MapUv(const Rect& rect, const Rect& uv, Vec2 p) {
    // The size is floored at a tiny value so that a flat rectangle does not divide by zero.
    Vec2 t = (p - rect.Min()) / glm::max(rect.Size(), Vec2{1e-6f, 1e-6f});
    return uv.Min() + t * uv.Size();
}

Image::Piece RectPiece(Vec2 a, Vec2 b, const Rect& rect, const Rect& uv) {
    // Callers pass two opposite corners in whatever order their quadrant produces, so they are
    // sorted first.
    Vec2 mn = glm::min(a, b), mx = glm::max(a, b);
    Image::Piece p;
    p.corners[0] = mn;
    p.corners[1] = {mx.x, mn.y};
    p.corners[2] = mx;
    p.corners[3] = {mn.x, mx.y};
    Vec2 u0 = MapUv(rect, uv, mn), u1 = MapUv(rect, uv, mx);
    p.uv = {u0.x, u0.y, u1.x - u0.x, u1.y - u0.y};
    return p;
}

// A right triangle whose legs are axis-aligned (r is the right angle), as a quad whose
// last corner repeats: the quad's first triangle is the triangle, its second is empty, and
// the uv rectangle maps exactly because the legs follow the uv axes.
Image::Piece TrianglePiece(Vec2 a, Vec2 r, Vec2 b, const Rect& rect, const Rect& uv) {
    if (std::abs(a.y - r.y) > std::abs(b.y - r.y))
        std::swap(a, b);  // a–r is the horizontal leg
    Image::Piece p;
    p.corners[0] = a;
    p.corners[1] = {r.x, a.y};
    p.corners[2] = {r.x, b.y};
    p.corners[3] = p.corners[2];
    Vec2 ua = MapUv(rect, uv, p.corners[0]), ub = MapUv(rect, uv, p.corners[2]);
    // Width and height may be negative here; the sign keeps the texture the right way round for
    // triangles that run left or down.
    p.uv = {ua.x, ua.y, ub.x - ua.x, ub.y - ua.y};
    return p;
}

}  // namespace

std::vector<Image::Piece> Image::FillGeometry(const Engine::Rect& rect, const Engine::Rect& uv,
                                              FillMethod method, int origin, float amount, bool clockwise) {
    std::vector<Piece> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0)
        return out;
    if (method == FillMethod::Horizontal) {
        float w = rect.width * amount;
        // With x = 100, width 200 and amount 0.25, origin 1 covers 250 to 300; other origins cover
        // 100 to 150.
        float x = origin == 1 ? rect.x + rect.width - w : rect.x;
        out.push_back(RectPiece({x, rect.y}, {x + w, rect.y + rect.height}, rect, uv));
        return out;
    }
    if (method == FillMethod::Vertical) {
        float h = rect.height * amount;
        float y = origin == 1 ? rect.y + rect.height - h : rect.y;
        out.push_back(RectPiece({rect.x, y}, {rect.x + rect.width, y + h}, rect, uv));
        return out;
    }
    // A full radial fill is simply the whole rectangle, so the code below deals with partial
    // sweeps only.
    if (amount >= 1) {
        out.push_back(RectPiece(rect.Min(), rect.Max(), rect, uv));
        return out;
    }
    // Radial: angles in the unit square about the centre (so a quarter is a quarter of the
    // area), cut per quadrant. The sweep starts on an axis, so within a quadrant it runs
    // from one of the quadrant's axes to a ray: at most one rectangle and one right triangle.
    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float Quarter = Pi / 2;
    // Angles run counter-clockwise from the right: bottom, right, top, left. An origin outside 0 …
    // 3 is clamped.
    const float starts[4] = {-Quarter, 0, Quarter, Pi};
    float start = starts[std::clamp(origin, 0, 3)];
    float sweep = amount * 2 * Pi;
    // The arc is kept as a0 < a1 for both directions. Clockwise from the top by a quarter, it runs
    // from 0 to Pi / 2, which is the upper-right quadrant.
    float a0 = clockwise ? start - sweep : start, a1 = clockwise ? start : start + sweep;
    Vec2 c = rect.Center(), half = rect.Size() * 0.5f;
    for (int k = 0; k < 4; ++k) {
        float q0 = k * Quarter, q1 = q0 + Quarter;
        Vec2 e1{std::cos(q0), std::sin(q0)}, e2{std::cos(q1), std::sin(q1)};
        // cos and sin of a quarter turn leave tiny remainders; rounding makes the axes exactly 0
        // or ±1, so corners land on the rectangle's edges.
        e1 = glm::round(e1);
        e2 = glm::round(e2);
        // Maps quadrant coordinates to the rectangle: (0, 0) is the centre, (1, 1) the quadrant's
        // outer corner. For k = 1 the axes are up and left, so at(1, 1) is the upper-left corner.
        auto at = [&](float lx, float ly) { return c + (e1 * lx + e2 * ly) * half; };
        for (float shift : {-2 * Pi, 0.0f, 2 * Pi}) {
            float lo = std::max(a0 + shift, q0), hi = std::min(a1 + shift, q1);
            // Skips quadrants the arc does not touch, and slivers too thin to draw.
            if (hi - lo <= 1e-6f)
                continue;
            bool fromFirst = lo - q0 <= 1e-6f, toSecond = q1 - hi <= 1e-6f;
            if (fromFirst && toSecond) {
                out.push_back(RectPiece(at(0, 0), at(1, 1), rect, uv));
            } else if (fromFirst) {  // between the first axis and the ray at hi
                float t = hi - q0;
                // Up to 45° the ray leaves through the side at lx = 1, at height tan(t): for 30°
                // that is 0.577, and one triangle is enough.
                if (t <= Pi / 4) {
                    out.push_back(TrianglePiece(at(0, 0), at(1, 0), at(1, std::tan(t)), rect, uv));
                } else {
                    // Steeper rays leave through ly = 1. For 60° that happens at x = 0.577: the
                    // part beyond x is a full rectangle, and the triangle fills the rest under the
                    // ray.
                    float x = 1 / std::tan(t);
                    out.push_back(RectPiece(at(x, 0), at(1, 1), rect, uv));
                    out.push_back(TrianglePiece(at(0, 0), at(x, 0), at(x, 1), rect, uv));
                }
            } else {  // between the ray at lo and the second axis
                float t = lo - q0;
                // The mirror case, measured from the second axis. For t = 60° the triangle reaches
                // 0.577 along the outer edge; for 30° there is a rectangle above y = 0.577 and a
                // triangle below it.
                if (t >= Pi / 4) {
                    out.push_back(TrianglePiece(at(1 / std::tan(t), 1), at(0, 1), at(0, 0), rect, uv));
                } else {
                    float y = std::tan(t);
                    out.push_back(RectPiece(at(0, y), at(1, 1), rect, uv));
                    out.push_back(TrianglePiece(at(1, y), at(0, y), at(0, 0), rect, uv));
                }
            }
        }
    }
    return out;
}

float Image::PreferredWidth() const {
    if (!sprite)
        return -1;
    // 64 texture pixels at 2 pixels per unit prefer 32 units; the floor guards against a zero
    // setting.
    return sprite->PixelSize().x / std::max(1e-6f, sprite->pixelsPerUnit);
}

float Image::PreferredHeight() const {
    if (!sprite)
        return -1;
    return sprite->PixelSize().y / std::max(1e-6f, sprite->pixelsPerUnit);
}

void Image::Populate(UiPainter& painter, float groupAlpha) {
    Color col = FinalColor(groupAlpha);
    if (col.a <= 0)
        return;
    Engine::Rect r = Rect().ScreenRect();
    const Texture2D* tex = sprite ? sprite->texture.get() : nullptr;
    Engine::Rect uv = sprite ? sprite->Uv() : Engine::Rect{0, 0, 1, 1};
    if (preserveAspect && sprite && type != Type::Sliced) {
        Vec2 px = sprite->PixelSize();
        if (px.x > 0 && px.y > 0 && r.width > 0 && r.height > 0) {
            // The smaller ratio fits both sides. A 200 × 100 sprite in a 300 × 300 area gets k =
            // 1.5, so it becomes 300 × 150 with 75 left free below and above.
            float k = std::min(r.width / px.x, r.height / px.y);
            Vec2 size = px * k;
            r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
        }
    }
    switch (type) {
        case Type::Simple:
            painter.Quad(r, tex, uv, col);
            break;
        case Type::Sliced:
            if (sprite && sprite->HasBorder()) {
                // Converts border sizes from texture pixels to screen pixels; a larger multiplier
                // makes the borders thinner.
                float scale = Rect().PixelsPerUnit().y /
                              std::max(1e-6f, sprite->pixelsPerUnit * pixelsPerUnitMultiplier);
                painter.NineSlice(r, tex, uv, sprite->border, scale, col, fillCenter);
            } else {
                painter.Quad(r, tex, uv, col);
            }
            break;
        case Type::Filled:
            for (const Piece& p : FillGeometry(r, uv, fillMethod, fillOrigin, fillAmount, fillClockwise))
                painter.Quad(p.corners, tex, p.uv, col);
            break;
    }
}

void RawImage::Populate(UiPainter& painter, float groupAlpha) {
    Color col = FinalColor(groupAlpha);
    if (col.a <= 0)
        return;
    painter.Quad(Rect().ScreenRect(), texture.get(), uvRect, col);
}

}  // namespace Engine
