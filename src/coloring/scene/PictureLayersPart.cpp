/*
 * Adds the layers that lie over the picture as children of its object, so they move with it:
 * by-numbers overlays, line art, number labels and splashes. BuildPicture must have run, since
 * s.picture is used at once, and BuildFreeMode must come later, since it reads the overlays, their
 * material and the numbers from s.
 */
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/OverlayPattern.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/surround/RenderLayers.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// Depths in front of the picture (the camera looks along +z from −30).
constexpr float OverlayDepth = -1;
// The smaller z is nearer the camera, so the outlines at −2 lie over the overlays at −1.
constexpr float LineArtDepth = -2;
constexpr float SplashDepth = -6;

// Without a render device the material has neither shader nor pattern texture, but it gets the
// same properties, so code that reads or copies them works either way.
std::shared_ptr<Material> OverlayMaterial() {
    std::shared_ptr<Material> m;
    if (RenderDevice::Current()) {
        m = std::make_shared<Material>(Shader::Find("overlay"));
        m->SetTexture("_PatternTex", OverlayPattern::MakeTexture());
    } else {
        m = std::make_shared<Material>();
    }
    m->SetFloat("_PatternTiling", OverlayPattern::Tiling);
    m->SetColor("_HighlightColor", ColoringConsts::LayerHighlightColor32.ToColor());
    m->SetFloat("_DissolveSoftness", 0.02f);
    // Full pattern here; BuildFreeMode copies this material and sets the value to 0 in its copy.
    m->SetFloat(FrontMeshesManager::PatternAlpha, 1.0f);
    return m;
}

}  // namespace

void BuildPictureLayers(ColoringSceneObjects& s) {
    auto& pictureObject = s.picture->GetSceneObject();

    auto& overlayObject = pictureObject.CreateChild("FrontMeshes");
    overlayObject.GetTransform().SetLocalPosition({0, 0, OverlayDepth});
    s.overlays = &overlayObject.AddComponent<ByNumbersFrontMeshesManager>();
    s.overlays->meshMaterial = OverlayMaterial();

    auto& lineArtObject = pictureObject.CreateChild("LineArt");
    lineArtObject.GetTransform().SetLocalPosition({0, 0, LineArtDepth});
    s.lineArt = &lineArtObject.AddComponent<PictureRenderer>();

    auto& numbersObject = pictureObject.CreateChild("Numbers");
    numbersObject.SetLayer(RenderLayers::SceneOnly);  // no labels in the snapshots
    s.numbers = &numbersObject.AddComponent<NumbersManager>();

    auto& splashObject = pictureObject.CreateChild("Splashes");
    // Kept out of the snapshots like the labels; at −6 the splashes lie in front of the line art.
    splashObject.SetLayer(RenderLayers::SceneOnly);
    splashObject.GetTransform().SetLocalPosition({0, 0, SplashDepth});
    s.splashes = &splashObject.AddComponent<SplashesPool>();
}

}  // namespace Vellumink::Coloring::ScenePart
