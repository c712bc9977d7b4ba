#pragma once
// The by-numbers overlays: the uncoloured look (pattern, and the highlight of the selected
// colour's regions), the dissolve of a fill, and the replay of the colouring on the finish
// screen in the order the regions were coloured.

#include <functional>
#include <optional>
#include <vector>

#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/FrontMeshesManager.h"

namespace Vellumink::Coloring {

class ByNumbersFrontMeshesManager : public FrontMeshesManager {
public:
    float patterScale = 1;

    void Init(const Engine::Vector::VectorPicture& picture,
              const std::optional<ByNumbersPreservationData>& loadedData);
    // Highlights the overlays of these layers; the very list already highlighted (the same
    // object) changes nothing.
    void HighlightLayers(const std::vector<int>& layersIds);
    void HighlightLayersRandom(const std::vector<int>& layersIds);
    void HighlightLayersAsGray(const std::vector<int>& layersIds);
    void RemoveCurrentHighlight();
    void RemoveAllMeshes() override;
    void ReproduceColoring(const ByNumbersPreservationData& preservationData,
                           std::function<void()> onComplete);
    void StopReproduceColoring(const ByNumbersPreservationData& preservationData,
                               std::function<void()> onComplete);
    void RefreshAlpha();

    const std::vector<int>* CurrentHighlight() const { return _currentHighlightIds; }

private:
    void AnimateHighlight(int layerId);
    // The live list handed out by the model; compared by identity.
    const std::vector<int>* _currentHighlightIds = nullptr;
};

}  // namespace Vellumink::Coloring
