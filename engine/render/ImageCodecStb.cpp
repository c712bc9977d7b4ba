// The one translation unit that holds stb_image and stb_image_write, with static linkage.
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <limits>

#include "engine/render/ImageCodec.h"

namespace Engine {

// A failure comes back as a filled error with zero sizes and no pixels, so callers check error
// before using rgba.
DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "empty image";
        return out;
    }
    // stb takes the length as an int, so the cast below could not represent a longer span.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        out.error = "image too large";
        return out;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand grey or RGB sources to four bytes per pixel; channels receives
    // the source's own count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        out.error = std::string("cannot decode image (") + stbi_failure_reason() + ")";
        return out;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return out;
}

std::vector<std::uint8_t> EncodePngBytes(const std::uint8_t* pixels, int width, int height, int channels) {
    std::vector<std::uint8_t> out;
    if (!pixels || width <= 0 || height <= 0)
        return out;
    // stb runs the lambda before it returns, so the local vector can serve as the context. The
    // last argument is the row stride, which requires tightly packed rows: 100 RGB pixels take 300
    // bytes. If encoding fails, the lambda is not called and the result stays empty.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            auto* p = static_cast<std::uint8_t*>(data);
            bytes->insert(bytes->end(), p, p + size);
        },
        &out, width, height, channels, pixels, width * channels);
    return out;
}

}  // namespace Engine
