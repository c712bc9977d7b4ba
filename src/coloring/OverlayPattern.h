#pragma once
// The soft pattern of uncoloured regions: a small tileable texture of round dots on a
// diagonal grid, made in code (white, the dots in the alpha channel).

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Vellumink::Coloring::OverlayPattern {

constexpr int Size = 64;
// Tiles per world unit at which the overlay material repeats it.
constexpr float Tiling = 3.0f;

std::shared_ptr<Engine::Texture2D> MakeTexture();

}  // namespace Vellumink::Coloring::OverlayPattern
