#pragma once
// The round shapes of the palette strip, drawn by the project in code: a disc and a ring,
// antialiased, white (the images tint them).

#include <memory>

namespace Engine {
struct Sprite;
}

namespace Vellumink::Coloring::PaletteSprites {

std::shared_ptr<Engine::Sprite> Disc();
// A ring whose stroke is `thickness` of its radius.
std::shared_ptr<Engine::Sprite> Ring(float thickness = 0.14f);

}  // namespace Vellumink::Coloring::PaletteSprites
