#pragma once
// Label sizes that fit: a label's box (the text is fitted into it) must lie, corners and all,
// inside its region and off the line art drawn over the region's edges, so that labels in
// thin rings and slivers do not sit on the black outlines and no two labels overlap.

#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

// The radius of the circle around `point` that lies inside colourable layer `layer` and off
// every line-art layer (0 when the point is outside the layer or under the line art).
float FreeRadius(const Engine::Vector::VectorPicture& picture, int layer, Engine::Vec2 point);

// Shrinks every label whose box's corners would leave its free circle (positions are kept).
void FitLabels(const Engine::Vector::VectorPicture& picture, NumbersData& data);

// A box of this side around a label fits a free circle of radius r.
float FittingScale(float radius);

}  // namespace Vellumink::Preprocessing
