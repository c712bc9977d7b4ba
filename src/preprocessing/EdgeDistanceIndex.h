#pragma once
// Smallest DistanceToEdge from a point to a set of edges, through a bounding-volume tree.
// The result equals the plain minimum over every edge bit for bit: an edge is skipped only when
// a lower bound of its own DistanceToEdge (its box, padded for the formula's rounding) is
// already above the best distance found.

#include <cstdint>
#include <vector>

#include "src/preprocessing/NewPositionsFinder.h"

namespace Vellumink::Preprocessing {

class EdgeDistanceIndex {
public:
    explicit EdgeDistanceIndex(const std::vector<Edge>& edges);

    // min(3.4028235e38, DistanceToEdge(p, e) for every edge). hint carries the edge that was
    // nearest to the previous point; neighbouring queries then start with a tight bound. known,
    // when given, is one of the edges (its distance starts the search as well).
    float Distance(Engine::Vec2 p, std::uint32_t& hint, const Edge* known = nullptr) const;

    // The same distance when it is above `floor`; otherwise some distance at or below floor
    // (the search stops at the first edge that close). For picking the farthest point, where a
    // point that cannot beat the best so far needs no exact distance.
    float DistanceAbove(Engine::Vec2 p, float floor, std::uint32_t& hint, const Edge* known = nullptr) const;

private:
    struct Box {
        double minX, minY, maxX, maxY;
    };
    struct Node {
        Box box;
        std::uint32_t first;  // leaf: first edge; inner: left child (the right child follows it)
        std::uint32_t count;  // leaf: number of edges; inner: 0
        std::uint32_t right;  // inner: right child
    };

    std::uint32_t Build(std::vector<std::uint32_t>& order, std::vector<Box>& boxes, std::uint32_t lo,
                        std::uint32_t hi);
    static double SquaredBoxDistance(const Box& b, double x, double y);
    float BruteForce(Engine::Vec2 p) const;

    std::vector<Edge> _all;     // as given, for the brute-force fallback
    std::vector<Edge> _sorted;  // tree order
    std::vector<Node> _nodes;
    std::vector<Edge> _always;  // edges with no usable bound, measured for every point
    double _magnitude = 0;      // largest coordinate the padding was computed for
    bool _bruteForce = false;
    bool _small = false;  // few edges: no tree, measured in order
};

}  // namespace Vellumink::Preprocessing
