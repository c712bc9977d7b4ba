#pragma once
// Triangulation of clean polygon sets (no self-intersections; holes wound opposite to their
// outer contours, as Clipper returns them) into a Shape's vertices and indices.

#include <vector>

#include "engine/vector/SvgGeometry.h"
#include "engine/vector/VectorPicture.h"

namespace Engine::Vector {

// Fills `shape.vertices`, `shape.indices` and `shape.bounds` (non-zero winding). Every triangle
// is clockwise in picture units (y up). Returns false when the tessellator reported an error.
bool Tessellate(const std::vector<std::vector<DVec2>>& contours, Shape& shape);

}  // namespace Engine::Vector
