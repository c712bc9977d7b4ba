#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/freemode/ColoringFreeModeManger.h"
#include "src/coloring/freemode/FreeModeFrontMeshesManager.h"
#include "src/coloring/scene/ColoringSceneParts.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void BuildFreeMode(World& world, ColoringSceneObjects& s) {
    // Free mode's overlays lie where the by-numbers ones do and look like the painted picture:
    // no pattern and no highlight tint.
    auto& pictureObject = s.picture->GetSceneObject();
    auto& overlayObject = pictureObject.CreateChild("FreeModeFrontMeshes");
    overlayObject.GetTransform().SetLocalPosition(s.overlays->GetTransform().LocalPosition());
    s.freeOverlays = &overlayObject.AddComponent<FreeModeFrontMeshesManager>();
    auto material = std::make_shared<Material>(*s.overlays->meshMaterial);
    material->SetFloat(FrontMeshesManager::PatternAlpha, 0.0f);
    material->SetColor("_HighlightColor", Color::Clear());
    s.freeOverlays->meshMaterial = material;

    auto& modeObject = world.CreateObject("ColoringFreeMode");
    s.freeMode = &modeObject.AddComponent<ColoringFreeModeManger>();
    s.freeMode->frontMeshes = s.freeOverlays;
    s.freeMode->objectContainers = {&overlayObject};
    s.controller->coloringFreeMode = s.freeMode;
    // What only the by-numbers mode shows: its overlays and the number labels.
    s.byNumbers->objectContainers.push_back(&s.overlays->GetSceneObject());
    s.byNumbers->objectContainers.push_back(&s.numbers->GetSceneObject());
    // Free mode starts hidden; the mode switch shows it.
    overlayObject.SetActive(false);
}

}  // namespace Vellumink::Coloring::ScenePart
