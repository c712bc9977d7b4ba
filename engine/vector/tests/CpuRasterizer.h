#pragma once
// A reference rasteriser for tests: draws a picture's triangles on the CPU with 4×4
// supersampling, its canvas mapped onto the image as an SVG viewer maps the viewBox
// (uniform scale, centred), over a white background.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/vector/VectorPicture.h"

namespace Engine::Vector::TestRaster {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // row 0 at the top
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

enum class OutlineMode { Skip, Draw };

Image Rasterize(const VectorPicture& picture, int width, int height,
                OutlineMode outlines = OutlineMode::Skip);

// PNG files through stb; LoadPng composites over white.
bool LoadPng(const std::filesystem::path& path, Image& out);
bool SavePng(const std::filesystem::path& path, const Image& image);

}  // namespace Engine::Vector::TestRaster
