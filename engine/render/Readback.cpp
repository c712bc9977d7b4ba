/*
 * Does the image work that needs no graphics device: pixel lookup, alpha conversion and PNG
 * output. WritePng encodes the whole image in memory first, so an empty result leaves any file on
 * disk untouched.
 */
#include "engine/render/Readback.h"

#include <fstream>

#include "engine/render/ImageCodec.h"

namespace Engine {

Color32 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty())
        return {0, 0, 0, 0};
    // In a 10-wide RGB image, (2, 1) starts at byte (10 + 2) * 3 = 36.
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
        static_cast<std::size_t>(channels);
    return {pixels[i], pixels[i + 1], pixels[i + 2], channels == 4 ? pixels[i + 3] : std::uint8_t{255}};
}

void UnpremultiplyAlpha(PixelImage& image) {
    if (image.channels != 4)
        return;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        unsigned a = image.pixels[i + 3];
        // Zero alpha cannot be divided by, and full alpha changes nothing.
        if (a == 0 || a == 255)
            continue;
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding a / 2 rounds to nearest: 64 at alpha 128 becomes 128. A colour above its
            // alpha would exceed 255, so it is capped.
            unsigned v = (image.pixels[i + c] * 255u + a / 2) / a;
            image.pixels[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    if (image.Empty())
        return {};
    return EncodePngBytes(image.pixels.data(), image.width, image.height, image.channels);
}

bool WritePng(const std::filesystem::path& path, const PixelImage& image, std::string* error) {
    auto bytes = EncodePng(image);
    if (bytes.empty()) {
        if (error)
            *error = path.string() + ": nothing to write (empty image)";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write error shows in the test below.
    out.close();
    if (!out) {
        if (error)
            *error = path.string() + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace Engine
