#pragma once
// The coloring scene's surround and preview objects: the background (flat colour quad and
// vector picture), the raster layers, the drop shadow, the watermark, the bound template,
// and the preview camera that writes the snapshots. Depths and layers: see
// ColoringSurroundManager.h and RenderLayers.h.

namespace Engine {
class World;
}

namespace Vellumink::Coloring {

class ColoringSurroundManager;
class PreviewManager;

struct SurroundSceneObjects {
    ColoringSurroundManager* surround = nullptr;
    PreviewManager* preview = nullptr;
};

// The preview render texture's side in pixels (the shipped previews' size).
constexpr int PreviewTextureSize = 512;

// Builds the objects into the world's active scene (inside a build scope).
SurroundSceneObjects BuildSurround(Engine::World& world);

}  // namespace Vellumink::Coloring
