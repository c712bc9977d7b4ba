#pragma once
// FreeModeFrontMeshesManager: free mode's overlays, one per paintable layer. Each carries the
// colour its layer had before the last change, so a fill, an undo or a redo melts the old
// colour away from the tap point; on the finish screen they replay the colouring: every
// painted layer white again, uncovered one after another in the order of its final tap.

#include <functional>

#include "src/coloring/FrontMeshesManager.h"
#include "src/coloring/freemode/FreeModePreservationData.h"

namespace Vellumink::Coloring {

class FreeModeFrontMeshesManager : public FrontMeshesManager {
public:
    static constexpr float ReplayCallbackTime = 5.0f;

    // Makes the overlays, then colours them from the record.
    void Init(const Engine::Vector::VectorPicture& picture, const FreeModePreservationData* loadedData);
    // Every overlay: "_Highlight" 1 and its layer's colour in the record (white without one).
    void UpdateFrontMeshes(const FreeModePreservationData* loadedData);
    // Every overlay: "_Highlight" 1, white.
    void Refresh();
    // The painted layers uncover in the order of their final taps in effect, oldest first, one
    // every min(4 / count, 0.25) s; onComplete comes 5 s after the start.
    void ReproduceColoring(const FreeModePreservationData& preservationData,
                           std::function<void()> onComplete);
    // Every overlay's animations stop and its dissolve goes back to 0; a pending completion of
    // the replay is dropped.
    void CancelReproducing();
};

}  // namespace Vellumink::Coloring
