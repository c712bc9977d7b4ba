#include "engine/render/Readback.h"

#include <stb_image_write.h>

#include <fstream>

namespace Engine {

Color32 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty())
        return {0, 0, 0, 0};
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
        static_cast<std::size_t>(channels);
    return {pixels[i], pixels[i + 1], pixels[i + 2], channels == 4 ? pixels[i + 3] : std::uint8_t{255}};
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    if (image.Empty())
        return out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            auto* p = static_cast<std::uint8_t*>(data);
            bytes->insert(bytes->end(), p, p + size);
        },
        &out, image.width, image.height, image.channels, image.pixels.data(), image.width * image.channels);
    return out;
}

bool WritePng(const std::filesystem::path& path, const Image& image, std::string* error) {
    auto bytes = EncodePng(image);
    if (bytes.empty()) {
        if (error)
            *error = path.string() + ": nothing to write (empty image)";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        if (error)
            *error = path.string() + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace Engine
