#pragma once
// Progress of a by-numbers picture: per palette colour a blend of the coloured share of its
// area and of its count of regions, and for the whole picture the coloured share of the area.

#include <vector>

namespace Vellumink::Coloring {

class ByNumbersData;

class ColoringProgress {
public:
    static constexpr const char* SliderValueKey = "SliderVal";
    static constexpr float DefaultSliderValue = 0.5f;

    ColoringProgress() = default;
    // sliderValue: share of area in a colour's progress (the stored "SliderVal", 0.5 absent).
    ColoringProgress(const ByNumbersData& byNumbersData, const std::vector<bool>& layersState,
                     const std::vector<float>& weights, float sliderValue);

    float GetImageProgress() const;
    float GetColorProgress(int colorId) const;
    void IncrementProgress(int colorId, float amount);
    float SliderValue() const { return _sliderValue; }
    // Stores the value under "SliderVal" and uses it clamped to [0, 1].
    void SetSliderValue(float value);
    // The stored "SliderVal", 0.5 when absent.
    static float StoredSliderValue();

private:
    float _sliderValue = DefaultSliderValue;
    std::vector<float> _overallColorProgress;
    float _overallProgress = 0;
    std::vector<float> _currentColorProgress;
    std::vector<int> _overallLayersCount;
    std::vector<int> _currentLayersCount;
};

}  // namespace Vellumink::Coloring
