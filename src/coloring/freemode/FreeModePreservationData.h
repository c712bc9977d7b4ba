#pragma once
// The free-mode record of a picture: every tap in order (layer, colour, where it hit), the
// index of the last tap in effect — later taps are the redo history — and the colour every
// paintable layer has now. Written as one JSON object per picture (FreeModeProgressFile).
//
// Beside the record an index is kept (never written): per tap the earlier tap on the same
// layer, per layer its latest tap in effect, and how many layers have one. Undo, redo and a
// new tap therefore cost the same whatever the length of the history.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Result.h"

namespace Vellumink::Coloring {

class ByNumbersData;

struct FreeModeTap {
    int layerId = 0;
    Engine::Color32 color;
    Engine::Vec2 tapPos{0, 0};
};

class FreeModePreservationData {
public:
    FreeModePreservationData() = default;
    // An empty record: no taps, every layer white.
    explicit FreeModePreservationData(int layersCount);
    // The by-numbers colouring as taps, in the order the layers were coloured.
    explicit FreeModePreservationData(const ByNumbersData& byNumbersData);
    // No taps; colours[i] for the layers both have, white for the others.
    static FreeModePreservationData WithColors(const std::vector<Engine::Color32>& colors, int layersCount);

    int currentTapId() const { return _currentTapId; }
    const std::vector<FreeModeTap>& taps() const { return _taps; }
    const std::vector<Engine::Color32>& colors() const { return _colors; }
    int LayersCount() const { return static_cast<int>(_colors.size()); }

    bool UndoReady() const { return _currentTapId >= 0; }
    bool RedoReady() const { return _currentTapId < static_cast<int>(_taps.size()) - 1; }
    // The colour of the tap at currentTapId (white when none).
    Engine::Color32 lastColor() const;
    // Layers with a tap in effect: each counts once however often it was painted.
    int PaintedLayersCount() const { return _paintedLayers; }

    // Appends a tap, dropping the redo history first. tapId is not used (the tap goes last).
    void MarkAsColored(Engine::Color32 color, int layerId, Engine::Vec2 position, int tapId = -1);
    // Takes back the tap at currentTapId; prevColor is the layer's colour before it (the
    // latest earlier tap's, or white). False when no tap is in effect.
    bool DoUndo(int& layerId, Engine::Color32& prevColor, Engine::Vec2& tapPosition);
    // Puts the next tap of the redo history back in effect; prevColor is the layer's colour
    // before it. False without redo history.
    bool DoRedo(int& layerId, Engine::Color32& prevColor, Engine::Vec2& tapPosition);

    std::string ToJson() const;

private:
    friend Engine::Result<FreeModePreservationData> ParseFreeModeData(std::string_view, std::string_view);
    void RebuildIndex();
    Engine::Color32 ColorBefore(std::size_t tap) const;

    int _currentTapId = -1;
    std::vector<FreeModeTap> _taps;
    std::vector<Engine::Color32> _colors;
    std::vector<int> _earlierOnLayer;       // per tap
    std::vector<int> _lastInEffectOnLayer;  // per layer
    int _paintedLayers = 0;
};

// Reads a record. Anything but a whole record is refused with a message naming the origin and
// the place: a missing or mistyped key, a channel outside 0–255, a position that is not a
// finite number, a tap on a layer the colours do not have, a currentTapId outside the taps.
// Keys may come in any order; unknown keys are skipped.
[[nodiscard]] Engine::Result<FreeModePreservationData> ParseFreeModeData(std::string_view text,
                                                                         std::string_view origin);

}  // namespace Vellumink::Coloring
