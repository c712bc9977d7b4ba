/*
 * Builds triangulated test shapes around the origin at about unit radius, then rotates, scales,
 * moves and optionally reorders them before wrapping them in a one-shape layer. The shape helpers
 * append vertices and index triples to the same two lists, which MakeRegion transforms and passes
 * to MakeLayer. The random entry points only choose options and go through that same path.
 * Randomness comes from generators seeded by the caller, so the order of the draws is part of the
 * result: adding or moving one changes what a seed produces.
 */
#include "src/preprocessing/tests/RegionGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Vellumink::Preprocessing::Testing {

using Engine::Vec2;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Puts n corners counterclockwise on the unit circle and cuts them into n - 2 triangles in either
// mode. The fan for n = 5 is (0,1,2), (0,2,3), (0,3,4). Fewer than 3 corners give no triangle.
void Polygon(int n, std::vector<Vec2>& v, std::vector<std::uint32_t>& idx, bool zigzag) {
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(n);
        v.push_back({std::cos(a), std::sin(a)});
    }
    if (!zigzag) {
        for (int i = 1; i + 1 < n; ++i)
            idx.insert(idx.end(), {0u, std::uint32_t(i), std::uint32_t(i + 1)});
        return;
    }
    // Strips across the polygon, as a sweep tessellator leaves them.
    int lo = 0, hi = n - 1;
    bool fromLow = true;
    // Cuts one corner off alternating ends until lo and hi are neighbours. For n = 5 this gives
    // (0,1,4), (1,3,4), (1,2,3), with the same winding as the fan.
    while (hi - lo >= 2) {
        if (fromLow) {
            idx.insert(idx.end(), {std::uint32_t(lo), std::uint32_t(lo + 1), std::uint32_t(hi)});
            ++lo;
        } else {
            idx.insert(idx.end(), {std::uint32_t(lo), std::uint32_t(hi - 1), std::uint32_t(hi)});
            --hi;
        }
        fromLow = !fromLow;
    }
}

// Vertex 0 is the centre and the rim follows from index 1, alternating radius 1 and inner. Each
// rim edge makes one triangle with the centre, so 3 spikes give 7 vertices and 6 triangles.
void Star(int spikes, float inner, std::vector<Vec2>& v, std::vector<std::uint32_t>& idx) {
    v.push_back({0.0f, 0.0f});
    const int n = spikes * 2;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(n);
        const float r = i % 2 == 0 ? 1.0f : inner;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int i = 0; i < n; ++i) {
        // The modulo closes the rim: with n = 6 the last triangle is (0,6,1).
        idx.insert(idx.end(), {0u, std::uint32_t(1 + i), std::uint32_t(1 + (i + 1) % n)});
    }
}

// Outer and inner points are interleaved, outer at 2i and inner at 2i + 1. Each segment becomes
// two triangles between the circles, and the middle stays uncovered as a hole.
void Ring(int segments, float inner, std::vector<Vec2>& v, std::vector<std::uint32_t>& idx) {
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back({std::cos(a), std::sin(a)});
        v.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
        // The last segment wraps to vertices 0 and 1, so the seam shares its indices like any
        // other edge. With 3 segments, i = 2 gives (4,0,5) and (5,0,1).
        const auto o0 = std::uint32_t(2 * i), i0 = o0 + 1;
        const auto o1 = std::uint32_t(2 * ((i + 1) % segments)), i1 = o1 + 1;
        idx.insert(idx.end(), {o0, o1, i0, i0, o1, i1});
    }
}

// Lays an n by n grid over the square from -1 to 1 and keeps the cells whose centre lies inside a
// wavy outline. Grid points of dropped cells stay in the vertex list without being indexed.
void Blob(int triangles, std::mt19937& rng, std::vector<Vec2>& v, std::vector<std::uint32_t>& idx) {
    // The outline covers about 51% of the square and each kept cell gives two triangles, so
    // roughly 1.02 n² result. For 100 triangles n is 9, which yields about 83.
    const int n = std::max(2, static_cast<int>(std::sqrt(static_cast<float>(triangles) / 1.02f)));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float p1 = unit(rng) * 6.0f, p2 = unit(rng) * 6.0f;
    const float cell = 2.0f / static_cast<float>(n);
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            Vec2 p{-1.0f + cell * static_cast<float>(x), -1.0f + cell * static_cast<float>(y)};
            // Inner grid points wander a little, so most edges are sloped.
            if (x > 0 && x < n && y > 0 && y < n && unit(rng) < 0.7f) {
                // Each axis moves by at most a quarter of a cell, too little to turn a triangle
                // over. The braces also fix the order of the draws, x before y.
                p += Vec2{(unit(rng) - 0.5f) * 0.5f * cell, (unit(rng) - 0.5f) * 0.5f * cell};
            }
            v.push_back(p);
        }
    }
    // Rows hold n + 1 points, one more than cells: with n = 9, at(2, 1) is 12.
    auto at = [&](int x, int y) { return std::uint32_t(y * (n + 1) + x); };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const Vec2 c{-1.0f + cell * (static_cast<float>(x) + 0.5f),
                         -1.0f + cell * (static_cast<float>(y) + 0.5f)};
            const float a = std::atan2(c.y, c.x);
            // The two waves keep the radius between 0.61 and 0.99 whatever the phases, so the
            // outline stays within the grid.
            const float r = 0.8f + 0.12f * std::sin(3.0f * a + p1) + 0.07f * std::sin(7.0f * a + p2);
            if (c.x * c.x + c.y * c.y > r * r)
                continue;
            idx.insert(idx.end(),
                       {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y), at(x + 1, y + 1), at(x, y + 1)});
        }
    }
}

}  // namespace

// The bounds cover all vertices, indexed or not, and are taken before the list is moved into the
// shape. An empty list gives a zero rectangle at the origin.
Engine::Vector::Layer MakeLayer(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices) {
    Engine::Vector::Shape shape;
    Vec2 mn{0.0f, 0.0f}, mx{0.0f, 0.0f};
    if (!vertices.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds: points between 3 and 4
        // would otherwise give 0 to 4.
        mn = mx = vertices.front();
        for (const Vec2 p : vertices) {
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
        }
    }
    shape.vertices = std::move(vertices);
    shape.indices = std::move(indices);
    shape.bounds = Engine::Rect::MinMax(mn, mx);
    shape.fill = Engine::Color32{200, 120, 40, 255};
    Engine::Vector::Layer layer;
    layer.name = "region";
    layer.shapes.push_back(std::move(shape));
    return layer;
}

Engine::Vector::Layer MakeRegion(const RegionOptions& o) {
    std::mt19937 rng(o.seed);
    std::vector<Vec2> v;
    std::vector<std::uint32_t> idx;
    // Polygons turn t into t + 2 corners and so exactly t triangles. Stars and rings make 2 * (t /
    // 2), at least 6: 101 becomes 100, and 1 becomes 6.
    const int t = std::max(1, o.triangles);
    switch (o.kind) {
        case RegionKind::Polygon:
            Polygon(std::max(3, t + 2), v, idx, false);
            break;
        case RegionKind::Zigzag:
            Polygon(std::max(3, t + 2), v, idx, true);
            break;
        case RegionKind::Star:
            Star(std::max(3, t / 2), 0.45f, v, idx);
            break;
        case RegionKind::Ring:
            Ring(std::max(3, t / 2), 0.6f, v, idx);
            break;
        case RegionKind::Blob:
            Blob(t, rng, v, idx);
            break;
    }
    const float c = std::cos(o.rotation), s = std::sin(o.rotation);
    for (Vec2& p : v) {
        // Rotation and scaling happen about the origin before the offset, so the region lands on
        // the requested center at any angle or size.
        p = Vec2{c * p.x - s * p.y, s * p.x + c * p.y} * o.size + o.center;
    }
    if (o.shuffle) {
        const std::size_t count = idx.size() / 3;
        std::vector<std::size_t> order(count);
        for (std::size_t i = 0; i < count; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<std::uint32_t> shuffled;
        shuffled.reserve(idx.size());
        for (std::size_t i : order) {
            // The corners are only turned in a cycle, which keeps the winding: a turn of 1 makes
            // (a,b,c) into (b,c,a).
            const int turn = static_cast<int>(rng() % 3);
            for (int k = 0; k < 3; ++k)
                shuffled.push_back(idx[i * 3 + static_cast<std::size_t>((k + turn) % 3)]);
        }
        idx = std::move(shuffled);
    }
    return MakeLayer(std::move(v), std::move(idx));
}

Engine::Vector::Layer MakeRandomRegion(std::uint32_t seed, int maxTriangles) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    RegionOptions o;
    // The 5 is the number of RegionKind values; a new kind is not picked until it is raised.
    o.kind = static_cast<RegionKind>(rng() % 5);
    // Mostly small regions, now and then a large one, as in real pictures.
    const float f = unit(rng);
    // Cubing favours small counts: with a maximum of 1000, a draw of 0.5 gives 125 triangles.
    o.triangles = std::max(1, static_cast<int>(std::pow(f, 3.0f) * static_cast<float>(maxTriangles)));
    // Spreads sizes evenly by ratio from 0.01 to 2, so a draw of 0.5 gives about 0.14.
    o.size = 0.01f * std::pow(200.0f, unit(rng));
    o.center = {unit(rng) * 10.0f - 5.0f, unit(rng) * 10.0f - 5.0f};
    // The angle is drawn only when the first draw is 0.5 or more, so the number of draws varies
    // between regions.
    o.rotation = unit(rng) < 0.5f ? 0.0f : unit(rng) * 2.0f * Pi;
    o.shuffle = unit(rng) < 0.5f;
    o.seed = static_cast<std::uint32_t>(rng());
    return MakeRegion(o);
}

Engine::Vector::VectorPicture MakeRegionPicture(int regions, std::uint32_t seed, int maxTriangles) {
    Engine::Vector::VectorPicture picture;
    picture.canvas = {-5.0f, -5.0f, 10.0f, 10.0f};
    std::mt19937 rng(seed);
    for (int i = 0; i < regions; ++i) {
        // One outer draw per region makes each independent of the total: a picture of 10 equals
        // the first 10 regions of a picture of 100 with the same seed and maximum.
        Engine::Vector::Layer layer = MakeRandomRegion(static_cast<std::uint32_t>(rng()), maxTriangles);
        layer.name = "region" + std::to_string(i);
        layer.shapes.front().depth = static_cast<float>(i);
        picture.layers.push_back(std::move(layer));
    }
    return picture;
}

}  // namespace Vellumink::Preprocessing::Testing
