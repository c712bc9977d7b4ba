#pragma once
// The coloring scene's render layers. The snapshots and the finish screen's image draw only
// the picture and its surround; the labels, splashes and long-tap ring are for the scene
// camera alone, and the watermark is for the share image alone.

#include <cstdint>

namespace Vellumink::Coloring::RenderLayers {

constexpr int Picture = 0;
constexpr int SceneOnly = 8;
constexpr int Watermark = 11;
// The finish screen's fireworks and stars: for the finish camera alone.
constexpr int FinishEffects = 12;

constexpr std::uint32_t Bit(int layer) {
    return 1u << layer;
}
// The scene camera: everything but the watermark and the finish effects.
constexpr std::uint32_t SceneCameraMask = ~(Bit(Watermark) | Bit(FinishEffects));
// The preview and finish cameras: the picture and its surround.
constexpr std::uint32_t PictureMask = Bit(Picture);
// The share image: the picture and the watermark.
constexpr std::uint32_t ShareMask = Bit(Picture) | Bit(Watermark);
static_assert(ShareMask == 2049u);

}  // namespace Vellumink::Coloring::RenderLayers
