#pragma once
// Pixel read-back and PNG encoding. Images are rows top-down (as files store them), with 3
// (RGB) or 4 (RGBA) channels of 8 bits.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class RenderTexture;

enum class PixelFormat { RGB, RGBA };

struct PixelImage {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    bool Empty() const { return pixels.empty(); }
    // (x, y) from the top-left corner; out of range gives transparent black.
    Color32 At(int x, int y) const;
};

// The pixels of a render texture, or of the screen (the current device's surface).
PixelImage ReadPixels(const RenderTexture& texture, PixelFormat format = PixelFormat::RGBA);
PixelImage ReadScreenPixels(PixelFormat format = PixelFormat::RGBA);
// What the camera drew last: its target texture, or its viewport of the screen.
PixelImage ReadCameraPixels(const Camera& camera, PixelFormat format = PixelFormat::RGBA);

// The framebuffer holds colours multiplied by their alpha where it was cleared transparent;
// this turns an RGBA image back into straight alpha (as PNG files store it).
void UnpremultiplyAlpha(PixelImage& image);

std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// Writes the PNG; false with the reason in `error` when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string* error = nullptr);

}  // namespace Engine
