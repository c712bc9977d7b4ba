#pragma once
// The by-numbers progress record of a picture: which regions are coloured, in which order
// and where each was tapped. Written as one JSON object per picture (ByNumbersProgressFile).

#include <string>
#include <string_view>
#include <vector>

#include "src/coloring/ColoringPreservationData.h"

namespace Vellumink::Coloring {

class ByNumbersPreservationData : public ColoringPreservationData {
public:
    ByNumbersPreservationData() = default;
    ByNumbersPreservationData(int apiVersion, int layersCount);

    int apiVersion = 0;
    std::vector<bool> layersState;  // true when the layer is coloured

    void MarkAsColored(int layerId, Engine::Vec2 position, int tapId) override;
    bool IsEmpty() const;
    bool IsFinished() const;
    int LayersCount() const { return static_cast<int>(layersState.size()); }

    // A fresh record of layersCount layers keeping the coloured flags of `other` that fit; tap
    // order and positions are lost.
    static ByNumbersPreservationData Resized(const ByNumbersPreservationData& other, int layersCount);

    std::string ToJson() const;
};

struct PreservationDataResult {
    bool ok = false;
    ByNumbersPreservationData value;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Reads a record. Fails when the text is not a JSON object; field problems are logged with the
// origin and the place. Tap arrays of another length than layersState are brought to its
// length (missing taps −1 at (0, 0)) with a warning, so the record is always consistent.
PreservationDataResult ParseByNumbersPreservationData(std::string_view text, std::string_view origin);

}  // namespace Vellumink::Coloring
