#pragma once
// What one SVG import may spend, counted as it goes: expanded elements, flattened points,
// triangles, an estimate of its working memory, and the work of its polygon operations
// (estimated from their input before they run, since a sweep over polygons that cross each
// other many times costs far more than their size says). The first limit passed stops the
// import with a message that says which one; nothing after it runs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Vector {

struct SweepEdge;
struct SweepEstimate;

struct SvgImportBudget {
    std::size_t maxElements = 200'000;     // drawn elements, every <use> expansion counted
    std::size_t maxPoints = 2'000'000;     // points of the flattened outlines, strokes and clips
    std::size_t maxTriangles = 4'000'000;  // of every shape together
    std::size_t maxMemoryBytes = std::size_t{512} << 20;
    // Sweep steps of the polygon operations, crossings included: a few seconds on a phone.
    // The generated 10,000-region benchmark mandala takes 2.2e7.
    double maxWork = 2e8;
};

class ImportBudget {
public:
    explicit ImportBudget(const SvgImportBudget& limits) : _limits(limits) {}

    bool Exceeded() const { return !_message.empty(); }
    // What was passed, as a sentence ending the "…: " of the file's name.
    const std::string& Message() const { return _message; }

    bool AddElement();
    bool AddPoints(std::size_t count);
    bool AddTriangles(std::size_t triangles, std::size_t vertices);
    // Working memory kept until the import ends.
    bool Keep(std::size_t bytes);
    // A polygon operation (a union, a cut, a tessellation) over these edges, checked before it
    // runs; `what` names the element for the message. `simple`: the edges are known not to
    // cross (a clipper's output), so crossings are not counted.
    bool Operation(const std::vector<SweepEdge>& edges, const std::string& what, bool simple = false,
                   SweepEstimate* estimate = nullptr);

    std::size_t Points() const { return _points; }
    std::size_t Triangles() const { return _triangles; }
    std::size_t MemoryBytes() const { return _kept; }
    double Work() const { return _work; }
    const SvgImportBudget& Limits() const { return _limits; }

private:
    bool Fail(std::string message);

    SvgImportBudget _limits;
    std::string _message;
    std::size_t _elements = 0;
    std::size_t _points = 0;
    std::size_t _triangles = 0;
    std::size_t _kept = 0;
    double _work = 0;
};

struct SweepEdge {
    double x0, y0, x1, y1;
};

// Estimates for a sweep over edges: the sum over its stops of the edges it holds, and the
// crossings between edges, counted up to `maxCrossings` (`capped` then; 0 counts none).
struct SweepEstimate {
    double work = 0;
    std::size_t crossings = 0;
    bool capped = false;  // more crossings than asked for
    // The count gave up before the end: edges so crowded that even counting them is too slow.
    bool crowded = false;
};
SweepEstimate EstimateSweep(const std::vector<SweepEdge>& edges, std::size_t maxCrossings);

}  // namespace Engine::Vector
