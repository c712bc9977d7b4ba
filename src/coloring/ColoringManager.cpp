/*
 * Shared ground of the coloring modes: switching a mode's objects, finishing, and fetching
 * collaborators from the controller. Nothing fetched is kept here, so the accessors ask Manager at
 * each call and give null, or an empty name, while it is unset; callers have to test the result.
 */
#include "src/coloring/ColoringManager.h"

#include "engine/core/SceneObject.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/surround/ColoringSurroundManager.h"

namespace Vellumink::Coloring {

void ColoringManager::SetManager(GeneralColoringManager* manager) {
    Manager = manager;
}

void ColoringManager::UpdateContainers(bool state) {
    for (auto& o : objectContainers) {
        if (o)
            o->SetActive(state);
    }
}

void ColoringManager::SetModeState(bool state) {
    UpdateContainers(state);
    // Switching off hides the objects but tells the controller nothing; the current mode is
    // replaced when another one is switched on.
    if (state && Manager)
        Manager->SetCurrentManager(this);
}

void ColoringManager::FinishLevel() {
    if (Manager)
        Manager->FinishLevel();
    // Outside the Manager test, so the save is requested even with no controller set.
    SaveCurrentProgress();
    if (auto* surround = surroundManager()) {
        surround->HideShadow();
        surround->ShowBounds();
    }
}

std::string ColoringManager::testAssetName() const {
    return Manager ? Manager->TestAssetName() : std::string();
}
CustomTouchCamera* ColoringManager::touchCamera() const {
    return Manager ? Manager->GetCustomTouchCamera() : nullptr;
}
SplashesPool* ColoringManager::splashes() const {
    return Manager ? Manager->GetSplashesPool() : nullptr;
}
const Engine::Vector::VectorPicture* ColoringManager::svgAsset() const {
    return Manager ? Manager->Picture() : nullptr;
}
SVGLayersColorsModifier* ColoringManager::colorsModifier() const {
    return Manager ? Manager->ColorsModifier() : nullptr;
}
ColoringSurroundManager* ColoringManager::surroundManager() const {
    return Manager ? Manager->SurroundManager() : nullptr;
}
PreviewManager* ColoringManager::previewManager() const {
    return Manager ? Manager->GetPreviewManager() : nullptr;
}

}  // namespace Vellumink::Coloring
