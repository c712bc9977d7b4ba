#pragma once
// Image decoding and PNG encoding (stb_image, stb_image_write). The stb functions are kept
// private to ImageCodecStb.cpp, so other libraries may carry their own copy of stb.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top-down
    std::string error;               // set when decoding failed
};

// PNG only. Larger images, and PNGs whose chunks run past the end of the bytes, are
// refused before any pixel is decoded.
inline constexpr int MaxImageSide = 8192;

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes);
// Rows top-down, `channels` 3 or 4; empty on failure.
std::vector<std::uint8_t> EncodePngBytes(const std::uint8_t* pixels, int width, int height, int channels);

}  // namespace Engine
