/*
 * Sums the area weights and region counts of each palette colour once, split into the total and
 * the part already coloured, and derives every progress figure from those sums. Later fills only
 * raise the coloured part through IncrementProgress; the totals stay as the constructor left them.
 */
#include "src/coloring/ColoringProgress.h"

#include <algorithm>
#include <numeric>

#include "engine/storage/Preferences.h"
#include "src/coloring/ByNumbersData.h"

namespace Vellumink::Coloring {

ColoringProgress::ColoringProgress(const ByNumbersData& data, const std::vector<bool>& layersState,
                                   const std::vector<float>& weights, float sliderValue)
    : _sliderValue(std::clamp(sliderValue, 0.0f, 1.0f)) {
    int k = data.GetUniqueColorsCount();
    auto size = static_cast<std::size_t>(k);
    _overallColorProgress.assign(size, 0.0f);
    _currentColorProgress.assign(size, 0.0f);
    _overallLayersCount.assign(size, 0);
    _currentLayersCount.assign(size, 0);
    for (int c = 0; c < k; ++c) {
        auto ci = static_cast<std::size_t>(c);
        for (int layer : data.GetLayersIdsById(c)) {
            auto li = static_cast<std::size_t>(layer);
            // A layer beyond the end of the weights still counts as a region, but with no area.
            float w = li < weights.size() ? weights[li] : 0.0f;
            _overallColorProgress[ci] += w;
            _overallLayersCount[ci] += 1;
            // A layer beyond the end of the state list is taken as uncoloured.
            if (li < layersState.size() && layersState[li]) {
                _currentColorProgress[ci] += w;
                _currentLayersCount[ci] += 1;
            }
        }
        _overallProgress += _overallColorProgress[ci];
    }
}

float ColoringProgress::GetImageProgress() const {
    if (_overallProgress > 0) {
        float colored = std::accumulate(_currentColorProgress.begin(), _currentColorProgress.end(), 0.0f);
        return colored / _overallProgress;
    }
    // Every region is degenerate (no area): count regions instead.
    int all = std::accumulate(_overallLayersCount.begin(), _overallLayersCount.end(), 0);
    int colored = std::accumulate(_currentLayersCount.begin(), _currentLayersCount.end(), 0);
    // A picture without any regions counts as finished, which also avoids dividing by zero.
    return all > 0 ? static_cast<float>(colored) / static_cast<float>(all) : 1.0f;
}

float ColoringProgress::GetColorProgress(int colorId) const {
    if (colorId < 0 || static_cast<std::size_t>(colorId) >= _overallLayersCount.size())
        return 0;
    auto c = static_cast<std::size_t>(colorId);
    // A palette entry without regions (it differs from another only in alpha) is complete.
    if (_overallLayersCount[c] == 0)
        return 1.0f;
    float countShare =
        static_cast<float>(_currentLayersCount[c]) / static_cast<float>(_overallLayersCount[c]);
    // Regions without area: the area share follows the count share.
    float areaShare =
        _overallColorProgress[c] > 0 ? _currentColorProgress[c] / _overallColorProgress[c] : countShare;
    // With a slider of 0.5, 30 of 40 area units and 1 of 2 regions coloured, this is 0.5 × 0.75 +
    // 0.5 × 0.5 = 0.625.
    return _sliderValue * areaShare + (1.0f - _sliderValue) * countShare;
}

// The amount should be the region's weight as given to the constructor, or the share drifts from
// the total. Regions are not remembered here, so call this once per newly coloured region.
void ColoringProgress::IncrementProgress(int colorId, float amount) {
    if (colorId < 0 || static_cast<std::size_t>(colorId) >= _currentColorProgress.size())
        return;
    _currentColorProgress[static_cast<std::size_t>(colorId)] += amount;
    _currentLayersCount[static_cast<std::size_t>(colorId)] += 1;
}

void ColoringProgress::SetSliderValue(float value) {
    // The raw value is stored; the constructor clamps again when it is handed back.
    Engine::Preferences::Shared().SetFloat(SliderValueKey, value);
    _sliderValue = std::clamp(value, 0.0f, 1.0f);
}

float ColoringProgress::StoredSliderValue() {
    return Engine::Preferences::Shared().GetFloat(SliderValueKey, DefaultSliderValue);
}

}  // namespace Vellumink::Coloring
