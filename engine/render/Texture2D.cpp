/*
 * Keeps the CPU copy of an image, rows bottom-up, and reads or writes single pixels and whole
 * buffers in it. Image bytes are decoded, then flipped into a new texture. The setters mark the
 * copy dirty and raise its version, so that the next GPU upload and whoever compares versions both
 * notice the change.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>

namespace Engine {

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1), _format(format) {
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) *
                       static_cast<std::size_t>(BytesPerPixel()),
                   0);
}

// Leaves _pixels empty, which SetPixel and GetPixel test for: a write does nothing and a read
// gives a default colour.
Texture2D::Texture2D(int width, int height, GpuOnly)
    : _width(width > 0 ? width : 1),
      _height(height > 0 ? height : 1),
      _format(TextureFormat::RGBA8),
      _gpuOnly(true) {}

TextureLoad Texture2D::FromPng(std::span<const std::uint8_t> bytes, const std::string& sourceName) {
    DecodedImage decoded = DecodeImage(bytes);
    if (!decoded.error.empty())
        return {nullptr, sourceName + ": " + decoded.error};
    return {FromPixelsTopDown(decoded.width, decoded.height, decoded.rgba), {}};
}

std::shared_ptr<Texture2D> Texture2D::FromPixelsTopDown(int width, int height,
                                                        std::span<const std::uint8_t> rgba) {
    auto texture = std::make_shared<Texture2D>(width, height);
    std::size_t row = static_cast<std::size_t>(texture->_width) * 4;
    // Too few bytes leave the texture zeroed instead of reading past the input; extra bytes are
    // ignored.
    if (rgba.size() < row * static_cast<std::size_t>(texture->_height))
        return texture;
    for (int y = 0; y < texture->_height; ++y) {
        // Flips the rows: with a height of 3, source row 0 lands in row 2.
        std::memcpy(texture->_pixels.data() + static_cast<std::size_t>(texture->_height - 1 - y) * row,
                    rgba.data() + static_cast<std::size_t>(y) * row, row);
    }
    return texture;
}

void Texture2D::SetPixels(std::span<const std::uint8_t> bottomUp) {
    assert(bottomUp.size() == _pixels.size() && "Texture2D::SetPixels: size differs from the texture's");
    // Where assertions are compiled out, a wrong size copies only the common prefix and the
    // remaining pixels keep their values.
    std::copy_n(bottomUp.begin(), std::min(bottomUp.size(), _pixels.size()), _pixels.begin());
    _dirty = true;
    ++_version;
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty())
        return;
    // At width 4 in RGBA8, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) *
        static_cast<std::size_t>(BytesPerPixel());
    if (_format == TextureFormat::R8) {
        _pixels[i] = c.r;
    } else {
        _pixels[i] = c.r;
        _pixels[i + 1] = c.g;
        _pixels[i + 2] = c.b;
        _pixels[i + 3] = c.a;
    }
    _dirty = true;
    ++_version;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty())
        return {};
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) *
        static_cast<std::size_t>(BytesPerPixel());
    // The one stored channel comes back as opaque grey, since SetPixel kept only red.
    if (_format == TextureFormat::R8)
        return {_pixels[i], _pixels[i], _pixels[i], 255};
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

}  // namespace Engine
