#pragma once
// Square preview images of a picture, framed like the coloring scene's preview camera: an
// orthographic camera of half-size min(width, height) / 2 on the canvas centre, shifted by the
// catalogue offset along the picture's long side, so an oblong picture shows the square around
// that offset. Rendered offscreen (GL ES on Mesa through SDL's offscreen driver).

#include <optional>
#include <string>

#include "engine/render/Readback.h"
#include "engine/vector/VectorPicture.h"

namespace Vellumink::Assets {

enum class PreviewColors {
    Source,  // every layer in its own colour
    White,   // the fresh by-numbers look: colourable layers white, line art as drawn
};

struct PreviewOptions {
    int size = 512;
    PreviewColors colors = PreviewColors::White;
    float offset = 0;  // along the long side, world units
    Engine::Color32 background{255, 255, 255, 255};
};

// An RGB image of size × size, or none with the reason in `error`.
std::optional<Engine::PixelImage> RenderPreview(const Engine::Vector::VectorPicture& picture,
                                                const PreviewOptions& options, std::string& error);

}  // namespace Vellumink::Assets
