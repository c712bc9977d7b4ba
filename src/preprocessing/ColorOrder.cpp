/*
 * Works out a picture's palette and the place of each colourable layer in it. DistinctColors
 * collects the source colours, the constructor reorders them if the colour information is a full
 * permutation, then maps layers to palette entries and numbers them. The three tables are filled
 * once, in that order, each from the one before.
 */
#include "src/preprocessing/ColorOrder.h"

#include <algorithm>

namespace Vellumink::Preprocessing {

Engine::Color32 SourceColor(const Engine::Vector::Layer& layer) {
    if (layer.shapes.empty() || !layer.shapes.front().fill)
        return {255, 255, 255, 255};
    return *layer.shapes.front().fill;
}

std::vector<Engine::Color32> DistinctColors(const Engine::Vector::VectorPicture& picture) {
    std::vector<Engine::Color32> distinct;
    const int n = std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
    for (int i = 0; i < n; ++i) {
        const Engine::Color32 c = SourceColor(picture.layers[static_cast<std::size_t>(i)]);
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end())
            distinct.push_back(c);
    }
    return distinct;
}

ColorOrder::ColorOrder(const Engine::Vector::VectorPicture& picture, const ColorsInfo& info) {
    const std::vector<Engine::Color32> distinct = DistinctColors(picture);
    // The information reorders the palette only when it names every distinct colour once.
    bool usable = info.colors.size() == distinct.size();
    std::vector<bool> seen(distinct.size(), false);
    for (const ColorInfo& c : info.colors) {
        if (!usable)
            break;
        // With equal sizes, ids that are in range and unrepeated must form a permutation: {2, 0,
        // 1} gives distinct[2], distinct[0], distinct[1]. One bad id discards the whole
        // information.
        if (c.id < 0 || c.id >= static_cast<int>(distinct.size()) || seen[static_cast<std::size_t>(c.id)]) {
            usable = false;
        } else {
            seen[static_cast<std::size_t>(c.id)] = true;
        }
    }
    if (usable) {
        for (const ColorInfo& c : info.colors)
            _palette.push_back(distinct[static_cast<std::size_t>(c.id)]);
    } else {
        _palette = distinct;
    }

    const int n = std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
    for (int layer = 0; layer < n; ++layer) {
        const Engine::Color32 c = SourceColor(picture.layers[static_cast<std::size_t>(layer)]);
        int index = 0;
        for (std::size_t p = 0; p < _palette.size(); ++p) {
            // Alpha is ignored here though DistinctColors compares it, so colours that differ only
            // in alpha share the lower index.
            if (_palette[p].r == c.r && _palette[p].g == c.g && _palette[p].b == c.b) {
                index = static_cast<int>(p);
                break;
            }
        }
        _layersMap.push_back(index);
    }
    _indexByLayer.assign(_layersMap.size(), -1);
    // Counts through the palette and, within a colour, by layer id: a layers map of {1, 0, 1}
    // gives positions {1, 0, 2}.
    int position = 0;
    for (std::size_t p = 0; p < _palette.size(); ++p) {
        for (std::size_t layer = 0; layer < _layersMap.size(); ++layer) {
            if (_layersMap[layer] == static_cast<int>(p))
                _indexByLayer[layer] = position++;
        }
    }
}

int ColorOrder::IndexByLayerId(int layerId) const {
    if (layerId < 0 || layerId >= static_cast<int>(_indexByLayer.size()))
        return -1;
    return _indexByLayer[static_cast<std::size_t>(layerId)];
}

}  // namespace Vellumink::Preprocessing
