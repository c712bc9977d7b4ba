#pragma once
// The coloring scene's surround and preview objects: the background (flat colour quad and
// vector picture), the raster layers, the drop shadow, the watermark, the bound template,
// and the preview camera that writes the snapshots. Depths and layers: see
// ColoringSurroundManager.h and RenderLayers.h.

#include <memory>

#include "engine/core/World.h"
#include "src/coloring/ColoringScene.h"

namespace Engine {
class Mesh;
}

namespace Vellumink::Coloring {

// A unit quad centred on its origin, white: the surround's flat shapes (backdrop, bounds).
std::shared_ptr<Engine::Mesh> UnitQuad();

// The preview render texture's side in pixels (the shipped previews' size).
constexpr int PreviewTextureSize = 512;

// Builds the objects into the world's active scene (inside a build scope), records them in the
// scene's objects and gives them to the controller. Built before the mode, whose last save at
// teardown draws a snapshot with them.
// A scene built from these parts may put its own kinds of surround and preview managers on
// their objects; none: the coloring scene's.
using AddSurroundManager = ColoringSurroundManager& (*)(Engine::SceneObject& object);
using AddPreviewManager = PreviewManager& (*)(Engine::SceneObject& object);
void BuildSurround(Engine::World& world, ColoringSceneObjects& s, AddSurroundManager addSurround = nullptr,
                   AddPreviewManager addPreview = nullptr);

}  // namespace Vellumink::Coloring
