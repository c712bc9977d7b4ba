/*
 * Turns a picture layer into a region of checked triangles and outline edges, then searches it for
 * the largest circle that fits. The constructor prepares the data, and the distance methods
 * combine a triangle test for the sign with the nearest edge for the size. The search uses that
 * signed distance twice: on triangle centroids for a good first guess, then on square cells taken
 * from a priority queue. A region without triangles or outline gives a circle of radius zero.
 */
#include "bench/placement/InscribedCircle.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "src/preprocessing/NewPositionsFinder.h"

namespace Vellumink::Preprocessing::Bench {

using Engine::Vec2;

// An empty layer leaves all vectors empty and the box at zero. Vertices and triangles come from
// the first shape only.
Region::Region(const Engine::Vector::Layer& layer) {
    if (layer.shapes.empty())
        return;
    const auto& shape = layer.shapes.front();
    vertices = shape.vertices;
    // Writing the test as i + 2 < size drops an incomplete last triangle and cannot underflow when
    // there are no indices.
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        // Triangles pointing past the vertices are left out here, so the other methods can index
        // without checking.
        if (shape.indices[i] < vertices.size() && shape.indices[i + 1] < vertices.size() &&
            shape.indices[i + 2] < vertices.size()) {
            indices.insert(indices.end(), {shape.indices[i], shape.indices[i + 1], shape.indices[i + 2]});
        }
    }
    std::vector<Contour> contours;
    NewPositionsFinder::FindContours(layer, contours);
    for (const auto& c : contours) {
        for (const auto& e : c.Edges)
            outline.emplace_back(e.V1, e.V2);
    }
    if (!indices.empty()) {
        min = max = vertices[indices[0]];
        // Only vertices used by a triangle count, so stray ones do not widen the box.
        for (std::uint32_t i : indices) {
            min = glm::min(min, vertices[i]);
            max = glm::max(max, vertices[i]);
        }
    }
}

// The point is inside a triangle when the three cross products do not have mixed signs, so either
// winding works and edges count as inside. For (0,0), (1,0), (0,1) the point (0.25, 0.25) gives
// 0.25, 0.5, 0.25, while (1, 1) gives 1, -1, 1 and is outside.
bool Region::Contains(Vec2 p) const {
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) {
        return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
               (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
    };
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec2 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos))
            return true;
    }
    return false;
}

double Region::OutlineDistance(Vec2 p) const {
    double best = 1e300;
    for (const auto& [a, b] : outline) {
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        const double len2 = dx * dx + dy * dy;
        // t is the position of the nearest point along the edge; a zero-length edge uses its start
        // point. For the edge (0,0) to (4,0) and the point (5,0), t is 20 / 16 = 1.25, clamped to
        // 1, so the distance is 1.
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        best = std::min(best, ex * ex + ey * ey);
    }
    // Squared distances are compared in the loop, so one root is enough.
    return std::sqrt(best);
}

double Region::SignedDistance(Vec2 p) const {
    const double d = OutlineDistance(p);
    return Contains(p) ? d : -d;
}

Circle LargestInscribedCircle(const Region& region, double precisionFraction) {
    if (region.indices.empty() || region.outline.empty())
        return {};
    const double w = region.max.x - region.min.x, h = region.max.y - region.min.y;
    // The floor keeps the margin above zero, so splitting also stops for a zero fraction or a flat
    // box.
    const double precision = std::max(precisionFraction * std::min(w, h), 1e-9);
    struct Cell {
        double x, y, half, d, potential;
        // priority_queue puts the largest element on top, so the cell with the highest potential
        // comes first.
        bool operator<(const Cell& o) const { return potential < o.potential; }
    };
    auto make = [&](double x, double y, double half) {
        const double d = region.SignedDistance({static_cast<float>(x), static_cast<float>(y)});
        // Signed distance cannot rise faster than the distance moved, and a corner is half *
        // sqrt(2) from the centre. The sum is therefore an upper bound for every point in the
        // cell.
        return Cell{x, y, half, d, d + half * std::sqrt(2.0)};
    };
    std::priority_queue<Cell> queue;
    // A box with one zero side uses the other, since a step of zero would never end the loops
    // below. A 10 by 4 box gets cells of side 4 starting at 0, 4 and 8, the last reaching past the
    // edge.
    const double size = std::min(w, h) > 0 ? std::min(w, h) : std::max(w, h);
    for (double x = region.min.x; x < region.max.x; x += size) {
        for (double y = region.min.y; y < region.max.y; y += size) {
            queue.push(make(x + size / 2, y + size / 2, size / 2));
        }
    }
    // Start from the best triangle centroid, so thin regions begin inside.
    Circle best;
    // Low enough for the first centroid to replace it, whatever its distance.
    best.radius = -1e300;
    for (std::size_t i = 0; i < region.indices.size(); i += 3) {
        const Vec2 g = (region.vertices[region.indices[i]] + region.vertices[region.indices[i + 1]] +
                        region.vertices[region.indices[i + 2]]) /
                       3.0f;
        const double d = region.SignedDistance(g);
        if (d > best.radius)
            best = {g, d};
        // Bounds the cost on large regions: the loop ends after index 195, which is 66 triangles.
        if (i > 3 * 64)
            break;
    }
    while (!queue.empty()) {
        const Cell c = queue.top();
        queue.pop();
        if (c.d > best.radius)
            best = {{static_cast<float>(c.x), static_cast<float>(c.y)}, c.d};
        // The cell cannot beat the best by more than the margin, so it is not split. The cells
        // left have no higher potential and drain the same way.
        if (c.potential - best.radius <= precision)
            continue;
        // Four quarters with half the size: a cell at (0,0) with half 2 becomes cells at (±1, ±1)
        // with half 1.
        const double q = c.half / 2;
        queue.push(make(c.x - q, c.y - q, q));
        queue.push(make(c.x + q, c.y - q, q));
        queue.push(make(c.x - q, c.y + q, q));
        queue.push(make(c.x + q, c.y + q, q));
    }
    return best;
}

}  // namespace Vellumink::Preprocessing::Bench
