/*
 * Keeps the running totals of an import and refuses the step that passes a limit. The first
 * refusal stores a message, and a stored message makes each later call return false at once, so
 * callers can stop on any false. Polygon operations are priced before they run: Operation asks
 * EstimateSweep for the sweep steps and the number of crossings, which CrossingCounter finds by
 * recursive quadrant splitting. Totals only grow; nothing is handed back.
 */
#include "engine/vector/ImportBudget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine::Vector {

namespace {

// Bytes a polygon operation holds per edge and per crossing while it runs (the clipper's and
// the tessellator's own records).
constexpr double OperationBytesPerEdge = 240;
// Pair tests the crossing count may spend before it gives up and calls the input intricate.
constexpr std::size_t MaxPairTests = 30'000'000;
// Sweep steps charged per crossing. Operation also divides the remaining work by it to get the
// crossing cap, so price and cap stay in step.
constexpr double CrossingWork = 40;

// Counts proper crossings by splitting the plane into quadrants until few edges share one;
// a crossing is counted in the quadrant that holds its point.
class CrossingCounter {
public:
    // Holds a reference to the edges, so the vector must outlive the counter. The cap is tested
    // after counting, so it should be at least 1.
    CrossingCounter(const std::vector<SweepEdge>& edges, std::size_t cap) : _e(edges), _cap(cap) {}

    void Run() {
        if (_e.empty())
            return;
        double x0 = _e[0].x0, y0 = _e[0].y0, x1 = x0, y1 = y0;
        for (const auto& e : _e) {
            x0 = std::min({x0, e.x0, e.x1});
            x1 = std::max({x1, e.x0, e.x1});
            y0 = std::min({y0, e.y0, e.y1});
            y1 = std::max({y1, e.y0, e.y1});
        }
        std::vector<std::uint32_t> ids(_e.size());
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = static_cast<std::uint32_t>(i);
        Node(ids, x0, y0, x1, y1, 0);
    }

    std::size_t count = 0;
    // Ends the whole recursion, whichever of the two limits was reached.
    bool capped = false;
    bool crowded = false;  // stopped by the pair tests, not by the count

private:
    // Twice the signed area of the triangle a, b, p: the sign tells the side of the line a to b
    // that p is on, and 0 means on the line.
    static double Side(double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    }

    void Leaf(const std::vector<std::uint32_t>& ids, double x0, double y0, double x1, double y1) {
        for (std::size_t i = 0; i < ids.size() && !capped; ++i) {
            const SweepEdge& a = _e[ids[i]];
            for (std::size_t j = i + 1; j < ids.size(); ++j) {
                const SweepEdge& b = _e[ids[j]];
                double d1 = Side(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0);
                double d2 = Side(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1);
                // Both ends must lie strictly on opposite sides. Neighbouring edges of an outline
                // share an end point, which gives 0 here, so they do not count as crossing.
                if (!((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)))
                    continue;
                double d3 = Side(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0);
                double d4 = Side(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1);
                if (!((d3 < 0 && d4 > 0) || (d3 > 0 && d4 < 0)))
                    continue;
                // Where a meets the line of b, as a fraction of a. d3 and d4 have opposite signs,
                // so the divisor is not 0; d3 = 3 and d4 = -1 give 0.75.
                double t = d3 / (d3 - d4);
                double px = a.x0 + (a.x1 - a.x0) * t, py = a.y0 + (a.y1 - a.y0) * t;
                if (px < x0 || px > x1 || py < y0 || py > y1)
                    continue;
                // On a quadrant's shared side, only the lower quadrant counts it.
                if ((px == x1 && x1 != _rootX1) || (py == y1 && y1 != _rootY1))
                    continue;
                if (++count >= _cap) {
                    capped = true;
                    return;
                }
            }
            // Adds up over all leaves and is checked once per row of pairs, so the limit can be
            // overrun by one row.
            _tests += ids.size() - i - 1;
            if (_tests > MaxPairTests)
                capped = crowded = true;
        }
    }

    void Node(const std::vector<std::uint32_t>& ids, double x0, double y0, double x1, double y1, int depth) {
        if (capped)
            return;
        if (depth == 0) {
            // Leaf skips a crossing on the x1 or y1 side of a box, because the neighbour that
            // starts there counts it. The root's far sides have no such neighbour, so they are
            // remembered and exempted.
            _rootX1 = x1;
            _rootY1 = y1;
        }
        // 24 edges make at most 276 pairs, cheaper to test than to split. The depth limit ends the
        // case of many edges through one point, which no split separates; a box without width or
        // height cannot be split usefully.
        if (ids.size() <= 24 || depth >= 18 || x1 - x0 <= 0 || y1 - y0 <= 0) {
            Leaf(ids, x0, y0, x1, y1);
            return;
        }
        double mx = (x0 + x1) * 0.5, my = (y0 + y1) * 0.5;
        const double qs[4][4] = {{x0, y0, mx, my}, {mx, y0, x1, my}, {x0, my, mx, y1}, {mx, my, x1, y1}};
        std::vector<std::uint32_t> part;
        for (const auto& q : qs) {
            part.clear();
            for (auto id : ids) {
                const SweepEdge& e = _e[id];
                // An edge that only touches a side is kept, so it goes to the quadrants on both
                // sides and a crossing on the shared line is not lost.
                if (std::max(e.x0, e.x1) < q[0] || std::min(e.x0, e.x1) > q[2] ||
                    std::max(e.y0, e.y1) < q[1] || std::min(e.y0, e.y1) > q[3]) {
                    continue;
                }
                // The edge's line must pass through the quadrant, not only its bounds.
                double c[4] = {
                    Side(e.x0, e.y0, e.x1, e.y1, q[0], q[1]), Side(e.x0, e.y0, e.x1, e.y1, q[2], q[1]),
                    Side(e.x0, e.y0, e.x1, e.y1, q[0], q[3]), Side(e.x0, e.y0, e.x1, e.y1, q[2], q[3])};
                // Four corners strictly on one side mean that the line misses the quadrant. A
                // corner on the line gives 0 and keeps the edge: (0,0) to (10,10) stays in the
                // quadrant (5,0) to (10,5) through its corner (5,5).
                if ((c[0] > 0 && c[1] > 0 && c[2] > 0 && c[3] > 0) ||
                    (c[0] < 0 && c[1] < 0 && c[2] < 0 && c[3] < 0))
                    continue;
                part.push_back(id);
            }
            Node(part, q[0], q[1], q[2], q[3], depth + 1);
            if (capped)
                return;
        }
    }

    const std::vector<SweepEdge>& _e;
    std::size_t _cap;
    std::size_t _tests = 0;
    double _rootX1 = 0, _rootY1 = 0;
};

// Rounds down to whole units: 1.5 MB prints as "1 MB".
std::string Bytes(std::size_t n) {
    return n >= (std::size_t{1} << 20) ? fmt::format("{} MB", n >> 20) : fmt::format("{} KB", n >> 10);
}

}  // namespace

SweepEstimate EstimateSweep(const std::vector<SweepEdge>& edges, std::size_t maxCrossings) {
    SweepEstimate est;
    if (edges.empty())
        return est;
    // Every stop of a sweep (an edge's end) visits the edges it cuts.
    std::vector<double> starts, ends;
    // Starts and ends are sorted apart, since the sweep needs only the number of open edges, not
    // which ones.
    starts.reserve(edges.size());
    ends.reserve(edges.size());
    for (const auto& e : edges) {
        starts.push_back(std::min(e.y0, e.y1));
        ends.push_back(std::max(e.y0, e.y1));
    }
    std::sort(starts.begin(), starts.end());
    std::sort(ends.begin(), ends.end());
    std::size_t si = 0, ei = 0;
    double active = 0;
    while (si < starts.size() || ei < ends.size()) {
        double y = ei < ends.size() && (si >= starts.size() || ends[ei] < starts[si]) ? ends[ei] : starts[si];
        // Starts at y are added before the stop is charged and ends at y removed after it, so an
        // edge counts at both its ends and a horizontal one still counts once. Edges over y 0 to 2
        // and 1 to 3 cost 1 + 2 + 2 + 1 = 6.
        while (si < starts.size() && starts[si] == y)
            ++si, ++active;
        est.work += active;
        while (ei < ends.size() && ends[ei] == y)
            ++ei, --active;
    }
    if (maxCrossings > 0) {
        CrossingCounter counter(edges, maxCrossings);
        counter.Run();
        est.crossings = counter.count;
        // The counter raises capped for both limits, so the crowded case is taken out here;
        // Operation words the two differently.
        est.capped = counter.capped && !counter.crowded;
        est.crowded = counter.crowded;
    }
    double m = static_cast<double>(edges.size());
    double logm = std::log2(m + 2);
    // A crossing costs a sweep far more than a vertex: it splits edges and joins outlines.
    est.work += m * logm + static_cast<double>(est.crossings) * CrossingWork;
    return est;
}

// Keeps the first message and returns false, so a caller can report and leave in one statement.
bool ImportBudget::Fail(std::string message) {
    if (_message.empty())
        _message = std::move(message);
    return false;
}

bool ImportBudget::AddElement() {
    if (Exceeded())
        return false;
    // The limit itself is still allowed: with 200'000, element 200,001 is the first refused.
    if (++_elements > _limits.maxElements) {
        return Fail(fmt::format("the picture is too complex to import: it expands to more than {} elements",
                                _limits.maxElements));
    }
    return true;
}

bool ImportBudget::AddPoints(std::size_t count) {
    if (Exceeded())
        return false;
    _points += count;
    if (_points > _limits.maxPoints) {
        return Fail(
            fmt::format("the picture is too complex to import: its outlines flatten to more than {} points",
                        _limits.maxPoints));
    }
    // Points also count as memory, so the memory limit can stop the import before the point limit
    // does.
    return Keep(count * 16);  // a point in doubles
}

bool ImportBudget::AddTriangles(std::size_t triangles, std::size_t vertices) {
    if (Exceeded())
        return false;
    _triangles += triangles;
    if (_triangles > _limits.maxTriangles) {
        return Fail(fmt::format("the picture is too complex to import: it needs more than {} triangles",
                                _limits.maxTriangles));
    }
    // Three 4-byte indices per triangle and two floats per vertex: a quad of 2 triangles and 4
    // vertices takes 56 bytes.
    return Keep(triangles * 12 + vertices * 8);
}

bool ImportBudget::Keep(std::size_t bytes) {
    if (Exceeded())
        return false;
    _kept += bytes;
    if (_kept > _limits.maxMemoryBytes) {
        return Fail(fmt::format("the picture is too complex to import: it needs more than {} of memory",
                                Bytes(_limits.maxMemoryBytes)));
    }
    return true;
}

bool ImportBudget::Operation(const std::vector<SweepEdge>& edges, const std::string& what, bool simple,
                             SweepEstimate* estimate) {
    if (Exceeded())
        return false;
    // With 2e8 left, the cap is 5,000,001 crossings, just more than the work could pay for. The
    // lower bound of 1 matters because EstimateSweep reads 0 as "do not count".
    double left = _limits.maxWork - _work;
    // Crossings beyond what the remaining work allows need not be counted.
    auto cap = static_cast<std::size_t>(std::clamp(left / CrossingWork + 1, 1.0, 1e12));
    SweepEstimate est = EstimateSweep(edges, simple ? 0 : cap);
    // Charged before the checks, so a refused operation still shows in Work(), and the caller gets
    // its estimate too.
    _work += est.work;
    if (estimate)
        *estimate = est;
    if (est.capped) {
        return Fail(fmt::format(
            "the picture is too complex to import: the outlines of '{}' cross each other too often "
            "(at least {} crossings)",
            what, est.crossings));
    }
    // A crowded count is incomplete and its work too low, so it is refused whatever the total
    // says.
    if (_work > _limits.maxWork || est.crowded) {
        return Fail(
            fmt::format("the picture is too complex to import: its shapes would take too long to cut "
                        "and fill (at '{}')",
                        what));
    }
    // Each crossing splits two edges, which adds two. 1,000 edges with 500 crossings need 2,000 ×
    // 240 = 480,000 bytes. This is tested on top of the kept memory but not added to it, as it
    // lasts only while the operation runs.
    double transient = (static_cast<double>(edges.size()) + 2.0 * static_cast<double>(est.crossings)) *
                       OperationBytesPerEdge;
    if (static_cast<double>(_kept) + transient > static_cast<double>(_limits.maxMemoryBytes)) {
        return Fail(fmt::format("the picture is too complex to import: '{}' needs more than {} of memory",
                                what, Bytes(_limits.maxMemoryBytes)));
    }
    return true;
}

}  // namespace Engine::Vector
