/*
 * Holds one colour per layer id and stamps it onto the shapes' fills when the renderer prepares a
 * picture. InitColors must run first, since it alone sets the length of the table; the setters
 * only overwrite entries that exist. A colour set here therefore travels from the table to the
 * screen through the requested render, not at the moment of the call.
 */
#include "src/coloring/SVGLayersColorsModifier.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vellumink::Coloring {

using Engine::Color32;

void SVGLayersColorsModifier::InitColors(const std::vector<Engine::Vector::Layer>& layers) {
    _svgColors.assign(layers.size(), Color32{255, 255, 255, 255});
}

void SVGLayersColorsModifier::SetCustomColors(const std::vector<Color32>& colors) {
    // A longer list than the table only fills the table.
    std::size_t n = std::min(colors.size(), _svgColors.size());
    std::copy_n(colors.begin(), n, _svgColors.begin());
    RequestUpdate();
}

void SVGLayersColorsModifier::SetColor32AndUpdate(int layerId, Color32 color) {
    if (Valid(layerId)) {
        _svgColors[static_cast<std::size_t>(layerId)] = color;
    } else {
        Engine::Log::Warning("SVGLayersColorsModifier - layer {} is not in the colour table of {} layers",
                             layerId, _svgColors.size());
    }
    RequestUpdate();
}

void SVGLayersColorsModifier::SetColors32AndUpdate(const std::vector<Color32>& colors) {
    if (colors.size() == _svgColors.size())
        _svgColors = colors;
    RequestUpdate();
}

void SVGLayersColorsModifier::SetColor32AndUpdate(const std::vector<int>& layerIds,
                                                  const std::vector<Color32>& colors) {
    // Pairs beyond the shorter list are ignored, and ids outside the table are skipped without a
    // warning. If an id occurs twice, the later colour wins.
    std::size_t n = std::min(layerIds.size(), colors.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (Valid(layerIds[k]))
            _svgColors[static_cast<std::size_t>(layerIds[k])] = colors[k];
    }
    RequestUpdate();
}

Color32 SVGLayersColorsModifier::GetColor(int layerId) const {
    return Valid(layerId) ? _svgColors[static_cast<std::size_t>(layerId)] : Color32{255, 255, 255, 255};
}

// Overwrites the fills in `layers`, so source colours can't be read back from that vector
// afterwards.
void SVGLayersColorsModifier::PrepareForRendering(std::vector<Engine::Vector::Layer>& layers,
                                                  const Engine::Vector::VectorPicture& /*picture*/,
                                                  bool /*force*/) {
    // The picture and the table may differ in length; layers beyond the table keep the fill they
    // came with.
    std::size_t n = std::min(layers.size(), _svgColors.size());
    for (std::size_t i = 0; i < n; ++i) {
        for (auto& shape : layers[i].shapes) {
            if (shape.fill)
                shape.fill = _svgColors[i];
        }
    }
}

}  // namespace Vellumink::Coloring
