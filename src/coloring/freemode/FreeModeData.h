#pragma once
// FreeModeData: the free-mode model of one picture: the colour taps paint, the record of taps
// (FreeModePreservationData) and the colours handed to the renderer, one per picture layer
// (white beyond the paintable ones).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorPicture.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/freemode/FreeModePreservationData.h"

namespace Vellumink::Coloring {

class FreeModeData {
public:
    // apiVersion is not used: the free-mode format has one version and writes none.
    FreeModeData(const std::vector<Engine::Vector::Layer>& layers, int apiVersion,
                 std::optional<FreeModePreservationData> loadedData);

    Engine::Color32 CurrentColor = ColoringConsts::WhiteColor32;

    int activeLayersCount() const { return _activeLayersCount; }
    const std::vector<Engine::Color32>& svgColors() const { return _svgColors; }
    const FreeModePreservationData& PreservationData() const { return _preservationData; }

    // Paints the layer with CurrentColor and records the tap; false (nothing recorded) outside
    // the paintable layers or when the layer already has that colour (alpha aside).
    bool DoColorLayerId(int layerId, Engine::Vec2 tapPosition);
    bool DoUndo(int& layerId, Engine::Color32& prevColor, Engine::Vec2& tapPosition);
    bool DoRedo(int& layerId, Engine::Color32& prevColor, Engine::Vec2& tapPosition);

    // 0 with nothing painted, 100 once every paintable layer is, otherwise the painted share
    // truncated into 1 … 99. A layer counts once however often it was repainted.
    int GetProgress() const;
    // Writes the record to the picture's file and returns the progress to record in the saved
    // data; none when the file could not be written.
    std::optional<int> SaveCurrentData(int collectionId, const std::string& itemName) const;

private:
    int _activeLayersCount = 0;
    std::vector<Engine::Color32> _svgColors;
    FreeModePreservationData _preservationData;
};

// Free mode's colour identity: the same r, g and b, whatever the alpha.
inline bool SameRgb(Engine::Color32 a, Engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace Vellumink::Coloring
