/*
 * Picks a label position and scale for the first shape of a layer by brute force. Triangles are
 * read from the index list, edges shared by two of them cancel, and the edges left over are
 * chained into contours. Midpoints of inner edges and points inside each triangle become
 * candidates, and the one farthest from its nearest contour wins. Its distance is then turned into
 * a scale. The stages must run in this order, since each reads what the previous one stored, and
 * the intermediate lists are returned with the label so that they can be compared too.
 */
#include "src/preprocessing/tests/LiteralPositionsFinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace Vellumink::Preprocessing::Literal {

using Engine::Vec2;

namespace {

bool Same(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // The limit applies to the squared distance, so points closer than about 1e-5 are one point: a
    // gap of 1e-6 gives 1e-12 and passes, a gap of 1e-4 gives 1e-8 and does not.
    return dx * dx + dy * dy < 9.9999994e-11f;
}

bool SameEdge(const LiteralEdge& a, const LiteralEdge& b) {
    // Direction is ignored because two triangles may name their shared edge from opposite ends.
    return (Same(a.v1, b.v1) && Same(a.v2, b.v2)) || (Same(a.v1, b.v2) && Same(a.v2, b.v1));
}

bool Touch(const LiteralEdge& a, const LiteralEdge& b) {
    return Same(a.v1, b.v1) || Same(a.v1, b.v2) || Same(a.v2, b.v1) || Same(a.v2, b.v2);
}

float Dist(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float EdgeDistance(Vec2 p, const LiteralEdge& e) {
    const Vec2 a = e.v1, b = e.v2;
    const float nearer = std::min(Dist(p, a), Dist(p, b));
    // A vertical edge has no finite slope, so it must be handled before the division below.
    if (a.x == b.x) {
        if (p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y))
            return std::fabs(p.x - a.x);
        return nearer;
    }
    if (a.y == b.y) {
        if (p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x))
            return std::fabs(p.y - a.y);
        return nearer;
    }
    const float k = (b.y - a.y) / (b.x - a.x);
    const float intercept = a.y - k * a.x;
    // This is the y of the perpendicular foot on the edge's line. For the edge (0,0)–(2,2) and p =
    // (2,0), k is 1 and footY is 1, which lies between the ends, so the distance is 2 / sqrt(2). A
    // foot outside the ends falls back to the nearer end.
    const float footY = (intercept + k * p.x + k * k * p.y) / (k * k + 1.0f);
    if (footY > std::min(a.y, b.y) && footY < std::max(a.y, b.y)) {
        return std::fabs(k * p.x - p.y + intercept) / std::sqrt(k * k + 1.0f);
    }
    return nearer;
}

void Warn(LiteralResult& result, std::string text) {
    Engine::Log::Warning(text);
    result.warnings.push_back(std::move(text));
}

}  // namespace

LiteralResult FindLayerCenterStraight(const Engine::Vector::Layer& layer, int id) {
    LiteralResult result;
    if (layer.shapes.empty())
        return result;
    const auto& shape = layer.shapes.front();
    const auto& v = shape.vertices;
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const auto a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
        if (a < v.size() && b < v.size() && c < v.size())
            triangles.push_back({v[a], v[b], v[c]});
    }

    // Boundary edges: a same edge already collected is removed, otherwise the edge is appended.
    std::vector<LiteralEdge> edges;
    // Erasing keeps the order of the other edges, and chaining depends on that order. An edge met
    // a third time is appended again, so an odd number of uses leaves it on the outline.
    auto addEdge = [&](LiteralEdge e) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (SameEdge(edges[i], e)) {
                edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
        edges.push_back(e);
    };
    for (const auto& t : triangles) {
        addEdge({t[0], t[1]});
        addEdge({t[1], t[2]});
        addEdge({t[0], t[2]});
    }

    // Chaining.
    for (int n = 0; !edges.empty() && n < 100000; ++n) {
        std::vector<LiteralEdge> contour{edges.front()};
        edges.erase(edges.begin());
        bool closed = false;
        int passes = 0;
        while (!closed && passes < 100000) {
            bool report = false;
            const std::size_t before = edges.size();
            for (std::size_t i = 0; i < edges.size(); ++i) {
                if (Touch(edges[i], contour.back())) {
                    contour.push_back(edges[i]);
                    // The second edge touches the first by construction, so closing is tested only
                    // from the third on. The test must read edges[i] before the erase below
                    // removes it.
                    report = contour.size() >= 3 && Touch(edges[i], contour.front());
                    edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            closed = report;
            ++passes;
            // A pass that attached nothing left everything as it was: the remaining passes
            // would be the same, so they are counted rather than walked.
            if (edges.size() == before)
                passes = 100000;
        }
        // The id is the index the contour is about to get. An open contour is still stored and
        // takes part in the radii.
        if (passes >= 100000)
            Warn(result, fmt::format("Uncomplete contour with id {}", result.contours.size()));
        result.contours.push_back(std::move(contour));
    }

    // Candidates.
    auto inContours = [&](Vec2 a, Vec2 b) {
        for (const auto& c : result.contours) {
            for (const auto& e : c) {
                if (SameEdge(e, {a, b}))
                    return true;
            }
        }
        return false;
    };
    for (const auto& t : triangles) {
        const Vec2 a = t[0], b = t[1], c = t[2];
        if (!inContours(a, b))
            result.candidates.push_back((a + b) * 0.5f);
        if (!inContours(b, c))
            result.candidates.push_back((b + c) * 0.5f);
        if (!inContours(a, c))
            result.candidates.push_back((a + c) * 0.5f);
        const Vec2 g = (a + b + c) / 3.0f;
        result.candidates.push_back(g);
        result.candidates.push_back((a + g) * 0.5f);
        result.candidates.push_back((b + g) * 0.5f);
        result.candidates.push_back((c + g) * 0.5f);
    }
    if (result.candidates.empty())
        return result;

    // Radii and the best candidate.
    for (const Vec2 p : result.candidates) {
        // If every edge cancelled there are no contours, the radius stays at the largest float and
        // the scale ends at its 0.35 cap.
        float radius = 3.4028235e38f;
        for (const auto& c : result.contours) {
            float d = 3.4028235e38f;
            for (const auto& e : c)
                d = std::min(d, EdgeDistance(p, e));
            radius = std::min(radius, d);
        }
        result.radii.push_back(radius);
    }
    for (std::size_t i = 0; i < result.radii.size(); ++i) {
        // The strict comparison keeps the earliest candidate on a tie, so the order in which
        // candidates were pushed matters.
        if (result.radii[i] > result.radii[result.best])
            result.best = i;
    }

    // Scale.
    const float r = result.radii[result.best];
    float scale;
    if (r > 0.1f) {
        // For r = 0.15, t is 0.5 and both terms give 0.225; from r = 0.2 on, t stays at 1 and the
        // second term caps the scale at 0.35.
        const float t = std::min(r / 0.1f - 1.0f, 1.0f);
        scale = std::min(1.5f * r, 0.1f + 0.25f * t);
    } else {
        float t = 0.0f;
        if (r >= 0.025f)
            t = std::min((std::min(r, 0.07f) - 0.025f) / 0.045f, 1.0f);
        // The factor falls from 1.8 at r = 0.025 to 1.5 at r = 0.07. For r = 0.05, t is about
        // 0.556 and the scale about 0.0817.
        scale = r * (1.8f - 0.29999995f * t);
        if (scale <= 0.005f)
            scale = 0.005f;
    }
    const Vec2 point = result.candidates[result.best];
    // The limit lies just above the 0.005 floor, so every floored scale warns, and so does r =
    // 0.003 with its 0.0054.
    if (scale <= 0.0055f) {
        Warn(result, id >= 0 ? fmt::format("Very small area {}", id)
                             : fmt::format("Very small area at ({:.2f}, {:.2f})", point.x, point.y));
    }
    result.data = {point, scale};
    return result;
}

}  // namespace Vellumink::Preprocessing::Literal
