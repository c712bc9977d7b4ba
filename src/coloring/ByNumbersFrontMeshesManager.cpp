/*
 * Keeps one overlay mesh per picture layer, indexed by layer id, and changes its look through
 * material values and tweens. Init builds the overlays and hides those that a loaded record marks
 * as coloured. The three highlight methods share one pointer to the list now lit, and
 * RemoveCurrentHighlight walks that list to undo them. The replay methods read the same kind of
 * record to bring the coloured overlays back. Init has to run first, since the rest works on
 * whatever FrontMeshes holds.
 */
#include "src/coloring/ByNumbersFrontMeshesManager.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/FrontMeshMath.h"

namespace Vellumink::Coloring {

namespace {
constexpr float HighlightTime = 0.6f;
constexpr float ReplayCallbackTime = 5.0f;
}  // namespace

void ByNumbersFrontMeshesManager::Init(const Engine::Vector::VectorPicture& picture,
                                       const std::optional<ByNumbersPreservationData>& loadedData) {
    // New meshes carry no highlight, and the list behind the old one belonged to the previous
    // picture's model, which a restart has already replaced.
    _currentHighlightIds = nullptr;
    InstantiateMeshes(picture);
    for (auto& e : FrontMeshes) {
        // The pattern scale follows the longer side of the overlay: with patterScale 1, bounds of
        // 40 by 25 give 40.
        e.Material->SetFloat(PatternScale, patterScale * std::max(e.Bounds.width, e.Bounds.height));
    }
    // A dissolved overlay is switched off, not destroyed, so StopReproduceColoring can activate it
    // again.
    OnAnimationDissolveFinish = [](FrontMeshStruct& e) {
        if (auto* o = e.SceneObject.Get())
            o->SetActive(false);
    };
    if (loadedData) {
        // The record and the picture may differ in length. With 10 flags and 8 overlays the loop
        // visits 0 to 7.
        std::size_t n = std::min(loadedData->layersState.size(), FrontMeshes.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!loadedData->layersState[i])
                continue;
            if (auto* o = FrontMeshes[i].SceneObject.Get())
                o->SetActive(false);
        }
    }
    SyncBatch();
}

void ByNumbersFrontMeshesManager::HighlightLayers(const std::vector<int>& layersIds) {
    // The model removes coloured layers from this list in place, so the address stays the same
    // while the contents shrink. Returning here leaves the remaining overlays and their running
    // tweens undisturbed.
    if (&layersIds == _currentHighlightIds)
        return;
    // This has to come before the pointer is replaced, because the old list is the sole record of
    // which overlays are lit.
    RemoveCurrentHighlight();
    _currentHighlightIds = &layersIds;
    for (int id : layersIds) {
        if (!Valid(id) || !FrontMeshes[static_cast<std::size_t>(id)].SceneObject) {
            Engine::Log::Warning("Something went wrong on HighlightFrontMeshes at {}", id);
            continue;
        }
        KillMaterialTweens(id);
        AnimateHighlight(id);
    }
}

void ByNumbersFrontMeshesManager::AnimateHighlight(int id) {
    auto material = FrontMeshes[static_cast<std::size_t>(id)].Material;
    // The tween holds the material weakly, so it does not keep a removed overlay's material alive.
    // Once the material is gone, the getter gives 0 and the setter does nothing.
    std::weak_ptr<Engine::Material> weak = material;
    auto t =
        Engine::Tweens::To<float>([weak] { return weak.lock() ? weak.lock()->GetFloat(Highlight) : 0.0f; },
                                  [weak](float v) {
                                      if (auto m = weak.lock())
                                          m->SetFloat(Highlight, v);
                                  },
                                  1.0f, HighlightTime);
    // The raw material pointer is the id under which StopReproduceColoring kills the tweens of one
    // overlay.
    t->SetEase(Engine::Ease::OutQuad).SetTarget(*this).SetId(material.get());
}

void ByNumbersFrontMeshesManager::HighlightLayersRandom(const std::vector<int>& layersIds) {
    // There is no identity check here, so calling this again with the same list draws new colours
    // and restarts the animation.
    RemoveCurrentHighlight();
    _currentHighlightIds = &layersIds;
    std::mt19937 rng(std::random_device{}());
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    for (int id : layersIds) {
        if (!Valid(id) || !FrontMeshes[static_cast<std::size_t>(id)].SceneObject)
            continue;
        FrontMeshes[static_cast<std::size_t>(id)].Material->SetColor(
            Engine::Color{channel(rng), channel(rng), channel(rng), 1.0f});
        AnimateHighlight(id);
    }
}

void ByNumbersFrontMeshesManager::HighlightLayersAsGray(const std::vector<int>& layersIds) {
    RemoveCurrentHighlight();
    _currentHighlightIds = &layersIds;
    for (int id : layersIds) {
        if (!Valid(id) || !FrontMeshes[static_cast<std::size_t>(id)].SceneObject)
            continue;
        FrontMeshes[static_cast<std::size_t>(id)].Material->SetColor(
            ColoringConsts::LayerHighlightColor32.ToColor());
        AnimateHighlight(id);
    }
}

void ByNumbersFrontMeshesManager::RemoveCurrentHighlight() {
    if (!_currentHighlightIds)
        return;
    // This walks the live list as it is now. A layer coloured since the highlight began has left
    // the list, so its overlay is not touched here.
    for (int id : *_currentHighlightIds) {
        if (!Valid(id))
            continue;
        KillMaterialTweens(id);
        FrontMeshes[static_cast<std::size_t>(id)].Material->SetFloat(Highlight, 0.0f);
    }
    _currentHighlightIds = nullptr;
}

void ByNumbersFrontMeshesManager::RemoveAllMeshes() {
    _currentHighlightIds = nullptr;
    FrontMeshesManager::RemoveAllMeshes();
}

void ByNumbersFrontMeshesManager::ReproduceColoring(const ByNumbersPreservationData& data,
                                                    std::function<void()> onComplete) {
    int n = static_cast<int>(FrontMeshes.size());
    // The step comes from the count of all overlays, not just the coloured ones, and the tap id
    // then sets the delay of each reveal.
    float step = FrontMeshMath::ReplayStep(n);
    std::size_t count = std::min(data.layersState.size(), FrontMeshes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!data.layersState[i])
            continue;
        FrontMeshes[i].Material->SetFloat(PatternAlpha, 0.0f);
        // tapPosition and tapId are indexed without a check of their own, so the record must keep
        // them as long as layersState.
        RevealForReplay(static_cast<int>(i), data.tapPosition[i],
                        FrontMeshMath::ReplayDelay(step, data.tapId[i]));
    }
    // The callback is scheduled for a fixed 5 seconds and does not wait for the last reveal to
    // end.
    DoActionAfterDelay(std::move(onComplete), ReplayCallbackTime);
}

void ByNumbersFrontMeshesManager::StopReproduceColoring(const ByNumbersPreservationData& data,
                                                        std::function<void()> onComplete) {
    // Pending coroutines and then the material tweens are stopped before the end values are set,
    // otherwise a late step could overwrite them.
    StopAllCoroutines();
    std::size_t count = std::min(data.layersState.size(), FrontMeshes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!data.layersState[i])
            continue;
        auto& e = FrontMeshes[i];
        Engine::Tweens::Kill(e.Material.get());
        e.Material->SetFloat(PatternAlpha, 0.0f);
        e.Material->SetColor(ColoringConsts::WhiteColor32.ToColor());
        e.Material->SetFloat(DissolveAmount, 1.0f);
        Engine::Vec2 uv = TapUv(static_cast<int>(i), data.tapPosition[i]);
        e.Material->SetVector(TapPosition, {uv.x, uv.y, 0, 0});
        if (auto* o = e.SceneObject.Get())
            o->SetActive(true);
    }
    if (onComplete)
        onComplete();
}

void ByNumbersFrontMeshesManager::RefreshAlpha() {
    // Puts back the pattern alpha that both replay methods set to 0, taking it from the shared
    // material, or 1 without one.
    float alpha = meshMaterial ? meshMaterial->GetFloat(PatternAlpha) : 1.0f;
    for (auto& e : FrontMeshes)
        e.Material->SetFloat(PatternAlpha, alpha);
}

}  // namespace Vellumink::Coloring
