#pragma once
// The palette of a picture as the by-numbers model builds it: distinct source colours of the
// colourable layers in first-appearance order, reordered by the numbers data's colour
// information, and each layer's place when layers are ordered by (palette index, layer id).
// The preprocessing steps need that order before any by-numbers model exists.

#include <vector>

#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::Preprocessing {

// A layer's source colour: its first shape's fill (opaque white when it has none).
Engine::Color32 SourceColor(const Engine::Vector::Layer& layer);

// Distinct source colours of layers 0 … n−1 (all four channels compared), first appearance first.
std::vector<Engine::Color32> DistinctColors(const Engine::Vector::VectorPicture& picture);

class ColorOrder {
public:
    ColorOrder(const Engine::Vector::VectorPicture& picture, const ColorsInfo& info);

    const std::vector<Engine::Color32>& Palette() const { return _palette; }
    // Palette index of each colourable layer (lowest index equal in red, green and blue).
    const std::vector<int>& LayersMap() const { return _layersMap; }
    // Position of the layer in (palette index, layer id) order; −1 when not a colourable layer.
    int IndexByLayerId(int layerId) const;

private:
    std::vector<Engine::Color32> _palette;
    std::vector<int> _layersMap;
    std::vector<int> _indexByLayer;
};

}  // namespace Vellumink::Preprocessing
