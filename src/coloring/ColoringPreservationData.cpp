/*
 * Numbers the fills of a picture: a new tap takes the counter as its id, while a tap given with
 * its own id has the counter rebuilt from the stored ids.
 */
#include "src/coloring/ColoringPreservationData.h"

#include <algorithm>

namespace Vellumink::Coloring {

ColoringPreservationData::ColoringPreservationData(int layersCount)
    : tapId(static_cast<std::size_t>(std::max(layersCount, 0)), -1),
      tapPosition(static_cast<std::size_t>(std::max(layersCount, 0)), Engine::Vec2{0, 0}) {}

void ColoringPreservationData::MarkAsColored(int layerId, Engine::Vec2 position, int givenTapId) {
    if (layerId < 0 || static_cast<std::size_t>(layerId) >= tapId.size())
        return;
    tapPosition[static_cast<std::size_t>(layerId)] = position;
    if (givenTapId < 0) {
        tapId[static_cast<std::size_t>(layerId)] = _coloredLayersCount;
        ++_coloredLayersCount;
    } else {
        tapId[static_cast<std::size_t>(layerId)] = givenTapId;
        GetMaxTapId();
    }
}

void ColoringPreservationData::GetMaxTapId() {
    int largest = 0;
    for (int id : tapId)
        largest = std::max(largest, id);
    // Stored ids 0, −1 and 4 give 5, so the next new fill sorts after them.
    _coloredLayersCount = largest + 1;
}

}  // namespace Vellumink::Coloring
