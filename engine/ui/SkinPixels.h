#pragma once
// Pixels of the default UI skin, drawn by code: anti-aliased rounded rectangles (filled or
// outlined), circles and soft shadows, white with coverage in alpha, so one image serves
// every colour through the graphic's colour. Rows top-down, RGBA8.

#include <cstdint>
#include <vector>

namespace Engine {

struct SkinImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// A square image of side 2 × radius + 2 whose corners are quarter circles: nine-slice it
// with borders of radius + 1.
SkinImage RoundedRectImage(int radius, float outline = 0);
SkinImage CircleImage(int diameter, float outline = 0);
// A blurred rounded rectangle: a shadow of side 2 × (radius + blur) + 2.
SkinImage ShadowImage(int radius, int blur);

}  // namespace Engine
