#pragma once
// NumbersManager: the number label of every uncoloured region, placed and sized by the
// picture's numbers data. Labels are created once per picture, darkened for the selected
// colour, removed when their region is coloured and hidden while too small to read at the
// current zoom; all of them sit at one depth, so they are drawn in one call.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/NumbersData.h"

namespace Engine {
class TextLabel;
}

namespace Vellumink::Coloring {

class NumbersManager : public Engine::Component {
public:
    static constexpr float LabelDepth = -5;

    // Fills a new label object; it must add a TextLabel (its colour is the default colour).
    // Empty: a TextLabel in NumberDefaultColor32.
    Engine::Prefab numberTemplate;

    void Init(const NumbersData* nData, const ByNumbersData& byNumbersData);
    void UpdateNumbersVisible(float criteria);
    void HighlightNumbers(const std::vector<int>* layerIds);
    void RemoveNumber(int id);
    // The label's world position; the origin when the slot is empty or outside.
    Engine::Vec3 GetNumberPosition(int id) const;
    void RemoveAllNumbers();
    const std::vector<Engine::Ref<Engine::TextLabel>>& GetNumbers() const { return _tmpNumbers; }
    Engine::TextLabel* GetNumber(int id) const;

private:
    std::vector<Engine::Ref<Engine::TextLabel>> _tmpNumbers;
};

}  // namespace Vellumink::Coloring
