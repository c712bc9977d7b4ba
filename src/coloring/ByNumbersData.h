#pragma once
// ByNumbersData: the by-numbers model of one picture. The palette (distinct colours in
// numbering order; palette index i is shown as number i + 1), the palette index of every
// colourable layer, the uncoloured layers of each colour, the selected colour, the progress
// record and the progress counters.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"
#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/ColoringProgress.h"
#include "src/coloring/NumbersData.h"

namespace Vellumink::Coloring {

class ByNumbersData {
public:
    // apiVersion is stamped on a fresh record (2 in the coloring scene, −1 in the
    // preprocessing tool); loadedData is the record read from disk, if any.
    ByNumbersData(const std::vector<Engine::Vector::Layer>& layers, const ColorsInfo& info, int apiVersion,
                  std::optional<ByNumbersPreservationData> loadedData,
                  float sliderValue = ColoringProgress::StoredSliderValue());

    int currentColorId() const { return _currentColorId; }
    int activeLayersCount() const { return _activeLayersCount; }
    const std::vector<Engine::Color32>& svgColors() const { return _svgColors; }

    Engine::Color32 currentColor() const;
    float currentProgress() const { return _progress.GetColorProgress(_currentColorId); }
    float overallProgress() const { return _progress.GetImageProgress(); }
    const ByNumbersPreservationData& PreservationData() const { return _preservationData; }
    ColoringProgress& Progress() { return _progress; }
    const ColoringProgress& Progress() const { return _progress; }

    std::vector<Engine::Color32> GetUniqueColors() const { return _uniqueColors; }
    int GetUniqueColorsCount() const { return static_cast<int>(_uniqueColors.size()); }
    std::vector<Engine::Color32> GetCompletedColors() const;
    void SetColorById(int colorId) { _currentColorId = colorId; }
    int GetFirstAvailableColorId() const;
    // The live uncoloured list of the selected colour (the same object the model changes);
    // an empty list for an id outside the palette.
    const std::vector<int>& GetCurrentLayers() const { return GetCurrentLayersById(_currentColorId); }
    const std::vector<int>& GetCurrentLayersById(int colorId) const;
    std::vector<int> GetLayersIdsById(int colorId) const;
    int GetIndexByLayerId(int layerId) const;
    // Palette index of a colourable layer, −1 outside.
    int GetColorIdOfLayer(int layerId) const;
    float GetLayerWeight(int layerId) const;

    // Colours the layer when it is an uncoloured layer of the selected colour.
    bool DoColorLayerId(int layerId, Engine::Vec2 tapPosition);
    bool CheckIfCurrentColorComplete() const { return IsColorComplete(_currentColorId); }
    bool IsColorComplete(int colorId) const { return GetCurrentLayersById(colorId).empty(); }
    bool IsColoringComplete() const;

    // The percentage a save records: 0 for an empty record, 100 only when complete, otherwise
    // the coloured share of the area in 1 … 99.
    int GetSavePercentage() const;
    // Writes the progress record to the picture's file and returns the percentage to record
    // in the saved data; none when the file could not be written.
    std::optional<int> SaveCurrentData(int collectionId, const std::string& itemName) const;

private:
    void InitUniqueColorsList(const ColorsInfo& info);
    void InitSameColorLayersIds();
    void InitProgress(const std::vector<Engine::Vector::Layer>& layers, float sliderValue);
    void ColorLayerId(int layerId, Engine::Vec2 tapPosition, int colorId, int tapId);

    std::vector<std::vector<int>> _sameColorLayersIds;
    std::vector<Engine::Color32> _uniqueColors;
    int _currentColorId = 0;
    int _activeLayersCount = 0;
    std::vector<Engine::Color32> _svgColors;
    ByNumbersPreservationData _preservationData;
    ColoringProgress _progress;
    std::vector<float> _layersWeights;
    std::vector<int> _layersMap;
    std::vector<int> _noLayers;
};

}  // namespace Vellumink::Coloring
