/*
 * Finds the spot in a layer where a number fits best, and the scale for it. Triangle edges that do
 * not cancel in pairs form the outline, which ChainContours links into contours;
 * GenerateCandidates then proposes points in each triangle, and the one farthest from the outline
 * wins. FindLayerCenterStraight runs the whole path, while the other public functions offer its
 * steps singly. Only a layer's first shape is used. Point groups serve to narrow searches, and the
 * exact tests IsSameEdge and SharesEndPoint make the decision.
 */
#include "src/preprocessing/NewPositionsFinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "src/preprocessing/EdgeDistanceIndex.h"
#include "src/preprocessing/PlacementGeometry.h"
#include "src/preprocessing/PointClusters.h"

namespace Vellumink::Preprocessing {

using Engine::Vec2;

namespace {

constexpr int ContourLimit = 100000;
// Also used as a signal: ChainContours sets its pass counter to this value to give up on a
// contour.
constexpr int PassLimit = 100000;
// Marks the end of an index chain, an empty search result, and a distance hint that points at no
// edge.
constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();

struct Triangle {
    std::uint32_t a, b, c;
};

// Complete triples whose indices all name a vertex; others cannot be placed and are left out.
std::vector<Triangle> TrianglesOf(const Engine::Vector::Shape& shape) {
    std::vector<Triangle> triangles;
    const std::size_t n = shape.vertices.size();
    triangles.reserve(shape.indices.size() / 3);
    // Trailing indices that do not fill a triple are dropped: 8 indices give two triangles.
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const Triangle t{shape.indices[i], shape.indices[i + 1], shape.indices[i + 2]};
        if (t.a < n && t.b < n && t.c < n)
            triangles.push_back(t);
    }
    return triangles;
}

// Holds vertex numbers instead of coordinates, so that an end point's group can be looked up
// directly.
struct IndexEdge {
    std::uint32_t a, b;
};

// Edges used an odd number of times, in the order the plain collector leaves them: an offered
// edge cancels the earliest collected same edge, or is appended.
std::vector<IndexEdge> BoundaryEdges(const std::vector<Vec2>& v, const std::vector<std::uint32_t>& group,
                                     const std::vector<Triangle>& triangles) {
    // All chains live in one vector and link by index, so it may grow without breaking them, and
    // its order remains the order of the offers.
    struct Node {
        IndexEdge edge;
        std::uint32_t next;
        bool alive;
    };
    std::vector<Node> nodes;
    nodes.reserve(triangles.size() * 2);
    std::vector<std::uint32_t> head, tail;
    KeySlots slots(triangles.size() * 2);
    auto offer = [&](std::uint32_t i, std::uint32_t j) {
        // Slots are used as positions in head and tail, so each newly created slot must add one
        // entry to both.
        const auto [slot, created] = slots.Insert(GroupPairKey(group[i], group[j]));
        if (created) {
            head.push_back(None);
            tail.push_back(None);
        }
        // Walks from the oldest edge on, which makes the earliest match the one that is cancelled.
        // Sharing a group pair is not enough; IsSameEdge has the last word.
        for (std::uint32_t n = head[slot]; n != None; n = nodes[n].next) {
            if (nodes[n].alive && IsSameEdge(v[nodes[n].edge.a], v[nodes[n].edge.b], v[i], v[j])) {
                // The node stays linked, so the chain behind it is not cut. A third offer of the
                // same edge finds nothing alive and is appended again.
                nodes[n].alive = false;
                return;
            }
        }
        const auto added = static_cast<std::uint32_t>(nodes.size());
        nodes.push_back({{i, j}, None, true});
        if (tail[slot] == None) {
            head[slot] = added;
        } else {
            nodes[tail[slot]].next = added;
        }
        tail[slot] = added;
    };
    // For a square made of triangles (0, 1, 2) and (0, 2, 3), the diagonal 0–2 is offered twice
    // and cancels. The edges 0–1, 1–2, 2–3 and 0–3 remain, in that order.
    for (const Triangle& t : triangles) {
        offer(t.a, t.b);
        offer(t.b, t.c);
        offer(t.a, t.c);
    }
    std::vector<IndexEdge> boundary;
    for (const Node& n : nodes) {
        if (n.alive)
            boundary.push_back(n.edge);
    }
    return boundary;
}

// Smallest alive rank at or after a rank, with path halving over removed ranks.
class AliveRanks {
public:
    // The extra rank, equal to count, is never removed. From can therefore always end there, which
    // means that nothing is left.
    explicit AliveRanks(std::uint32_t count) : _next(count + 1) {
        for (std::uint32_t i = 0; i <= count; ++i)
            _next[i] = i;
    }
    std::uint32_t From(std::uint32_t r) {
        while (_next[r] != r) {
            // Shortens the path on the way, so long runs of removed ranks are not walked step by
            // step again.
            _next[r] = _next[_next[r]];
            r = _next[r];
        }
        return r;
    }
    // Needs r below count; removing the end rank would make From run past the vector.
    void Remove(std::uint32_t r) { _next[r] = r + 1; }

private:
    std::vector<std::uint32_t> _next;
};

// Chains the boundary into contours exactly as the plain passes do: a pass walks the remaining
// edges in order, attaches every edge touching the contour's last edge and skips the edge after
// each one it removed. The end-point index finds the next touching edge without the walk.
void ChainContours(const std::vector<Vec2>& v, const std::vector<std::uint32_t>& group,
                   const std::vector<IndexEdge>& boundary, std::vector<Contour>& contours) {
    const auto count = static_cast<std::uint32_t>(boundary.size());
    if (count == 0)
        return;

    // Group → ranks of the edges with an end point in it (compressed rows).
    std::vector<std::uint32_t> start(v.size() + 1, 0);
    // Counts into the entry after the group, so that the running sum below turns the counts into
    // row starts. Group numbers must therefore be below v.size(). An edge with both ends in one
    // group is counted once, and the fill loop below has to follow the same rule.
    for (const IndexEdge& e : boundary) {
        ++start[group[e.a] + 1];
        if (group[e.b] != group[e.a])
            ++start[group[e.b] + 1];
    }
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    // Serves as the write position while the rows are filled, and afterwards as the number of
    // entries still kept in each.
    std::vector<std::uint32_t> length(v.size(), 0);
    std::vector<std::uint32_t> ranks(start.back());
    for (std::uint32_t r = 0; r < count; ++r) {
        const std::uint32_t ga = group[boundary[r].a], gb = group[boundary[r].b];
        ranks[start[ga] + length[ga]++] = r;
        if (gb != ga)
            ranks[start[gb] + length[gb]++] = r;
    }

    std::vector<char> alive(count, 1);
    AliveRanks next(count);
    std::uint32_t remaining = count;
    // The three records of what is left must change together; remaining in particular keeps the
    // outer loop from asking for a first edge when there is none.
    auto take = [&](std::uint32_t r) {
        alive[r] = 0;
        next.Remove(r);
        --remaining;
    };
    // The earliest alive rank ≥ cursor touching edge `last`; removed ranks are dropped from the rows.
    auto findTouching = [&](IndexEdge last, std::uint32_t cursor) {
        std::uint32_t best = None;
        const std::uint32_t groups[2] = {group[last.a], group[last.b]};
        for (int g = 0; g < (groups[0] == groups[1] ? 1 : 2); ++g) {
            std::uint32_t* row = ranks.data() + start[groups[g]];
            std::uint32_t& len = length[groups[g]];
            for (std::uint32_t i = 0; i < len;) {
                const std::uint32_t r = row[i];
                if (!alive[r]) {
                    // Moves the last entry into the gap and stays at i to examine it. The row
                    // loses its order this way, which is why the search compares ranks instead of
                    // stopping at the first hit.
                    row[i] = row[--len];
                    continue;
                }
                if (r >= cursor && r < best &&
                    SharesEndPoint(v[boundary[r].a], v[boundary[r].b], v[last.a], v[last.b])) {
                    best = r;
                }
                ++i;
            }
        }
        return best;
    };
    auto edgeAt = [&](std::uint32_t r) { return Edge(v[boundary[r].a], v[boundary[r].b]); };

    // Each contour begins with the earliest edge left over, so the order of the contours follows
    // the boundary.
    for (int iteration = 0; remaining > 0 && iteration < ContourLimit; ++iteration) {
        const std::uint32_t first = next.From(0);
        take(first);
        Contour contour(edgeAt(first));
        IndexEdge last = boundary[first];
        int passes = 0;
        bool closed = false;
        while (!closed && passes < PassLimit) {
            ++passes;
            bool attached = false;
            bool report = false;
            // Each pass starts again at the front and so picks up edges skipped before. In the
            // square above, starting from 0–1, pass one attaches 1–2 and skips 2–3, pass two
            // attaches 2–3, and pass three attaches 0–3 and closes.
            std::uint32_t cursor = 0;
            for (;;) {
                const std::uint32_t r = findTouching(last, cursor);
                if (r == None)
                    break;
                take(r);
                // Overwritten by each edge, so only the last one attached in a pass decides
                // whether the contour has closed.
                report = contour.AddEdge(edgeAt(r));
                attached = true;
                last = boundary[r];
                const std::uint32_t skipped = next.From(r + 1);
                // The cursor moves beyond the next remaining edge, or to count, where no rank can
                // match and the pass ends.
                cursor = skipped < count ? skipped + 1 : count;
            }
            closed = attached && report;
            // A pass that attaches nothing changes nothing, so every later pass would be the same.
            if (!attached)
                passes = PassLimit;
        }
        if (passes >= PassLimit) {
            Engine::Log::Warning("Uncomplete contour with id {}", contours.size());
        }
        // A contour that did not close is kept too, so its edges still limit the radius of nearby
        // candidates.
        contours.push_back(std::move(contour));
    }
}

// Candidates of every triangle in order. ownEdges, when given, receives for each candidate an
// outline edge of its own triangle (or null): a distance every search can start from.
void GenerateCandidates(const Engine::Vector::Layer& layer, const std::vector<Contour>& contours,
                        std::vector<PointWithRadius>& innerPoints, std::vector<const Edge*>* ownEdges) {
    innerPoints.clear();
    if (ownEdges)
        ownEdges->clear();
    if (layer.shapes.empty())
        return;
    const Engine::Vector::Shape& shape = layer.shapes.front();
    const std::vector<Triangle> triangles = TrianglesOf(shape);
    const std::vector<Vec2>& v = shape.vertices;

    // Vertices and contour end points grouped together, so a triangle edge and a contour edge
    // that are the same edge have the same pair of groups.
    std::vector<Vec2> points = v;
    // These point into the caller's contours and are handed out through ownEdges, so contours must
    // stay alive and unchanged while ownEdges is in use.
    std::vector<const Edge*> contourEdges;
    for (const Contour& c : contours) {
        for (const Edge& e : c.Edges) {
            points.push_back(e.V1);
            points.push_back(e.V2);
            contourEdges.push_back(&e);
        }
    }
    const std::vector<std::uint32_t> group = ClusterPoints(points);
    KeySlots slots(contourEdges.size());
    std::vector<std::uint32_t> rowHead, rowNext(contourEdges.size(), None);
    // Going backwards and inserting at the head leaves every chain in ascending order, so a lookup
    // returns the earliest matching contour edge.
    for (std::size_t i = contourEdges.size(); i-- > 0;) {
        // The vertices come first in points, followed by two end points per contour edge; edge i
        // therefore starts at v.size() + 2 · i.
        const std::size_t p = v.size() + 2 * i;
        const auto [slot, created] = slots.Insert(GroupPairKey(group[p], group[p + 1]));
        if (created)
            rowHead.push_back(None);
        rowNext[i] = rowHead[slot];
        rowHead[slot] = static_cast<std::uint32_t>(i);
    }
    // The contour edge that is the same edge as i–j, or null.
    auto contourEdge = [&](std::uint32_t i, std::uint32_t j) -> const Edge* {
        const std::int64_t slot = slots.Find(GroupPairKey(group[i], group[j]));
        if (slot < 0)
            return nullptr;
        for (std::uint32_t e = rowHead[static_cast<std::size_t>(slot)]; e != None; e = rowNext[e]) {
            if (IsSameEdge(contourEdges[e]->V1, contourEdges[e]->V2, v[i], v[j]))
                return contourEdges[e];
        }
        return nullptr;
    };

    innerPoints.reserve(triangles.size() * 6);
    for (const Triangle& t : triangles) {
        const Vec2 a = v[t.a], b = v[t.b], c = v[t.c];
        const Edge* ab = contourEdge(t.a, t.b);
        const Edge* bc = contourEdge(t.b, t.c);
        const Edge* ac = contourEdge(t.a, t.c);
        // The midpoint of an outline edge lies on the outline and has no room around it, so only
        // inner edges propose theirs.
        if (!ab)
            innerPoints.push_back({(a + b) * 0.5f, 0.0f});
        if (!bc)
            innerPoints.push_back({(b + c) * 0.5f, 0.0f});
        if (!ac)
            innerPoints.push_back({(a + c) * 0.5f, 0.0f});
        // For corners (0, 0), (3, 0) and (0, 3) the centroid is (1, 1), and the points halfway to
        // it are (0.5, 0.5), (2, 0.5) and (0.5, 2).
        const Vec2 g = (a + b + c) / 3.0f;
        innerPoints.push_back({g, 0.0f});
        innerPoints.push_back({(a + g) * 0.5f, 0.0f});
        innerPoints.push_back({(b + g) * 0.5f, 0.0f});
        innerPoints.push_back({(c + g) * 0.5f, 0.0f});
        // Fills only the entries added for this triangle, which keeps the list parallel to
        // innerPoints.
        if (ownEdges)
            ownEdges->resize(innerPoints.size(), ab ? ab : (bc ? bc : ac));
    }
}

}  // namespace

bool Edge::IsSame(const Edge& other) const {
    return IsSameEdge(V1, V2, other.V1, other.V2);
}

// Cancels the earliest equal edge or appends the new one. This is the rule BoundaryEdges
// reproduces with chains; here every call searches the whole list.
void Edges::AddEdge(const Edge& e) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].IsSame(e)) {
            edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    edges.push_back(e);
}

// Reports whether the new edge meets the first one again. Three edges are required because the
// second touches the first in any case without closing anything.
bool Contour::AddEdge(const Edge& e) {
    Edges.push_back(e);
    return Edges.size() >= 3 && SharesEndPoint(e.V1, e.V2, Edges.front().V1, Edges.front().V2);
}

bool Contour::IsEdge(Vec2 v1, Vec2 v2) const {
    return std::any_of(Edges.begin(), Edges.end(),
                       [&](const Edge& e) { return IsSameEdge(e.V1, e.V2, v1, v2); });
}

std::string PointWithRadius::ToString() const {
    return fmt::format("point ({:.2f}, {:.2f}) with radius {}", Point.x, Point.y, Radius);
}

void NewPositionsFinder::FindContours(const Engine::Vector::Layer& layer, std::vector<Contour>& contours) {
    contours.clear();
    if (layer.shapes.empty())
        return;
    const Engine::Vector::Shape& shape = layer.shapes.front();
    const std::vector<Triangle> triangles = TrianglesOf(shape);
    const std::vector<std::uint32_t> group = ClusterPoints(shape.vertices);
    ChainContours(shape.vertices, group, BoundaryEdges(shape.vertices, group, triangles), contours);
}

void NewPositionsFinder::FindInnerPoints(const Engine::Vector::Layer& layer,
                                         const std::vector<Contour>& contours,
                                         std::vector<PointWithRadius>& innerPoints) {
    GenerateCandidates(layer, contours, innerPoints, nullptr);
}

// Writes into each point its distance to the nearest edge of any contour. Without contour edges
// the radius becomes the largest float.
void NewPositionsFinder::SetRadiuses(const std::vector<Contour>& contours,
                                     std::vector<PointWithRadius>& innerPoints) {
    std::vector<Edge> edges;
    for (const Contour& c : contours)
        edges.insert(edges.end(), c.Edges.begin(), c.Edges.end());
    const EdgeDistanceIndex index(edges);
    // Carried from point to point, since neighbouring candidates often have the same nearest edge.
    std::uint32_t hint = None;
    for (PointWithRadius& p : innerPoints)
        p.Radius = index.Distance(p.Point, hint);
}

// The strict comparison leaves a tie with the earlier point, so the result depends on the order of
// the candidates.
PointWithRadius NewPositionsFinder::FindMaxRadius(const std::vector<PointWithRadius>& points) {
    if (points.empty())
        throw std::invalid_argument("Empty list");
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].Radius > points[best].Radius)
            best = i;
    }
    return points[best];
}

// Turns a free radius into a number's scale, kept between 0.005 and 0.35. A radius of 0.2 gives t
// = 1 and min(0.3, 0.35) = 0.3, and a radius of 1 reaches the upper limit.
float NewPositionsFinder::ScaleForRadius(float r) {
    if (r > 0.1f) {
        const float t = std::min(r / 0.1f - 1.0f, 1.0f);
        return std::min(1.5f * r, 0.1f + 0.25f * t);
    }
    // The factor falls from 1.8 at a radius of 0.025 to 1.5 at 0.07. A radius of 0.05 gives t ≈
    // 0.556, a factor of about 1.633 and a scale of about 0.082.
    const float t = r < 0.025f ? 0.0f : std::min((std::min(r, 0.07f) - 0.025f) / 0.045f, 1.0f);
    const float factor = 1.8f - 0.29999995f * t;
    const float scale = r * factor;
    return scale <= 0.005f ? 0.005f : scale;
}

NData NewPositionsFinder::ConvertPointWithRadiusToNdata(const PointWithRadius& point, int id) {
    const float scale = ScaleForRadius(point.Radius);
    // Lies just above the lower limit of 0.005, so every raised scale is reported, as is any
    // radius up to about 0.003. The scale itself is returned unchanged.
    if (scale <= 0.0055f) {
        // A negative id means that the caller has no layer number, so the message gives the
        // position instead.
        if (id >= 0) {
            Engine::Log::Warning("Very small area {}", id);
        } else {
            Engine::Log::Warning("Very small area at ({:.2f}, {:.2f})", point.Point.x, point.Point.y);
        }
    }
    return {point.Point, scale};
}

bool NewPositionsFinder::IsInContours(const std::vector<Contour>& contours, Vec2 v1, Vec2 v2) {
    return std::any_of(contours.begin(), contours.end(), [&](const Contour& c) { return c.IsEdge(v1, v2); });
}

// Measures every edge of one contour directly, without an index; an empty contour gives the
// largest float.
float NewPositionsFinder::FindDistanceToContour(const Contour& contour, Vec2 point) {
    float best = std::numeric_limits<float>::max();
    for (const Edge& e : contour.Edges) {
        const float d = DistanceToEdge(point, e.V1, e.V2);
        if (d < best)
            best = d;
    }
    return best;
}

// Gives the same kind of answer as generating points, setting radii and taking the largest, but
// avoids exact distances for candidates that cannot win. The contours must outlive the search,
// because ownEdges points into them.
NData NewPositionsFinder::FindLayerCenterStraight(const Engine::Vector::Layer& layer, int id) {
    std::vector<Contour> contours;
    FindContours(layer, contours);
    std::vector<PointWithRadius> points;
    std::vector<const Edge*> ownEdges;
    GenerateCandidates(layer, contours, points, &ownEdges);
    if (points.empty()) {
        Engine::Log::Warning("Layer {} has no triangles to place a number in", id);
        // A layer without a usable triangle gets a default NData and a warning, so callers receive
        // a value and not an exception.
        return {};
    }
    std::vector<Edge> edges;
    for (const Contour& c : contours)
        edges.insert(edges.end(), c.Edges.begin(), c.Edges.end());
    const EdgeDistanceIndex index(edges);

    // Only the winner's radius matters. A sample of candidates measured in full gives a radius
    // the winner reaches; every candidate is then measured only until one edge is nearer than
    // that (it cannot win), and the survivors exactly. A tie still goes to the earlier one.
    std::uint32_t hint = None;
    // About one sample in sixteen candidates, at most 48.
    const std::size_t samples = std::clamp<std::size_t>(points.size() / 16, 1, 48);
    // With 100 candidates, 100 / 16 gives 6 samples and a step of 16, so candidates 0, 16 and so
    // on up to 96 are measured.
    const std::size_t step = std::max<std::size_t>(1, points.size() / samples);
    float reached = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < points.size(); i += step) {
        reached = std::max(reached, index.Distance(points[i].Point, hint, ownEdges[i]));
    }
    // One float below the reached radius, so a candidate that exactly equals it still counts as
    // above the floor. At least the best sample therefore survives, and best is always set after
    // the loop.
    const float floor = std::nextafter(reached, -std::numeric_limits<float>::infinity());
    std::size_t best = points.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float r = index.DistanceAbove(points[i].Point, floor, hint, ownEdges[i]);
        // Above the floor the distance is exact and may be compared; at or below it the value may
        // belong to any near edge and is thrown away.
        if (r > floor && (best == points.size() || r > points[best].Radius)) {
            points[i].Radius = r;
            best = i;
        }
    }
    return ConvertPointWithRadiusToNdata(points[best], id);
}

}  // namespace Vellumink::Preprocessing
