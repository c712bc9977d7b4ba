/*
 * Keeps one overlay for each colourable layer and plays the dissolves that uncover or cover it.
 * The layer id is the index into FrontMeshes, into _synced and into the batch's items, so the
 * three are built together in InstantiateMeshes and emptied together in RemoveAllMeshes. Dissolves
 * and colour changes write to an overlay's own material and to the active flag of its scene
 * object, and SyncBatch later carries both into the batch. Tweens carry the material's address as
 * their id, which is how a new animation finds and ends the one before it on the same overlay.
 */
#include "src/coloring/FrontMeshesManager.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"
#include "engine/tween/Tween.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/FrontMeshMath.h"

namespace Vellumink::Coloring {

namespace {
// Item data layout of the overlay shader (slot 0 is the batch's visibility).
void DefineOverlayProperties(Engine::MeshBatch& batch) {
    // Slot 2 packs four single floats into its components 0 to 3; slot 3 holds the tap's u and v
    // in components 0 and 1 and the pattern scale in component 2.
    batch.SetSlotCount(4);
    batch.DefineProperty(FrontMeshesManager::ColorProperty, 1, 0, 4, Engine::Vec4{1});
    batch.DefineProperty(FrontMeshesManager::DissolveAmount, 2, 0, 1);
    batch.DefineProperty(FrontMeshesManager::IsReverse, 2, 1, 1);
    batch.DefineProperty(FrontMeshesManager::Highlight, 2, 2, 1);
    batch.DefineProperty(FrontMeshesManager::PatternAlpha, 2, 3, 1);
    batch.DefineProperty(FrontMeshesManager::TapPosition, 3, 0, 2);
    batch.DefineProperty(FrontMeshesManager::PatternScale, 3, 2, 1);
}
}  // namespace

Engine::MeshBatch* FrontMeshesManager::Batch() const {
    return GetComponent<Engine::MeshBatch>();
}

Engine::MeshBatch& FrontMeshesManager::EnsureBatch() {
    auto* batch = Batch();
    // The property layout is defined once, when the batch is created; later pictures reuse the
    // same batch and layout.
    if (!batch) {
        batch = &AddComponent<Engine::MeshBatch>();
        DefineOverlayProperties(*batch);
    }
    return *batch;
}

Engine::Material* FrontMeshesManager::MaterialOf(int layerId) const {
    return Valid(layerId) ? FrontMeshes[static_cast<std::size_t>(layerId)].Material.get() : nullptr;
}

// Reads the object's own active flag, so hiding a parent does not change the answer, whereas
// SyncBatch also takes the parents into account.
bool FrontMeshesManager::IsShown(int layerId) const {
    if (!Valid(layerId))
        return false;
    auto* o = FrontMeshes[static_cast<std::size_t>(layerId)].SceneObject.Get();
    return o && o->ActiveSelf();
}

// Call RemoveAllMeshes before building for another picture: the assign below replaces the entries
// but does not destroy the scene objects they refer to.
void FrontMeshesManager::InstantiateMeshes(const Engine::Vector::VectorPicture& picture) {
    auto& batch = EnsureBatch();
    batch.ClearItems();
    batch.material = meshMaterial;

    int n = picture.ColorableLayerCount();
    FrontMeshes.assign(static_cast<std::size_t>(n), {});
    // The version ~0ull stands for "nothing copied yet", so the first SyncBatch pass writes the
    // values of each shown overlay.
    _synced.assign(static_cast<std::size_t>(n), Synced{~0ull, true});  // batch items start visible
    auto& world = GetSceneObject().GetWorld();
    std::vector<Engine::Vec3> positions;
    std::vector<Engine::Vec2> uvs;
    for (int i = 0; i < n; ++i) {
        const auto& layer = picture.layers[static_cast<std::size_t>(i)];
        auto& entry = FrontMeshes[static_cast<std::size_t>(i)];
        auto& object = meshTemplate ? world.Instantiate(meshTemplate, &GetSceneObject(), std::to_string(i))
                                    : GetSceneObject().CreateChild(std::to_string(i));
        entry.SceneObject = &object;
        // Each overlay gets its own copy of the template, so a dissolve or colour set on one
        // region leaves the others as they are.
        entry.Material = meshMaterial ? std::make_shared<Engine::Material>(*meshMaterial)
                                      : std::make_shared<Engine::Material>();
        positions.clear();
        uvs.clear();
        // The overlay is made from the layer's first shape; further shapes in the layer are not
        // read.
        if (!layer.shapes.empty()) {
            const auto& shape = layer.shapes.front();
            entry.Bounds = shape.bounds;
            entry.LowerLeftUvs = FrontMeshMath::LowerLeftUvs(shape.bounds);
            for (auto v : shape.vertices) {
                positions.push_back({v.x, v.y, 0});
                // Vertices go through the same mapping as taps, so the tap position given to the
                // shader and the mesh's UVs share one space.
                uvs.push_back(FrontMeshMath::TapUv(shape.bounds, entry.LowerLeftUvs, v));
            }
            batch.AddItem(positions, uvs, shape.indices);
        } else {
            // A layer without shapes still takes an empty item; skipping it would shift the item
            // index of every later layer away from its layer id.
            batch.AddItem(positions, uvs, {});
        }
    }
}

Engine::Vec2 FrontMeshesManager::TapUv(int layerId, Engine::Vec2 tapPosition) const {
    if (!Valid(layerId))
        return {0.5f, 0.5f};
    const auto& e = FrontMeshes[static_cast<std::size_t>(layerId)];
    return FrontMeshMath::TapUv(e.Bounds, e.LowerLeftUvs, tapPosition);
}

void FrontMeshesManager::KillMaterialTweens(int layerId) {
    if (auto* m = MaterialOf(layerId))
        Engine::Tweens::Kill(m);
}

void FrontMeshesManager::AnimateDissolve(int layerId, Engine::Vec2 tapPosition, Engine::Color32 finishColor,
                                         bool isReverse) {
    if (!Valid(layerId))
        return;
    auto& entry = FrontMeshes[static_cast<std::size_t>(layerId)];
    auto material = entry.Material;
    // Ends a dissolve still running on this overlay, so that two tweens do not write the same
    // amount. The old one's finish handler still runs, with its own colour.
    KillMaterialTweens(layerId);
    Engine::Vec2 uv = TapUv(layerId, tapPosition);
    // The end value also scales the duration, which keeps the speed of the circle constant: with
    // the default 0.3, a tap at the centre ends at 0.6 after 0.18 s and one at the edge ends at 1
    // after 0.3 s. In reverse the amount runs from that end value back to 0.
    float end = FrontMeshMath::DissolveEndValue(uv);
    material->SetFloat(DissolveAmount, isReverse ? end : 0.0f);
    material->SetFloat(IsReverse, isReverse ? 1.0f : 0.0f);
    material->SetVector(TapPosition, {uv.x, uv.y, 0, 0});
    if (auto* o = entry.SceneObject.Get())
        o->SetActive(true);

    // Looks the entry up again by id, because FrontMeshes may have been emptied by the time this
    // runs. The listener is called before the finish colour is set, so it still sees the
    // material's previous colour.
    auto finish = [this, layerId, finishColor] {
        if (!Valid(layerId))
            return;
        auto& e = FrontMeshes[static_cast<std::size_t>(layerId)];
        if (OnAnimationDissolveFinish)
            OnAnimationDissolveFinish(e);
        if (e.Material)
            e.Material->SetColor(finishColor.ToColor());
    };
    // The tween holds the material weakly: once the overlay is gone the getter returns 0 and the
    // setter does nothing.
    std::weak_ptr<Engine::Material> weak = material;
    auto tween = Engine::Tweens::To<float>(
        [weak] { return weak.lock() ? weak.lock()->GetFloat(DissolveAmount) : 0.0f; },
        [weak](float v) {
            if (auto m = weak.lock())
                m->SetFloat(DissolveAmount, v);
        },
        isReverse ? 0.0f : end, end * dissolveTweenTime);
    tween->SetEase(Engine::Ease::Linear).SetTarget(*this).SetId(material.get());
    // Runs once whether the dissolve completes or is killed.
    tween->OnKill(finish);
}

void FrontMeshesManager::RevealForReplay(int layerId, Engine::Vec2 tapPosition, float delay) {
    if (!Valid(layerId))
        return;
    auto& e = FrontMeshes[static_cast<std::size_t>(layerId)];
    auto material = e.Material;
    // Must come before the white is set: a dissolve ended here runs its finish handler, which sets
    // that dissolve's own colour.
    Engine::Tweens::Kill(material.get());
    material->SetColor(ColoringConsts::WhiteColor32.ToColor());
    Engine::Vec2 uv = TapUv(layerId, tapPosition);
    float end = FrontMeshMath::DissolveEndValue(uv);
    // Written now and not when the delay ends, so the region lies covered while it waits for its
    // turn in the replay.
    material->SetFloat(DissolveAmount, 0.0f);
    material->SetFloat(IsReverse, 0.0f);
    material->SetVector(TapPosition, {uv.x, uv.y, 0, 0});
    if (auto* o = e.SceneObject.Get())
        o->SetActive(true);
    std::weak_ptr<Engine::Material> weak = material;
    auto t = Engine::Tweens::To<float>(
        [weak] { return weak.lock() ? weak.lock()->GetFloat(DissolveAmount) : 0.0f; },
        [weak](float v) {
            if (auto m = weak.lock())
                m->SetFloat(DissolveAmount, v);
        },
        end, end);
    // Holds a reference to the object and not the layer id, so a replay that outlives its overlay
    // finds null and hides nothing.
    auto object = e.SceneObject;
    t->SetEase(Engine::Ease::OutQuart)
        .SetDelay(delay)
        .SetTarget(*this)
        .SetId(material.get())
        .OnComplete([object] {
            if (auto* o = object.Get())
                o->SetActive(false);
        });
}

void FrontMeshesManager::SetColorToMesh(int layerId, Engine::Color32 color) {
    if (auto* m = MaterialOf(layerId))
        m->SetColor(color.ToColor());
}

void FrontMeshesManager::SetAsDissolved(int layerId) {
    // 1 is the largest value DissolveEndValue gives, so the region is fully gone wherever the tap
    // point lies.
    if (auto* m = MaterialOf(layerId))
        m->SetFloat(DissolveAmount, 1.0f);
}

void FrontMeshesManager::RemoveAllMeshes() {
    // Tweens are killed while the entries still exist, so a running dissolve can still reach its
    // entry in finish and report to OnAnimationDissolveFinish from within this loop.
    for (auto& e : FrontMeshes) {
        if (e.Material)
            Engine::Tweens::Kill(e.Material.get());
        if (auto* o = e.SceneObject.Get())
            GetSceneObject().GetWorld().Destroy(*o);
    }
    FrontMeshes.clear();
    _synced.clear();
    if (auto* batch = Batch())
        batch->ClearItems();
}

void FrontMeshesManager::DoActionAfterDelay(std::function<void()> action, float delay) {
    StartCoroutine(Engine::Sequence([action = std::move(action), delay]() -> Engine::Task<> {
        co_await Engine::WaitForSeconds{delay};
        if (action)
            action();
    }));
}

void FrontMeshesManager::LateUpdate() {
    SyncBatch();
}

void FrontMeshesManager::SyncBatch() {
    auto* batch = Batch();
    if (!batch)
        return;
    int n = std::min(static_cast<int>(FrontMeshes.size()), batch->ItemCount());
    for (int i = 0; i < n; ++i) {
        auto& e = FrontMeshes[static_cast<std::size_t>(i)];
        auto& s = _synced[static_cast<std::size_t>(i)];
        auto* o = e.SceneObject.Get();
        bool shown = o && o->ActiveInScene();
        // Visibility is compared apart from the material version, because switching an object on
        // or off does not change its material.
        if (shown != s.shown) {
            batch->SetItemVisible(i, shown);
            s.shown = shown;
        }
        // A hidden overlay is skipped without recording its version, so changes made meanwhile are
        // not lost: if the version goes from 5 to 8 while hidden, s.version stays 5 and the values
        // are copied once when the overlay is shown again.
        if (!shown || !e.Material || e.Material->Version() == s.version)
            continue;
        const auto& m = *e.Material;
        batch->SetItemVector(i, ColorProperty, m.GetColor().ToVec4());
        batch->SetItemFloat(i, DissolveAmount, m.GetFloat(DissolveAmount));
        batch->SetItemFloat(i, IsReverse, m.GetFloat(IsReverse));
        batch->SetItemFloat(i, Highlight, m.GetFloat(Highlight));
        batch->SetItemFloat(i, PatternAlpha, m.GetFloat(PatternAlpha));
        batch->SetItemVector(i, TapPosition, m.GetVector(TapPosition));
        batch->SetItemFloat(i, PatternScale, m.GetFloat(PatternScale));
        s.version = m.Version();
    }
}

}  // namespace Vellumink::Coloring
