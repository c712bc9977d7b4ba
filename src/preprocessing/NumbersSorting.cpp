/*
 * Reassigns number labels to the layers they really lie on, then repairs or reports labels that
 * are too small. Both passes tie entry i to layer i, so the sorted result can go straight into the
 * second pass.
 */
#include "src/preprocessing/NumbersSorting.h"

#include <cmath>

#include "engine/core/Log.h"
#include "src/coloring/SvgUtils.h"
#include "src/preprocessing/NewPositionsFinder.h"

namespace Vellumink::Preprocessing {

namespace {

// Capped by the layer list, so an index below the result is valid in both.
int ColorableCount(const Engine::Vector::VectorPicture& picture) {
    return std::min(picture.ColorableLayerCount(), static_cast<int>(picture.layers.size()));
}

}  // namespace

void SortNumbers(const Engine::Vector::VectorPicture& picture, NumbersData& numbersData) {
    const int n = ColorableCount(picture);
    NumbersData result;
    result.data.assign(static_cast<std::size_t>(n), NData{});
    for (int j = 0; j < n && j < static_cast<int>(numbersData.data.size()); ++j) {
        const NData& old = numbersData.data[static_cast<std::size_t>(j)];
        const int a = Coloring::SvgUtils::GetHighestLayerAtPoint(picture.layers, old.position);
        // A label whose top layer is not colourable is dropped. Several labels may land on one
        // layer: scales 0.02 then 0.05 keep 0.05, and a tie keeps the earlier.
        if (a >= 0 && a < n && result.data[static_cast<std::size_t>(a)].scale < old.scale) {
            result.data[static_cast<std::size_t>(a)] = old;
        }
    }
    numbersData = std::move(result);
}

bool FindSmallAreas(const Engine::Vector::VectorPicture& picture, NumbersData& numbersData,
                    const std::function<int(int)>& indexByLayerId) {
    bool placedAgain = false;
    for (std::size_t i = 0; i < numbersData.data.size(); ++i) {
        const float scale = std::fabs(numbersData.data[i].scale);
        if (scale >= 0.0055f)
            continue;
        // 0.00005 is placed again, while 0.003 only warns, as does a near-zero entry without a
        // layer.
        if (scale < 0.0001f && i < picture.layers.size()) {
            numbersData.data[i] =
                NewPositionsFinder::FindLayerCenterStraight(picture.layers[i], static_cast<int>(i));
            placedAgain = true;
        } else {
            Engine::Log::Warning("Very small area at {}", indexByLayerId(static_cast<int>(i)));
        }
    }
    return placedAgain;
}

}  // namespace Vellumink::Preprocessing
