#pragma once
// SVG geometry before tessellation: affine transforms, path data as lines and cubic curves,
// the basic shapes as paths, and flattening of curves into polylines.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Vector {

using DVec2 = glm::dvec2;

// x' = a x + c y + e, y' = b x + d y + f (SVG's matrix(a b c d e f)).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    DVec2 Apply(DVec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This transform applied after `inner`.
    Affine operator*(const Affine& inner) const;
    // How much the transform scales lengths, on average (for stroke widths and tolerances).
    double MeanScale() const;
    // The most it stretches any length.
    double MaxScale() const;
    // The inverse; nullopt when the transform collapses the plane.
    std::optional<Affine> Inverse() const;
    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
};

// Parses a transform list; nullopt with `error` set when the text is malformed.
std::optional<Affine> ParseTransform(std::string_view text, std::string& error);

// A subpath: a start point and segments; a line is a cubic with its control points on it.
struct PathSegment {
    bool cubic = false;
    DVec2 c1, c2, to;
};
struct Subpath {
    DVec2 start;
    std::vector<PathSegment> segments;
    bool closed = false;
};
using PathData = std::vector<Subpath>;

// Parses path data. Like SVG viewers, it keeps what came before the first error and reports it.
PathData ParsePathData(std::string_view d, std::string& error);
// Parses a points list of polyline or polygon.
std::vector<DVec2> ParsePoints(std::string_view text, std::string& error);

PathData RectPath(double x, double y, double w, double h, double rx, double ry);
PathData EllipsePath(double cx, double cy, double rx, double ry);

void TransformPath(PathData& path, const Affine& m);

// A polyline in final coordinates; closed ones end where they start without repeating it.
struct Polyline {
    std::vector<DVec2> points;
    bool closed = false;
};
// Flattens curves so that no point of the polyline is further than `tolerance` from the curve.
std::vector<Polyline> FlattenPath(const PathData& path, double tolerance);
// The same, stopping with false once the polylines would hold more than `maxPoints` points.
bool FlattenPath(const PathData& path, double tolerance, std::size_t maxPoints, std::vector<Polyline>& out);

// Splits a list of numbers (spaces and commas) into values; false on malformed text.
bool ParseNumberList(std::string_view text, std::vector<double>& out);
// A length: a number with an optional unit (px, pt, mm, cm, in, pc); percentages give nullopt.
std::optional<double> ParseLength(std::string_view text);
// A length or a percentage of `reference` (the viewport's width, height or diagonal).
std::optional<double> ParseLength(std::string_view text, double reference);

}  // namespace Engine::Vector
