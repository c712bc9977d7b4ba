#pragma once
// The saved progress of one picture, shared by both coloring modes: per colourable layer the
// order number of the fill that coloured it and where that fill was tapped.

#include <vector>

#include "engine/core/Math.h"

namespace Vellumink::Coloring {

class ColoringPreservationData {
public:
    ColoringPreservationData() = default;
    explicit ColoringPreservationData(int layersCount);
    virtual ~ColoringPreservationData() = default;
    ColoringPreservationData(const ColoringPreservationData&) = default;
    ColoringPreservationData& operator=(const ColoringPreservationData&) = default;

    std::vector<int> tapId;                 // −1 while uncoloured
    std::vector<Engine::Vec2> tapPosition;  // (0, 0) while uncoloured

    int ColoredLayersCount() const { return _coloredLayersCount; }

    // Stores the tap; a negative tapId takes the next order number.
    virtual void MarkAsColored(int layerId, Engine::Vec2 position, int tapId);
    // Continues the numbering after the largest stored tap id.
    void GetMaxTapId();

protected:
    int _coloredLayersCount = 0;
};

}  // namespace Vellumink::Coloring
