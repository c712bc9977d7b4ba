#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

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
    Vec2 t = (p - rect.Min()) / glm::max(rect.Size(), Vec2{1e-6f, 1e-6f});
    return uv.Min() + t * uv.Size();
}

Image::Piece QuadPiece(const Rect& r, const Rect& rect, const Rect& uv) {
    Image::Piece p;
    p.corners[0] = {r.x, r.y};
    p.corners[1] = {r.x + r.width, r.y};
    p.corners[2] = {r.x + r.width, r.y + r.height};
    p.corners[3] = {r.x, r.y + r.height};
    for (int i = 0; i < 4; ++i)
        p.uvs[i] = MapUv(rect, uv, p.corners[i]);
    return p;
}

// Where a ray from the centre of the unit square [-1, 1]² leaves it.
Vec2 SquareHit(float angle) {
    Vec2 d{std::cos(angle), std::sin(angle)};
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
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
        float x = origin == 1 ? rect.x + rect.width - w : rect.x;
        out.push_back(QuadPiece({x, rect.y, w, rect.height}, rect, uv));
        return out;
    }
    if (method == FillMethod::Vertical) {
        float h = rect.height * amount;
        float y = origin == 1 ? rect.y + rect.height - h : rect.y;
        out.push_back(QuadPiece({rect.x, y, rect.width, h}, rect, uv));
        return out;
    }
    if (amount >= 1) {
        out.push_back(QuadPiece(rect, rect, uv));
        return out;
    }
    // Radial: a fan about the centre, swept in the square so a quarter is a quarter.
    constexpr float Pi = std::numbers::pi_v<float>;
    const float starts[4] = {-Pi / 2, 0, Pi / 2, Pi};
    float start = starts[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * 2 * Pi;
    std::vector<float> angles{start};
    // Corners of the square lie at odd multiples of 45°; include those inside the sweep.
    for (int k = 0; k < 8; ++k) {
        float corner = Pi / 4 + k * Pi / 2;
        float along = std::fmod((corner - start) * dir + 8 * Pi, 2 * Pi);
        if (along > 1e-6f && along < sweep - 1e-6f)
            angles.push_back(start + dir * along);
    }
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) * dir < (b - start) * dir; });
    angles.erase(std::unique(angles.begin(), angles.end()), angles.end());
    angles.push_back(start + dir * sweep);
    Vec2 c = rect.Center(), half = rect.Size() * 0.5f;
    auto toRect = [&](Vec2 s) { return c + s * half; };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        Piece p;
        Vec2 a = toRect(SquareHit(angles[i])), b = toRect(SquareHit(angles[i + 1]));
        p.corners[0] = c;
        p.corners[1] = a;
        p.corners[2] = b;
        p.corners[3] = b;
        for (int k = 0; k < 4; ++k)
            p.uvs[k] = MapUv(rect, uv, p.corners[k]);
        out.push_back(p);
    }
    return out;
}

float Image::PreferredWidth() const {
    if (!sprite)
        return -1;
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
                float scale = Rect().PixelsPerUnit().y /
                              std::max(1e-6f, sprite->pixelsPerUnit * pixelsPerUnitMultiplier);
                painter.NineSlice(r, tex, uv, sprite->border, scale, col, fillCenter);
            } else {
                painter.Quad(r, tex, uv, col);
            }
            break;
        case Type::Filled:
            for (const Piece& p : FillGeometry(r, uv, fillMethod, fillOrigin, fillAmount, fillClockwise))
                painter.Quad(p.corners, p.uvs, tex, col);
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
