/*
 * Colours the overlay meshes from a tap record and plays that record back as a timed series of
 * reveals. Init comes first, because the other methods loop over the meshes it makes. A replay
 * leaves delayed work and material animations running, and CancelReproducing ends both.
 */
#include "src/coloring/freemode/FreeModeFrontMeshesManager.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "src/coloring/ColoringConsts.h"

namespace Vellumink::Coloring {

void FreeModeFrontMeshesManager::Init(const Engine::Vector::VectorPicture& picture,
                                      const FreeModePreservationData* loadedData) {
    InstantiateMeshes(picture);
    UpdateFrontMeshes(loadedData);
}

void FreeModeFrontMeshesManager::UpdateFrontMeshes(const FreeModePreservationData* loadedData) {
    for (std::size_t i = 0; i < FrontMeshes.size(); ++i) {
        auto& m = *FrontMeshes[i].Material;
        m.SetFloat(Highlight, 1.0f);
        // Overlays past the end of the record's colours turn white, as all do when there is no
        // record.
        bool has = loadedData && i < loadedData->colors().size();
        m.SetColor((has ? loadedData->colors()[i] : ColoringConsts::WhiteColor32).ToColor());
    }
}

void FreeModeFrontMeshesManager::Refresh() {
    UpdateFrontMeshes(nullptr);
}

void FreeModeFrontMeshesManager::ReproduceColoring(const FreeModePreservationData& record,
                                                   std::function<void()> onComplete) {
    const auto& taps = record.taps();
    std::vector<int> order(record.colors().size(), -1), last(record.colors().size(), 0);
    int count = 0;
    // Walking back from the newest tap in effect, the first tap met on a layer is its final one;
    // undone taps are not visited. Taps on layers 2, 0, 2 give layer 2 order 0 and layer 0 order
    // 1.
    for (int t = record.currentTapId(); t >= 0; --t) {
        auto layer = static_cast<std::size_t>(taps[static_cast<std::size_t>(t)].layerId);
        if (order[layer] >= 0)
            continue;
        order[layer] = count++;
        last[layer] = t;
    }
    // With 40 layers the step is 0.1 s, with 10 it is capped at 0.25 s. The newest layer starts
    // after step * count, so at 4 s at the latest, before the callback at 5 s.
    float step = count > 0 ? std::min(4.0f / static_cast<float>(count), 0.25f) : 0.25f;
    std::size_t n = std::min(order.size(), FrontMeshes.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (order[i] < 0)
            continue;
        float delay = step * static_cast<float>(count - order[i]);
        RevealForReplay(static_cast<int>(i), taps[static_cast<std::size_t>(last[i])].tapPos, delay);
    }
    DoActionAfterDelay(std::move(onComplete), ReplayCallbackTime);
}

void FreeModeFrontMeshesManager::CancelReproducing() {
    StopAllCoroutines();
    for (auto& e : FrontMeshes) {
        // Animations are ended before the reset, so that none still running can overwrite the 0.
        Engine::Tweens::Kill(e.Material.get());
        e.Material->SetFloat(DissolveAmount, 0.0f);
    }
}

}  // namespace Vellumink::Coloring
