/*
 * Finds the smallest distance from a point to a set of edges without measuring them all. The
 * constructor chooses between three ways: plain measuring when a coordinate is not finite, a
 * simple loop for small sets, and otherwise a tree of padded boxes over the edges. A query first
 * lowers its best distance with the known edge, the unbounded edges and the hinted edge, then
 * walks the tree and skips boxes that lie farther away. The index copies its edges and does not
 * change after construction; the hint belongs to the caller.
 */
#include "src/preprocessing/EdgeDistanceIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/preprocessing/PlacementGeometry.h"

namespace Vellumink::Preprocessing {

namespace {

constexpr float MaxFloat = std::numeric_limits<float>::max();
constexpr std::uint32_t LeafSize = 4;
constexpr std::size_t SmallCount = 24;
constexpr double Eps = std::numeric_limits<float>::epsilon();

bool Finite(const Edge& e) {
    return std::isfinite(e.V1.x) && std::isfinite(e.V1.y) && std::isfinite(e.V2.x) && std::isfinite(e.V2.y);
}

}  // namespace

EdgeDistanceIndex::EdgeDistanceIndex(const std::vector<Edge>& edges) : _all(edges) {
    for (const Edge& e : edges) {
        if (!Finite(e)) {
            // One such edge switches the whole index to BruteForce, because no box could be
            // trusted to bound it.
            _bruteForce = true;
            return;
        }
        // Besides scaling the padding, this is the range within which a query point may use the
        // index.
        _magnitude = std::max({_magnitude, std::fabs(static_cast<double>(e.V1.x)),
                               std::fabs(static_cast<double>(e.V1.y)), std::fabs(static_cast<double>(e.V2.x)),
                               std::fabs(static_cast<double>(e.V2.y))});
    }
    // Rounding of the single-precision formulas is bounded by a few units of the largest
    // coordinate; 64 units is far beyond what the formulas can lose.
    const double unit = 64.0 * Eps * _magnitude + 1e-30;

    // A few edges are measured faster one after another than through a tree.
    if (edges.size() <= SmallCount) {
        _small = true;
        return;
    }
    std::vector<Box> boxes;
    std::vector<std::uint32_t> order;
    std::vector<Edge> kept;
    for (const Edge& e : edges) {
        double padX = unit;
        double padY = unit;
        if (e.V1.x != e.V2.x && e.V1.y != e.V2.y) {
            // The foot test of a sloped edge is made in y; its error, read along x, grows as the
            // slope flattens. The perpendicular distance is then still that of a segment within
            // this padded box.
            const float k = (e.V2.y - e.V1.y) / (e.V2.x - e.V1.x);
            // A slope of 0.01 gives padX = 2 · unit / 0.01 + unit = 201 units, while padY stays at
            // 2 units.
            const double ak = std::fabs(static_cast<double>(k));
            padX = 2.0 * unit / ak + unit;
            padY = 2.0 * unit;
        }
        const double minX = std::min(e.V1.x, e.V2.x) - padX;
        const double maxX = std::max(e.V1.x, e.V2.x) + padX;
        const double minY = std::min(e.V1.y, e.V2.y) - padY;
        const double maxY = std::max(e.V1.y, e.V2.y) + padY;
        // A slope that underflows to 0 makes padX infinite, and overflowing differences can make
        // it NaN. Such an edge has no usable box and is measured on every tree query instead.
        if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) {
            _always.push_back(e);
            continue;
        }
        boxes.push_back({minX, minY, maxX, maxY});
        order.push_back(static_cast<std::uint32_t>(kept.size()));
        kept.push_back(e);
    }
    // All edges may have gone to _always; _nodes then stays empty, which the query checks before
    // it touches the root.
    if (kept.empty())
        return;
    _nodes.reserve(2 * kept.size() / LeafSize + 2);
    Build(order, boxes, 0, static_cast<std::uint32_t>(order.size()));
    // Must follow Build, which permutes order: the ranges stored in the leaves are positions in
    // this sorted copy.
    _sorted.reserve(kept.size());
    for (std::uint32_t i : order)
        _sorted.push_back(kept[i]);
}

// Builds the node for the half-open range lo to hi of order and returns its index. The node is
// added before its children, so the root is node 0.
std::uint32_t EdgeDistanceIndex::Build(std::vector<std::uint32_t>& order, std::vector<Box>& boxes,
                                       std::uint32_t lo, std::uint32_t hi) {
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    _nodes.push_back({});
    Box box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    // Bounds of the box centres, kept apart from the box itself, decide the split axis; a few long
    // edges then do not dictate it.
    double cMinX = box.minX, cMinY = box.minY, cMaxX = box.maxX, cMaxY = box.maxY;
    for (std::uint32_t i = lo; i < hi; ++i) {
        const Box& b = boxes[order[i]];
        box.minX = std::min(box.minX, b.minX);
        box.minY = std::min(box.minY, b.minY);
        box.maxX = std::max(box.maxX, b.maxX);
        box.maxY = std::max(box.maxY, b.maxY);
        const double cx = (b.minX + b.maxX) * 0.5, cy = (b.minY + b.maxY) * 0.5;
        cMinX = std::min(cMinX, cx);
        cMinY = std::min(cMinY, cy);
        cMaxX = std::max(cMaxX, cx);
        cMaxY = std::max(cMaxY, cy);
    }
    // Reached by index and never held as a reference, since the recursive calls append to _nodes
    // and may move it.
    _nodes[index].box = box;
    if (hi - lo <= LeafSize) {
        _nodes[index].first = lo;
        _nodes[index].count = hi - lo;
        return index;
    }
    const bool alongX = (cMaxX - cMinX) >= (cMaxY - cMinY);
    // Splitting by count keeps the depth logarithmic even when all centres coincide; 25 edges
    // become 12 and 13.
    const std::uint32_t mid = lo + (hi - lo) / 2;
    std::nth_element(
        order.begin() + lo, order.begin() + mid, order.begin() + hi, [&](std::uint32_t a, std::uint32_t b) {
            const Box& ba = boxes[a];
            const Box& bb = boxes[b];
            // The sum of both sides is twice the centre, so it sorts the same without halving.
            return alongX ? ba.minX + ba.maxX < bb.minX + bb.maxX : ba.minY + ba.maxY < bb.minY + bb.maxY;
        });
    const std::uint32_t left = Build(order, boxes, lo, mid);
    const std::uint32_t right = Build(order, boxes, mid, hi);
    _nodes[index].first = left;
    // The left subtree takes all indices in between, so the right child's index cannot be derived
    // and has to be stored.
    _nodes[index].right = right;
    _nodes[index].count = 0;
    return index;
}

// Zero inside the box, otherwise the squared gap to its nearest side or corner: for a box from 0
// to 2 on both axes, the point (5, 6) gives 9 + 16 = 25.
double EdgeDistanceIndex::SquaredBoxDistance(const Box& b, double x, double y) {
    const double dx = x < b.minX ? b.minX - x : (x > b.maxX ? x - b.maxX : 0.0);
    const double dy = y < b.minY ? b.minY - y : (y > b.maxY ? y - b.maxY : 0.0);
    return dx * dx + dy * dy;
}

// Measures every edge in the given order. A NaN distance fails the comparison and is passed over,
// and an empty set gives the largest float.
float EdgeDistanceIndex::BruteForce(Engine::Vec2 p) const {
    float best = MaxFloat;
    for (const Edge& e : _all) {
        const float d = DistanceToEdge(p, e.V1, e.V2);
        if (d < best)
            best = d;
    }
    return best;
}

float EdgeDistanceIndex::Distance(Engine::Vec2 p, std::uint32_t& hint, const Edge* known) const {
    // No distance is at or below minus infinity, so the early exits never fire and the result is
    // exact.
    return DistanceAbove(p, -std::numeric_limits<float>::infinity(), hint, known);
}

float EdgeDistanceIndex::DistanceAbove(Engine::Vec2 p, float floor, std::uint32_t& hint,
                                       const Edge* known) const {
    // The padding covers rounding only for coordinates up to _magnitude; farther out a box could
    // wrongly exclude the nearest edge.
    if (_bruteForce || !std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > _magnitude ||
        std::fabs(p.y) > _magnitude) {
        return BruteForce(p);
    }
    float best = MaxFloat;
    if (_small) {
        if (known)
            best = std::min(best, DistanceToEdge(p, known->V1, known->V2));
        for (const Edge& e : _all) {
            if (best <= floor)
                return best;
            const float d = DistanceToEdge(p, e.V1, e.V2);
            if (d < best)
                best = d;
        }
        return best;
    }
    if (known)
        best = std::min(best, DistanceToEdge(p, known->V1, known->V2));
    for (const Edge& e : _always) {
        const float d = DistanceToEdge(p, e.V1, e.V2);
        if (d < best)
            best = d;
    }
    // The range check lets a caller start with an index past the end, meaning no hint. A stale
    // hint costs only time, as it merely supplies a first distance.
    if (hint < _sorted.size()) {
        const float d = DistanceToEdge(p, _sorted[hint].V1, _sorted[hint].V2);
        if (d < best)
            best = d;
    }
    if (_nodes.empty() || best <= floor)
        return best;
    const double x = p.x, y = p.y;
    struct Entry {
        std::uint32_t node;
        double bound;
    };
    // The walk goes depth first and leaves at most one waiting sibling per level. Halving a 32-bit
    // count gives some 32 levels, so 128 entries are enough.
    Entry stack[128];
    int top = 0;
    stack[top++] = {0, SquaredBoxDistance(_nodes[0].box, x, y)};
    while (top > 0) {
        const Entry entry = stack[--top];
        // Squared in double, so that even the starting value, the largest float, does not
        // overflow.
        const double limit = static_cast<double>(best) * best;
        // Checked again when taken off the stack, because best may have dropped since the entry
        // was pushed. An equal bound is still searched.
        if (entry.bound > limit)
            continue;
        const Node& node = _nodes[entry.node];
        if (node.count > 0) {
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
                const float d = DistanceToEdge(p, _sorted[i].V1, _sorted[i].V2);
                if (d < best) {
                    best = d;
                    // Remembered for the caller's next point, which often lies close by.
                    hint = i;
                }
            }
            if (best <= floor)
                return best;
            continue;
        }
        const std::uint32_t left = node.first;
        const std::uint32_t right = node.right;
        const double bl = SquaredBoxDistance(_nodes[left].box, x, y);
        const double br = SquaredBoxDistance(_nodes[right].box, x, y);
        // The nearer child goes on top, so it is searched first and tightens the bound.
        if (bl <= br) {
            if (br <= limit)
                stack[top++] = {right, br};
            if (bl <= limit)
                stack[top++] = {left, bl};
        } else {
            if (bl <= limit)
                stack[top++] = {left, bl};
            if (br <= limit)
                stack[top++] = {right, br};
        }
    }
    return best;
}

}  // namespace Vellumink::Preprocessing
