#pragma once
// The surround's drawn art: the picture's soft drop shadow (made in code) and the watermark
// badge (the vector file ui/watermark.svg of the assets folder).

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/storage/Result.h"

namespace Engine {
class Texture2D;
namespace Vector {
struct VectorPicture;
}
}  // namespace Engine

namespace Vellumink::Coloring::SurroundArt {

// Dark, transparent at the border and denser inward, for a sprite a little larger than the
// picture: only its rim shows around the picture.
std::shared_ptr<Engine::Texture2D> ShadowTexture();
// The watermark badge as imported (scaled to the importer's frame, centred on the origin) and
// how to undo that: a point (x, y) of the SVG is scale · (x − centre.x, centre.y − y).
struct Watermark {
    std::shared_ptr<const Engine::Vector::VectorPicture> picture;
    float scale = 1;
    Engine::Vec2 centre{0, 0};
};
// The watermark badge, or the reason it cannot be read.
Engine::Result<Watermark> LoadWatermark(const std::filesystem::path& svg);
std::filesystem::path WatermarkPath();

}  // namespace Vellumink::Coloring::SurroundArt
