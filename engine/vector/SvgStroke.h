#pragma once
// Strokes as area: a polyline's stroke (width, joins, caps, dashes) as small convex polygons
// whose union is the stroked area, built straight from the segments in one pass. Opaque line
// art is drawn from the pieces as they are (overlaps do not show), so stroking costs time in
// proportion to the points, whatever the shape; a boolean union is needed only where the
// area itself is wanted (translucent or clipped strokes, regions between lines).

#include <cstddef>
#include <vector>

#include "engine/vector/SvgGeometry.h"
#include "engine/vector/SvgStyle.h"

namespace Engine::Vector {

struct StrokeGeometry {
    double width = 1;
    SvgLineJoin join = SvgLineJoin::Miter;
    SvgLineCap cap = SvgLineCap::Butt;
    double miterLimit = 4;
    std::vector<double> dashes;  // lengths, on and off in turn; empty for a solid line
    double dashOffset = 0;
};

using ConvexPiece = std::vector<DVec2>;  // counter-clockwise

// Splits polylines into their dashes (open polylines). Returns false, leaving `out` empty, when
// the dashes would be more than `maxPieces`.
bool DashPolylines(const std::vector<Polyline>& lines, const std::vector<double>& dashes, double offset,
                   std::size_t maxPieces, std::vector<Polyline>& out);

// Appends the pieces of the stroke of `lines` to `out`; `tolerance` bounds the error of round
// joins and caps. Dashes are not applied here (see DashPolylines).
void StrokePolylines(const std::vector<Polyline>& lines, const StrokeGeometry& stroke, double tolerance,
                     std::vector<ConvexPiece>& out);

}  // namespace Engine::Vector
