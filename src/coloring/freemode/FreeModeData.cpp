/*
 * Couples the tap record with the list of colours used for drawing. Construction fixes the number
 * of paintable layers and picks the starting record. After that a paint, an undo or a redo changes
 * the record and the matching entry of _svgColors together, or returns false with both untouched.
 * Progress and saving read only the record.
 */
#include "src/coloring/freemode/FreeModeData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "src/coloring/SvgUtils.h"
#include "src/coloring/freemode/FreeModeProgressFile.h"

namespace Vellumink::Coloring {

FreeModeData::FreeModeData(const std::vector<Engine::Vector::Layer>& layers, int /*apiVersion*/,
                           std::optional<FreeModePreservationData> loadedData) {
    _activeLayersCount = SvgUtils::GetActiveLayersCount(layers);
    if (!loadedData) {
        _preservationData = FreeModePreservationData(_activeLayersCount);
    } else if (loadedData->LayersCount() == _activeLayersCount) {
        _preservationData = std::move(*loadedData);
    } else {
        Engine::Log::Warning("Loaded data has incorrect layers count");
        // The colours by index; the taps cannot be trusted on another picture.
        _preservationData = FreeModePreservationData::WithColors(loadedData->colors(), _activeLayersCount);
    }
    // One entry per picture layer, which may be more than the record holds; the copy below is cut
    // to the shorter of the two lists.
    _svgColors.assign(layers.size(), ColoringConsts::WhiteColor32);
    const auto& colors = _preservationData.colors();
    std::copy_n(colors.begin(), std::min(colors.size(), _svgColors.size()), _svgColors.begin());
}

bool FreeModeData::DoColorLayerId(int layerId, Engine::Vec2 tapPosition) {
    if (layerId < 0 || layerId >= _preservationData.LayersCount())
        return false;
    auto layer = static_cast<std::size_t>(layerId);
    // A repeated tap with the same colour would add an undo step that shows no change.
    if (SameRgb(_preservationData.colors()[layer], CurrentColor))
        return false;
    if (layer < _svgColors.size())
        _svgColors[layer] = CurrentColor;
    _preservationData.MarkAsColored(CurrentColor, layerId, tapPosition);
    return true;
}

bool FreeModeData::DoUndo(int& layerId, Engine::Color32& prevColor, Engine::Vec2& tapPosition) {
    if (!_preservationData.DoUndo(layerId, prevColor, tapPosition))
        return false;
    if (static_cast<std::size_t>(layerId) < _svgColors.size())
        _svgColors[static_cast<std::size_t>(layerId)] = prevColor;
    return true;
}

bool FreeModeData::DoRedo(int& layerId, Engine::Color32& prevColor, Engine::Vec2& tapPosition) {
    if (!_preservationData.DoRedo(layerId, prevColor, tapPosition))
        return false;
    // prevColor is the colour being covered, so the new one is read from the record, which has
    // already moved forward.
    if (static_cast<std::size_t>(layerId) < _svgColors.size())
        _svgColors[static_cast<std::size_t>(layerId)] =
            _preservationData.colors()[static_cast<std::size_t>(layerId)];
    return true;
}

// With 300 paintable layers, 1 painted gives 0.33, truncated to 0 and raised to 1; 299 give 99.67,
// cut to 99. The early return for zero painted also keeps an empty picture away from the division.
int FreeModeData::GetProgress() const {
    int painted = _preservationData.PaintedLayersCount();
    if (painted <= 0)
        return 0;
    if (painted >= _activeLayersCount)
        return 100;
    float share = static_cast<float>(painted) * 100.0f / static_cast<float>(_activeLayersCount);
    return std::clamp(static_cast<int>(std::trunc(share)), 1, 99);
}

std::optional<int> FreeModeData::SaveCurrentData(int collectionId, const std::string& itemName) const {
    int progress = GetProgress();
    if (!FreeModeProgressFile::Save(collectionId, itemName, _preservationData))
        return std::nullopt;
    return progress;
}

}  // namespace Vellumink::Coloring
