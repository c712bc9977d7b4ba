/*
 * Creates the picture's object with its renderer, colour modifier and controller. It must run
 * first: the layer and free-mode builders use the renderer and controller it stores in s.
 */
#include "engine/render/PictureRenderer.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/scene/ColoringSceneParts.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void BuildPicture(World& world, ColoringSceneObjects& s) {
    auto& pictureObject = world.CreateObject("Picture");
    s.picture = &pictureObject.AddComponent<PictureRenderer>();
    // BuildPictureLayers adds a separate renderer for the line art.
    s.picture->drawGeneratedOutlines = false;
    pictureObject.AddComponent<SVGLayersColorsModifier>();
    s.controller = &pictureObject.AddComponent<GeneralColoringManager>();
}

}  // namespace Vellumink::Coloring::ScenePart
