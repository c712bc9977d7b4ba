#pragma once
// The quiet pattern of uncoloured regions: a small tileable texture of fine round dots on a
// diagonal grid, made in code (white, the dots in the alpha channel). It keeps about the same
// size on the screen at every zoom: the overlay shader blends two octaves of it (each twice
// the other's density) by the tiling the camera's zoom asks for, so it neither vanishes into
// a grey blur when zoomed out nor grows into large dots when zoomed in.

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Vellumink::Coloring::OverlayPattern {

constexpr int Size = 64;
// Tiles per world unit before the camera says otherwise.
constexpr float Tiling = 3.0f;
// A tile's width on a phone screen 540 pixels across; it grows with the screen.
constexpr float TilePixels = 9.0f;

std::shared_ptr<Engine::Texture2D> MakeTexture();

// Tiles per world unit for a camera showing `orthographicSize` world units from the centre to
// the top of a screen `screenHeight` pixels high whose short side is `screenShortSide`.
float TilingFor(float orthographicSize, int screenHeight, int screenShortSide);

}  // namespace Vellumink::Coloring::OverlayPattern
