/*
 * Keeps the colouring state of one picture and answers questions about it. The constructor adopts,
 * resizes or creates the progress record, then builds the palette, the layer lists and the
 * progress counters in that order, because each step uses the earlier results. _layersMap keeps
 * the palette index of a layer for good, while _sameColorLayersIds holds just the layers still to
 * be coloured and shrinks with each successful DoColorLayerId. Completion and the first available
 * colour are worked out from those lists, not from separate flags.
 */
#include "src/coloring/ByNumbersData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "src/coloring/ByNumbersProgressFile.h"
#include "src/coloring/SvgUtils.h"

namespace Vellumink::Coloring {

namespace {
// Stands for "no colour": an invalid selection and layers not yet coloured both give it.
const Engine::Color32 White{255, 255, 255, 255};

// Alpha is left out when a layer is matched to its palette entry.
bool SameRgb(Engine::Color32 a, Engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
}  // namespace

ByNumbersData::ByNumbersData(const std::vector<Engine::Vector::Layer>& layers, const ColorsInfo& info,
                             int apiVersion, std::optional<ByNumbersPreservationData> loadedData,
                             float sliderValue) {
    // Comes first because the record, the map and the weights are all sized by this count.
    _activeLayersCount = SvgUtils::GetActiveLayersCount(layers);
    _svgColors = SvgUtils::GetColors32(layers);

    if (!loadedData) {
        _preservationData = ByNumbersPreservationData(apiVersion, _activeLayersCount);
    } else if (loadedData->LayersCount() == _activeLayersCount) {
        _preservationData = std::move(*loadedData);
        _preservationData.GetMaxTapId();
    } else {
        Engine::Log::Warning("Loaded data has incorrect layers count");
        // The record is brought to the current count because later code indexes layersState by
        // layer without a bounds check.
        _preservationData = ByNumbersPreservationData::Resized(*loadedData, _activeLayersCount);
        _preservationData.GetMaxTapId();
    }

    InitUniqueColorsList(info);
    InitSameColorLayersIds();
    InitProgress(layers, sliderValue);
}

void ByNumbersData::InitUniqueColorsList(const ColorsInfo& info) {
    // Collects colours in order of first appearance: layers red, blue, red, green give red, blue,
    // green.
    std::vector<Engine::Color32> distinct;
    for (int l = 0; l < _activeLayersCount; ++l) {
        auto c = _svgColors[static_cast<std::size_t>(l)];
        if (std::find(distinct.begin(), distinct.end(), c) == distinct.end())
            distinct.push_back(c);
    }
    // Ids that are not a permutation would pick colours twice or out of range: treat them
    // like a count mismatch.
    if (distinct.size() == info.colors.size() && info.IsPermutation()) {
        // Each id is an index into distinct. With red, blue, green and ids 2, 0, 1 the palette
        // becomes green, red, blue, so green is shown as number 1.
        _uniqueColors.clear();
        for (const auto& ci : info.colors)
            _uniqueColors.push_back(distinct[static_cast<std::size_t>(ci.id)]);
    } else {
        Engine::Log::Warning("Error on colors initialization");
        // The fallback numbers the colours in order of first appearance, so the picture still has
        // a full palette.
        _uniqueColors = std::move(distinct);
    }
}

void ByNumbersData::InitSameColorLayersIds() {
    _sameColorLayersIds.assign(_uniqueColors.size(), {});
    // -1 marks a layer whose colour matches no palette entry.
    _layersMap.assign(static_cast<std::size_t>(_activeLayersCount), -1);
    for (int l = 0; l < _activeLayersCount; ++l) {
        auto li = static_cast<std::size_t>(l);
        int colorId = -1;
        for (std::size_t c = 0; c < _uniqueColors.size(); ++c) {
            if (SameRgb(_uniqueColors[c], _svgColors[li])) {
                colorId = static_cast<int>(c);
                break;
            }
        }
        _layersMap[li] = colorId;
        // A layer already coloured in the record keeps its map entry but stays out of the list of
        // layers to do.
        if (colorId >= 0 && !_preservationData.layersState[li]) {
            _sameColorLayersIds[static_cast<std::size_t>(colorId)].push_back(l);
        }
    }
}

void ByNumbersData::InitProgress(const std::vector<Engine::Vector::Layer>& layers, float sliderValue) {
    _layersWeights.assign(static_cast<std::size_t>(_activeLayersCount), 0.0f);
    for (int l = 0; l < _activeLayersCount; ++l) {
        _layersWeights[static_cast<std::size_t>(l)] = SvgUtils::GetLayerWeight(
            layers[static_cast<std::size_t>(l)].name, layers[static_cast<std::size_t>(l)].shapes);
    }
    // Has to be last: the counters receive this model, the layer states and the weights, which
    // must all be filled by now.
    _progress = ColoringProgress(*this, _preservationData.layersState, _layersWeights, sliderValue);
}

Engine::Color32 ByNumbersData::currentColor() const {
    // SetColorById stores ids unchecked, so the range is tested here.
    if (_currentColorId < 0 || static_cast<std::size_t>(_currentColorId) >= _uniqueColors.size())
        return White;
    return _uniqueColors[static_cast<std::size_t>(_currentColorId)];
}

std::vector<Engine::Color32> ByNumbersData::GetCompletedColors() const {
    std::vector<Engine::Color32> colors(static_cast<std::size_t>(_activeLayersCount), White);
    for (std::size_t l = 0; l < colors.size(); ++l) {
        if (_preservationData.layersState[l])
            colors[l] = _svgColors[l];
    }
    return colors;
}

int ByNumbersData::GetFirstAvailableColorId() const {
    for (std::size_t c = 0; c < _sameColorLayersIds.size(); ++c) {
        if (!_sameColorLayersIds[c].empty())
            return static_cast<int>(c);
    }
    return -1;
}

// Returns a reference, so an invalid id gets the member _noLayers and not a temporary.
// IsColorComplete therefore reports true for such an id.
const std::vector<int>& ByNumbersData::GetCurrentLayersById(int colorId) const {
    if (colorId < 0 || static_cast<std::size_t>(colorId) >= _sameColorLayersIds.size())
        return _noLayers;
    return _sameColorLayersIds[static_cast<std::size_t>(colorId)];
}

std::vector<int> ByNumbersData::GetLayersIdsById(int colorId) const {
    std::vector<int> ids;
    for (std::size_t l = 0; l < _layersMap.size(); ++l) {
        // Takes coloured and uncoloured layers alike, in ascending order. The test for colorId >=
        // 0 keeps -1 from matching the unmapped layers.
        if (_layersMap[l] == colorId && colorId >= 0)
            ids.push_back(static_cast<int>(l));
    }
    return ids;
}

// Position of a layer when all layers are lined up by colour, then by id. If colour 0 has layers 1
// and 3 and colour 1 has 0 and 2, layer 2 gives 2 + 1 = 3. An unmapped layer gives -1.
int ByNumbersData::GetIndexByLayerId(int layerId) const {
    int before = 0;
    for (int c = 0; c < GetUniqueColorsCount(); ++c) {
        auto ids = GetLayersIdsById(c);
        auto it = std::find(ids.begin(), ids.end(), layerId);
        if (it != ids.end())
            return before + static_cast<int>(it - ids.begin());
        before += static_cast<int>(ids.size());
    }
    return -1;
}

int ByNumbersData::GetColorIdOfLayer(int layerId) const {
    if (layerId < 0 || static_cast<std::size_t>(layerId) >= _layersMap.size())
        return -1;
    return _layersMap[static_cast<std::size_t>(layerId)];
}

float ByNumbersData::GetLayerWeight(int layerId) const {
    if (layerId < 0 || static_cast<std::size_t>(layerId) >= _layersWeights.size())
        return 0;
    return _layersWeights[static_cast<std::size_t>(layerId)];
}

bool ByNumbersData::DoColorLayerId(int layerId, Engine::Vec2 tapPosition) {
    const auto& list = GetCurrentLayers();
    // The list has only uncoloured layers of the selected colour, so a wrong colour or a repeated
    // tap changes nothing. Passing this test also proves both ids valid for ColorLayerId, which
    // does not check them.
    if (std::find(list.begin(), list.end(), layerId) == list.end())
        return false;
    ColorLayerId(layerId, tapPosition, _currentColorId, -1);
    return true;
}

void ByNumbersData::ColorLayerId(int layerId, Engine::Vec2 tapPosition, int colorId, int tapId) {
    _progress.IncrementProgress(colorId, _layersWeights[static_cast<std::size_t>(layerId)]);
    auto& list = _sameColorLayersIds[static_cast<std::size_t>(colorId)];
    // Changes the list in place: references from GetCurrentLayers see the layer vanish, and
    // iterators into the list may become invalid. Counters, list and record must change together.
    list.erase(std::remove(list.begin(), list.end(), layerId), list.end());
    _preservationData.MarkAsColored(layerId, tapPosition, tapId);
}

bool ByNumbersData::IsColoringComplete() const {
    return GetFirstAvailableColorId() < 0;
}

int ByNumbersData::GetSavePercentage() const {
    if (_preservationData.IsEmpty())
        return 0;
    if (IsColoringComplete())
        return 100;
    int percentage = static_cast<int>(std::trunc(overallProgress() * 100.0f));
    // 0.004 truncates to 0 and is raised to 1; a sum that rounds up to 1.0 while a layer is left
    // is held at 99.
    return std::clamp(percentage, 1, 99);
}

std::optional<int> ByNumbersData::SaveCurrentData(int collectionId, const std::string& itemName) const {
    int percentage = GetSavePercentage();
    // On a failed write the caller gets no percentage, so it cannot record progress that the file
    // lacks.
    if (!ByNumbersProgressFile::Save(collectionId, itemName, _preservationData))
        return std::nullopt;
    return percentage;
}

}  // namespace Vellumink::Coloring
