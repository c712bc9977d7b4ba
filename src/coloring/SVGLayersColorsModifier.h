#pragma once
// The per-layer colour table of a coloring scene: the colour every layer of the picture is
// drawn in. Attached to the picture renderer, which calls PrepareForRendering before a render;
// every change asks the renderer for a new render. Disabled, the renderer skips it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/vector/ColorModifier.h"

namespace Vellumink::Coloring {

class SVGLayersColorsModifier : public Engine::Component, public Engine::Vector::IColorModifier {
public:
    // One white entry per layer; no render is requested.
    void InitColors(const std::vector<Engine::Vector::Layer>& layers);
    // Copies colors[i] for every i of `colors` (entries beyond stay), then requests a render.
    void SetCustomColors(const std::vector<Engine::Color32>& colors);
    void SetColor32AndUpdate(int layerId, Engine::Color32 color);
    // Copies all entries only when the lengths match; requests a render in any case.
    void SetColors32AndUpdate(const std::vector<Engine::Color32>& colors);
    void SetColor32AndUpdate(const std::vector<int>& layerIds, const std::vector<Engine::Color32>& colors);
    Engine::Color32 GetColor(int layerId) const;
    const std::vector<Engine::Color32>& Colors() const { return _svgColors; }

    // Every shape of layer i that has a fill is drawn in _svgColors[i].
    void PrepareForRendering(std::vector<Engine::Vector::Layer>& layers,
                             const Engine::Vector::VectorPicture& picture, bool force) override;
    bool IsModifierActive() const override { return IsActiveAndEnabled(); }

private:
    bool Valid(int layerId) const { return layerId >= 0 && layerId < static_cast<int>(_svgColors.size()); }

    std::vector<Engine::Color32> _svgColors;
};

}  // namespace Vellumink::Coloring
