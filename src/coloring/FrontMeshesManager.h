#pragma once
// FrontMeshesManager: one overlay per colourable layer over the picture, covering the region
// while it is uncoloured and dissolving away in a circle from the tap point when it is
// coloured. Each overlay has its own scene object (active while shown) and its own Material
// copy of the template, which animations change by name ("_DissolveAmount", …); all overlays
// are drawn by one MeshBatch in one draw call: once a frame, after the animations, the
// manager copies the values of the materials that changed into the batch's item data, so a
// fill rewrites one item, never the whole batch.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/vector/VectorPicture.h"

namespace Engine {
class Material;
class MeshBatch;
}  // namespace Engine

namespace Vellumink::Coloring {

struct FrontMeshStruct {
    Engine::Ref<Engine::SceneObject> SceneObject;
    Engine::Vec2 LowerLeftUvs{0, 0};
    Engine::Rect Bounds;
    std::shared_ptr<Engine::Material> Material;
};

class FrontMeshesManager : public Engine::Component {
public:
    static constexpr const char* TapPosition = "_TapPosition";
    static constexpr const char* DissolveAmount = "_DissolveAmount";
    static constexpr const char* Highlight = "_Highlight";
    static constexpr const char* IsReverse = "_ReverseStep";
    static constexpr const char* PatternScale = "_PatternScale";
    static constexpr const char* PatternAlpha = "_PatternAlpha";
    static constexpr const char* ColorProperty = "_Color";

    // Fills a freshly made overlay object (may stay empty: the batch draws the overlays).
    Engine::Prefab meshTemplate;
    // The template material: the overlay shader and the shared values (pattern texture, …).
    std::shared_ptr<Engine::Material> meshMaterial;
    float dissolveTweenTime = 0.3f;
    std::function<void(FrontMeshStruct&)> OnAnimationDissolveFinish;
    std::vector<FrontMeshStruct> FrontMeshes;

    void AnimateDissolve(int layerId, Engine::Vec2 tapPosition, Engine::Color32 finishColor, bool isReverse);
    void SetColorToMesh(int layerId, Engine::Color32 color);
    void SetAsDissolved(int layerId);
    virtual void RemoveAllMeshes();

    // The batch that draws the overlays (on the manager's object).
    Engine::MeshBatch* Batch() const;
    // The overlay's material, or null outside the array.
    Engine::Material* MaterialOf(int layerId) const;
    bool IsShown(int layerId) const;
    // (u, v) of a world point in the overlay's UV square.
    Engine::Vec2 TapUv(int layerId, Engine::Vec2 tapPosition) const;

    // Copies changed materials and visibility into the batch (the frame's one pass).
    void LateUpdate() override;
    void SyncBatch();

protected:
    void InstantiateMeshes(const Engine::Vector::VectorPicture& picture);
    void DoActionAfterDelay(std::function<void()> action, float delay);
    void KillMaterialTweens(int layerId);
    // The replay of one region: white at once, then dissolved from the tap point after `delay`
    // over its end value in seconds (out-quartic), and hidden when that ends.
    void RevealForReplay(int layerId, Engine::Vec2 tapPosition, float delay);
    bool Valid(int layerId) const { return layerId >= 0 && layerId < static_cast<int>(FrontMeshes.size()); }

private:
    Engine::MeshBatch& EnsureBatch();
    struct Synced {
        std::uint64_t version = ~0ull;
        bool shown = false;
    };
    std::vector<Synced> _synced;
};

}  // namespace Vellumink::Coloring
