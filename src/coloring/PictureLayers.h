#pragma once
// What the by-numbers model reads from a picture's layers: the colourable count, each
// layer's source colour and its weight (the area of its first shape).

#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"

namespace Vellumink::Coloring::PictureLayers {

// Layers whose first shape's depth is below the line-art depth.
int ActiveLayersCount(const std::vector<Engine::Vector::Layer>& layers);
// The fill of each layer's first shape; white for a layer without shape or fill.
std::vector<Engine::Color32> SourceColors(const std::vector<Engine::Vector::Layer>& layers);
// Sum of the unsigned triangle areas of the first shape; 0 with fewer than 3 indices.
float LayerWeight(const Engine::Vector::Layer& layer);

}  // namespace Vellumink::Coloring::PictureLayers
