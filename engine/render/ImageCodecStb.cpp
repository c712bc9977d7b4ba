// The one translation unit that holds stb_image and stb_image_write, with static linkage.
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// Only the format the app ships and downloads: every other decoder is more code that outside
// bytes could reach (the packaged stb_image's JPEG decoder writes past a table on a damaged
// Huffman table).
#define STBI_ONLY_PNG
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

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/render/ImageCodec.h"

namespace Engine {

namespace {

// stb_image reserves memory for a PNG chunk by the length the chunk declares, before it reads
// it: a few bytes declaring 2 GiB would reserve 2 GiB. A PNG whose chunks do not all fit in
// the bytes, or whose first data chunk is empty, is refused first.
bool PngChunksFit(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof(Signature) ||
        !std::equal(std::begin(Signature), std::end(Signature), bytes.begin()))
        return true;  // not a PNG
    std::size_t pos = sizeof(Signature);
    bool data = false;  // a data chunk came
    while (pos < bytes.size()) {
        if (bytes.size() - pos < 12)
            return false;
        const std::uint8_t* c = bytes.data() + pos;
        std::size_t length =
            (std::size_t(c[0]) << 24) | (std::size_t(c[1]) << 16) | (std::size_t(c[2]) << 8) | c[3];
        if (length > bytes.size() - pos - 12)  // length, type, data and checksum
            return false;
        if (std::equal(c + 4, c + 8, "IEND"))
            return true;
        // stb_image would copy an empty first data chunk to a null pointer.
        if (std::equal(c + 4, c + 8, "IDAT")) {
            if (length == 0 && !data)
                return false;
            data = true;
        }
        pos += 12 + length;
    }
    return false;  // no end chunk
}

}  // namespace

DecodedImage DecodeImage(std::span<const std::uint8_t> bytes) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "empty image";
        return out;
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        out.error = "image too large";
        return out;
    }
    if (!PngChunksFit(bytes)) {
        out.error =
            "cannot decode image (a PNG chunk runs past the end of the file, or the first data chunk is "
            "empty)";
        return out;
    }
    int w = 0, h = 0, channels = 0;
    // The header first: a few bytes may declare a picture that needs gigabytes.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) &&
        (w > MaxImageSide || h > MaxImageSide)) {
        out.error = "image too large (" + std::to_string(w) + "x" + std::to_string(h) + ", at most " +
                    std::to_string(MaxImageSide) + " on a side)";
        return out;
    }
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
