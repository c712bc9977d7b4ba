/*
 * Draws the dialog icons and the coin in code instead of loading images. Each shape is a function
 * that gives a signed distance for a point, built from a few primitives joined with Union and Cut.
 * Paint samples a colour function at every pixel, and Coverage turns distance into alpha with a
 * soft edge. ShapeOf chooses the shape for an icon, IconSprite paints it on first use and keeps
 * it, and CoinFace does the same for a picture in two colours.
 */
#include "src/dialogs/DialogArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Vellumink::Dialogs::DialogArt {

namespace {

using Engine::Vec2;
// The coordinates in ShapeOf and CoinFace are written for 128 pixels with the centre at 64.
// Changing this value alone would not scale the shapes, only move the edge of the texture.
constexpr int Size = 128;
constexpr float Pi = 3.14159265f;

// Signed distances in texture pixels (negative inside).
float Circle(Vec2 p, Vec2 c, float r) {
    return std::hypot(p.x - c.x, p.y - c.y) - r;
}
float Ring(Vec2 p, Vec2 c, float r, float w) {
    // The radius r runs along the middle of the band and w is its full width: r 52 and w 10 cover
    // 47 to 57.
    return std::abs(Circle(p, c, r)) - w * 0.5f;
}
float Capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
    // Position of the nearest point along the segment, from 0 at a to 1 at b. The clamp gives the
    // round ends. The points a and b must differ, or this divides zero by zero.
    float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
    return std::hypot(pa.x - ba.x * h, pa.y - ba.y * h) - r;
}
float Box(Vec2 p, Vec2 c, Vec2 half, float radius) {
    // The half size includes the rounded corner. With half 30 and radius 26, a point 30 to the
    // right of the centre has qx 26 and qy -4, and the result is 26 - 26 = 0, exactly on the edge.
    float qx = std::abs(p.x - c.x) - half.x + radius, qy = std::abs(p.y - c.y) - half.y + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    float d = 1e9f;
    bool inside = false;
    // Starting j at the last vertex includes the edge that closes the outline, so the first point
    // need not be repeated.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 e{v[j].x - v[i].x, v[j].y - v[i].y}, w{p.x - v[i].x, p.y - v[i].y};
        // Nearest point on this edge, as in Capsule. Two equal neighbouring vertices would give a
        // zero length and a division by zero.
        float h = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
        d = std::min(d, std::hypot(w.x - e.x * h, w.y - e.y * h));
        // Even-odd rule: each edge crossed to the right of p flips inside. Comparing with > on
        // both ends counts a shared vertex once and skips horizontal edges, so the division below
        // never has a zero divisor.
        if (((v[i].y > p.y) != (v[j].y > p.y)) &&
            (p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x))
            inside = !inside;
    }
    return inside ? -d : d;
}
float Union(float a, float b) {
    return std::min(a, b);
}
float Cut(float a, float b) {
    // Inside only where the point is inside a and outside b. The zero line is right, but elsewhere
    // the value may not be the exact distance, so offsets are best applied before combining.
    return std::max(a, -b);
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int points, float rotation = -Pi / 2) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate, so 5 points give 10 vertices 36 degrees apart. As y
        // grows downwards, the default rotation puts the first tip at the top: centre 64 and outer
        // 58 give (64, 6).
        float a = rotation + Pi * static_cast<float>(i) / static_cast<float>(points);
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

using Shape = std::function<float(Vec2)>;

std::shared_ptr<Engine::Sprite> Paint(const std::function<Engine::Color(Vec2)>& colour) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Size * Size * 4));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Sampled at pixel centres; without the half pixel a shape centred on 64 would sit off
            // the middle of the texture.
            Engine::Color c = colour({x + 0.5f, y + 0.5f});
            auto* px = &rgba[static_cast<std::size_t>((y * Size + x) * 4)];
            // The added 0.5 rounds instead of cutting off: 0.5 becomes 128 and 1.0 becomes 255.
            // The clamp is needed because the shading in CoinFace can lift a channel above 1.
            px[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
            px[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
            px[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
            px[3] = static_cast<std::uint8_t>(std::clamp(c.a, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    auto sprite = std::make_shared<Engine::Sprite>();
    // The rows are handed over top first, matching the downward y of the shapes.
    sprite->texture = Engine::Texture2D::FromPixelsTopDown(Size, Size, rgba);
    sprite->texture->SetFilter(Engine::FilterMode::Bilinear);
    return sprite;
}

float Coverage(float d) {
    // A one-pixel soft edge: a distance of 0 gives 0.5, -0.5 or less is opaque, and 0.5 or more is
    // clear.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

std::shared_ptr<Engine::Sprite> PaintShape(const Shape& shape) {
    // White everywhere, with the shape in alpha only, so bilinear filtering finds no dark colour
    // to mix in at the edges.
    return Paint([&](Vec2 p) { return Engine::Color{1, 1, 1, Coverage(shape(p))}; });
}

// Texture rows run top-down: y grows downwards in these shapes.
Shape ShapeOf(Icon icon) {
    const Vec2 c{64, 64};
    switch (icon) {
        case Icon::Star: {
            auto pts = StarPoints(c, 58, 25, 5);
            // Subtracting 3 moves the outline out by 3 pixels and rounds the tips. The points are
            // computed once and captured by value, since the returned function outlives this call.
            return [pts](Vec2 p) { return Polygon(p, pts) - 3.0f; };
        }
        case Icon::StarOutline: {
            auto pts = StarPoints(c, 58, 25, 5);
            // Covers distances from -7 to 3 around the star polygon, so its outer edge matches
            // that of Icon::Star.
            return [pts](Vec2 p) { return std::abs(Polygon(p, pts) + 2.0f) - 5.0f; };
        }
        case Icon::Coin:
            return [c](Vec2 p) {
                auto star = StarPoints(c, 30, 13, 5);
                return Union(Ring(p, c, 52, 10), Polygon(p, star) - 1.5f);
            };
        case Icon::Close:
            return [](Vec2 p) {
                return Union(Capsule(p, {34, 34}, {94, 94}, 8), Capsule(p, {94, 34}, {34, 94}, 8));
            };
        case Icon::Download:
            return [](Vec2 p) {
                float shaft = Capsule(p, {64, 18}, {64, 78}, 8);
                float head = Union(Capsule(p, {38, 56}, {64, 82}, 8), Capsule(p, {90, 56}, {64, 82}, 8));
                float tray =
                    Union(Capsule(p, {20, 90}, {20, 108}, 8),
                          Union(Capsule(p, {20, 108}, {108, 108}, 8), Capsule(p, {108, 90}, {108, 108}, 8)));
                return Union(Union(shaft, head), tray);
            };
        case Icon::Warning:
            return [](Vec2 p) {
                float tri = Polygon(p, {{64, 14}, {118, 110}, {10, 110}}) - 4.0f;
                float bar = Capsule(p, {64, 48}, {64, 78}, 6);
                float dot = Circle(p, {64, 95}, 7);
                return Cut(tri, Union(bar, dot));
            };
        case Icon::Bell:
            return [](Vec2 p) {
                float body = Union(Box(p, {64, 66}, {30, 30}, 26), Box(p, {64, 88}, {44, 10}, 8));
                float clapper = Circle(p, {64, 108}, 10);
                float top = Circle(p, {64, 24}, 8);
                return Union(Union(body, clapper), top);
            };
        case Icon::Gear:
            return [c](Vec2 p) {
                float a = std::atan2(p.y - c.y, p.x - c.x);
                // The factor 8 makes eight teeth. Multiplying by 3 and clamping flattens the wave,
                // so the radius rests at 56 on a tooth and 36 in a gap, with short slopes between.
                float teeth = 46.0f + 10.0f * std::clamp(std::cos(a * 8.0f) * 3.0f, -1.0f, 1.0f);
                float wheel = std::hypot(p.x - c.x, p.y - c.y) - teeth;
                return Cut(wheel, Circle(p, c, 18));
            };
        case Icon::Music:
            return [](Vec2 p) {
                float heads = Union(Circle(p, {36, 96}, 16), Circle(p, {92, 84}, 16));
                float stems = Union(Capsule(p, {50, 96}, {50, 26}, 5), Capsule(p, {106, 84}, {106, 16}, 5));
                float beam = Polygon(p, {{45, 22}, {111, 10}, {111, 32}, {45, 44}});
                return Union(Union(heads, stems), beam);
            };
        case Icon::Sound:
            return [](Vec2 p) {
                float box = Polygon(p, {{14, 46}, {38, 46}, {66, 18}, {66, 110}, {38, 82}, {14, 82}}) - 3.0f;
                // The max keeps only the part of the ring to the right of x = 76, which leaves an
                // arc clear of the box.
                float w1 = std::max(Ring(p, {60, 64}, 26, 9), 76.0f - p.x);
                float w2 = std::max(Ring(p, {60, 64}, 48, 9), 76.0f - p.x);
                return Union(box, Union(w1, w2));
            };
        case Icon::Vibration:
            return [](Vec2 p) {
                // The inner box is cut out and so becomes a transparent screen.
                float phone = Cut(Box(p, {64, 64}, {26, 46}, 10), Box(p, {64, 62}, {16, 32}, 3));
                float l = Union(Capsule(p, {20, 44}, {20, 84}, 5), Capsule(p, {6, 52}, {6, 76}, 4));
                float r = Union(Capsule(p, {108, 44}, {108, 84}, 5), Capsule(p, {122, 52}, {122, 76}, 4));
                return Union(phone, Union(l, r));
            };
        case Icon::Document:
            return [](Vec2 p) {
                float page = Box(p, {64, 64}, {38, 52}, 10);
                float lines =
                    Union(Capsule(p, {44, 42}, {84, 42}, 4),
                          Union(Capsule(p, {44, 62}, {84, 62}, 4), Capsule(p, {44, 82}, {70, 82}, 4)));
                return Cut(page, lines);
            };
        case Icon::Restart:
            return [c](Vec2 p) {
                float a = std::atan2(p.y - c.y, p.x - c.x);
                // Opens the ring between -1.2 and -0.2 radians, at the upper right because y
                // points down. There 1 makes it clear; elsewhere -1 changes nothing visible, as
                // coverage is already full at -0.5.
                float arc = std::max(Ring(p, c, 40, 14), (a > -1.2f && a < -0.2f) ? 1.0f : -1.0f);
                float head = Polygon(p, {{84, 6}, {112, 36}, {74, 46}}) - 2.0f;
                return Union(arc, head);
            };
        case Icon::Video:
            return [](Vec2 p) {
                float screen = Box(p, {64, 64}, {54, 40}, 16);
                float play = Polygon(p, {{52, 42}, {86, 64}, {52, 86}}) - 2.0f;
                return Cut(screen, play);
            };
        case Icon::Snowflake:
            return [c](Vec2 p) {
                float d = 1e9f;
                for (int i = 0; i < 6; ++i) {
                    float a = Pi * static_cast<float>(i) / 3.0f;
                    Vec2 dir{std::cos(a), std::sin(a)};
                    Vec2 tip{c.x + dir.x * 54, c.y + dir.y * 54}, mid{c.x + dir.x * 32, c.y + dir.y * 32};
                    d = Union(d, Capsule(p, c, tip, 5));
                    // Two side branches on each of the six arms, turned 0.7 radians (about 40
                    // degrees) to either side and starting 32 pixels from the centre.
                    for (float s : {-0.7f, 0.7f}) {
                        Vec2 b{std::cos(a + s), std::sin(a + s)};
                        d = Union(d, Capsule(p, mid, {mid.x + b.x * 18, mid.y + b.y * 18}, 4));
                    }
                }
                return d;
            };
        case Icon::Heart:
            return [](Vec2 p) {
                float lobes = Union(Circle(p, {42, 46}, 28), Circle(p, {86, 46}, 28));
                float point = Polygon(p, {{16, 56}, {112, 56}, {64, 112}}) - 2.0f;
                return Union(lobes, point);
            };
        case Icon::Clover:
            return [](Vec2 p) {
                float leaves = Union(Union(Circle(p, {64, 36}, 22), Circle(p, {38, 62}, 22)),
                                     Union(Circle(p, {90, 62}, 22), Circle(p, {64, 62}, 14)));
                return Union(leaves, Capsule(p, {64, 70}, {80, 116}, 6));
            };
        case Icon::Egg:
            return [](Vec2 p) {
                // Stretching distances above y = 70 flattens the upper half: it ends about 33
                // pixels up (44 / 1.35), while the lower half reaches 44 down.
                float sy = p.y < 70 ? 1.35f : 1.0f;
                float egg = std::hypot((p.x - 64) / 1.0f, (p.y - 70) * sy) - 44.0f;
                // Inside between y 66 and 78 at any x, so the cut takes a stripe across the full
                // width.
                float band = std::abs(p.y - 72) - 6.0f;
                return Cut(egg, band);
            };
        case Icon::Update:
            return [c](Vec2 p) {
                float disc = Circle(p, c, 56);
                float arrow =
                    Union(Capsule(p, {64, 94}, {64, 40}, 8),
                          Union(Capsule(p, {64, 34}, {40, 58}, 8), Capsule(p, {64, 34}, {88, 58}, 8)));
                return Cut(disc, arrow);
            };
        case Icon::Palette:
            return [](Vec2 p) {
                // An ellipse: 54 pixels to each side, but only about 47 up and down (54 / 1.15).
                float board = std::hypot(p.x - 64, (p.y - 64) * 1.15f) - 54.0f;
                float thumb = Circle(p, {84, 86}, 12);
                float holes = Union(Union(Circle(p, {40, 48}, 9), Circle(p, {64, 34}, 9)),
                                    Union(Circle(p, {88, 46}, 9), Circle(p, {36, 76}, 9)));
                return Cut(Cut(board, thumb), holes);
            };
        case Icon::Lightning:
            return [](Vec2 p) {
                return Polygon(p, {{74, 6}, {26, 72}, {58, 72}, {48, 122}, {102, 52}, {68, 52}}) - 3.0f;
            };
        case Icon::Shield:
            return [](Vec2 p) {
                float shield =
                    Polygon(p, {{64, 8}, {112, 26}, {106, 74}, {64, 120}, {22, 74}, {16, 26}}) - 3.0f;
                float check = Union(Capsule(p, {42, 66}, {58, 82}, 7), Capsule(p, {58, 82}, {88, 48}, 7));
                return Cut(shield, check);
            };
        case Icon::Mail:
            return [](Vec2 p) {
                float env = Box(p, {64, 64}, {54, 38}, 10);
                float flap = Union(Capsule(p, {20, 36}, {64, 70}, 5), Capsule(p, {108, 36}, {64, 70}, 5));
                return Cut(env, flap);
            };
    }
    // Reached for a value without a case: a constant distance of 1 has no coverage, so the sprite
    // is fully transparent.
    return [](Vec2) { return 1.0f; };
}

}  // namespace

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon) {
    static std::map<Icon, std::shared_ptr<Engine::Sprite>> cache;
    // The first request inserts an empty entry, and filling it through the reference stores the
    // sprite. Later callers get the same object, so a change to it shows wherever that icon is
    // used.
    auto& sprite = cache[icon];
    if (!sprite)
        sprite = PaintShape(ShapeOf(icon));
    return sprite;
}

std::shared_ptr<Engine::Sprite> CoinFace() {
    static std::shared_ptr<Engine::Sprite> sprite;
    if (sprite)
        return sprite;
    const Vec2 c{64, 64};
    auto star = StarPoints(c, 30, 13, 5);
    sprite = Paint([&](Vec2 p) {
        float disc = Circle(p, c, 60);
        float rim = Ring(p, c, 50, 6);
        float mark = Polygon(p, star) - 1.5f;
        Engine::Color col = Coin;
        // A light from the upper left.
        float shade = 0.9f + 0.2f * std::clamp((c.y - p.y + c.x - p.x) / 120.0f, -1.0f, 1.0f);
        // Brightness is 0.9 in the middle and, within the disc of radius 60, runs from about 0.76
        // at the lower right to 1.04 at the upper left.
        col = {col.r * shade, col.g * shade, col.b * shade, 1};
        if (rim < 0.5f || mark < 0.5f) {
            // The smaller distance joins rim and star. From 0.5 outwards coverage is zero, so the
            // test above only skips blends that would change nothing.
            float t = Coverage(std::min(rim, mark));
            col = Engine::Color::Lerp(col, CoinDark, t);
        }
        // Set last because Lerp also blends alpha; the disc alone decides the outline of the coin.
        col.a = Coverage(disc);
        return col;
    });
    return sprite;
}

}  // namespace Vellumink::Dialogs::DialogArt
