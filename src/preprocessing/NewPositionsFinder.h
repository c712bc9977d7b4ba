#pragma once
// Number placement: where a layer's number label goes and how big it is. The outline of the
// layer's first shape is extracted, candidate points are generated inside it, and the candidate
// farthest from the outline wins; its distance becomes the label scale.
//
// The steps keep the plain rules (boundary = edges used an odd number of times, contours chained
// edge by edge with pass limits, candidates from every triangle, radius = smallest edge distance)
// but find edges through hashes of their end points and distances through a bounding-volume
// tree, so a layer costs about n log n instead of n².

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

struct Edge {
    Engine::Vec2 V1{0.0f, 0.0f};
    Engine::Vec2 V2{0.0f, 0.0f};

    Edge() = default;
    Edge(Engine::Vec2 v1, Engine::Vec2 v2) : V1(v1), V2(v2) {}
    bool IsSame(const Edge& other) const;
};

// The boundary being collected, edge by edge (quadratic; the finder itself uses hashes).
struct Edges {
    std::vector<Edge> edges;
    // Removes an edge that is the same edge, or appends e when there is none.
    void AddEdge(const Edge& e);
};

// One outline loop, in chaining order.
struct Contour {
    std::vector<Edge> Edges;

    explicit Contour(const Edge& first) { Edges.push_back(first); }
    // Appends e; true when the contour is then closed (three edges or more, and e touches the first).
    bool AddEdge(const Edge& e);
    bool IsEdge(Engine::Vec2 v1, Engine::Vec2 v2) const;
};

struct PointWithRadius {
    Engine::Vec2 Point{0.0f, 0.0f};
    float Radius = 0.0f;

    std::string ToString() const;  // "point (x, y) with radius r"
};

class NewPositionsFinder {
public:
    // The whole computation for one layer; id is used only in warnings. A layer without
    // triangles gets a label at the origin with scale 0, which callers treat as missing.
    static NData FindLayerCenterStraight(const Engine::Vector::Layer& layer, int id);

    static void FindContours(const Engine::Vector::Layer& layer, std::vector<Contour>& contours);
    static void FindInnerPoints(const Engine::Vector::Layer& layer, const std::vector<Contour>& contours,
                                std::vector<PointWithRadius>& innerPoints);
    static void SetRadiuses(const std::vector<Contour>& contours, std::vector<PointWithRadius>& innerPoints);
    // The candidate with the largest radius, the earlier on ties; throws std::invalid_argument
    // ("Empty list") for no candidates.
    static PointWithRadius FindMaxRadius(const std::vector<PointWithRadius>& points);
    static NData ConvertPointWithRadiusToNdata(const PointWithRadius& point, int id);
    static bool IsInContours(const std::vector<Contour>& contours, Engine::Vec2 v1, Engine::Vec2 v2);
    static float FindDistanceToContour(const Contour& contour, Engine::Vec2 point);

    // The label scale for a radius (the table of ConvertPointWithRadiusToNdata, without warnings).
    static float ScaleForRadius(float radius);
};

}  // namespace Vellumink::Preprocessing
