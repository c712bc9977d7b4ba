#pragma once
// Texture2D: an image on the GPU with a CPU copy of its pixels (RGBA, 8 bits a channel,
// rows bottom-up as GL stores them). Made from PNG bytes or from pixels; the GPU copy is
// updated lazily at the next draw after a change.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TextureFormat : std::uint8_t { RGBA8, R8 };
enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };
enum class WrapMode : std::uint8_t { Clamp, Repeat };

class Texture2D;

// The result of reading an image: the texture, or a message naming the source and fault.
struct TextureLoad {
    std::shared_ptr<Texture2D> texture;
    std::string error;
    explicit operator bool() const { return texture != nullptr; }
};

class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    virtual ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Decodes PNG (engine/render/ImageCodec.h); `sourceName` names the source in errors.
    static TextureLoad FromPng(std::span<const std::uint8_t> bytes, const std::string& sourceName);
    // Pixels in rows top-down (as image files store them), RGBA8.
    static std::shared_ptr<Texture2D> FromPixelsTopDown(int width, int height,
                                                        std::span<const std::uint8_t> rgba);

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    int BytesPerPixel() const { return _format == TextureFormat::RGBA8 ? 4 : 1; }

    // Rows bottom-up.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::vector<std::uint8_t>& MutablePixels() {
        _dirty = true;
        ++_version;
        return _pixels;
    }
    void SetPixels(std::span<const std::uint8_t> bottomUp);
    void SetPixel(int x, int y, Color32 c);
    Color32 GetPixel(int x, int y) const;

    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode f) {
        _filter = f;
        _paramsDirty = true;
    }
    WrapMode Wrap() const { return _wrap; }
    void SetWrap(WrapMode w) {
        _wrap = w;
        _paramsDirty = true;
    }

    // Grows with every change of the pixels; 0 for a texture drawn on the GPU (a render
    // texture), whose changes nobody counts.
    std::uint64_t ContentVersion() const { return _gpuOnly ? 0 : _version; }

    // The GL texture name, uploading pending changes first. Needs a current device.
    std::uint32_t GpuHandle() const;

protected:
    // A texture whose pixels live only on the GPU (render textures).
    struct GpuOnly {};
    Texture2D(int width, int height, GpuOnly);

    int _width;
    int _height;
    TextureFormat _format;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    std::vector<std::uint8_t> _pixels;
    bool _gpuOnly = false;
    std::uint64_t _version = 1;
    mutable bool _dirty = true;
    mutable bool _paramsDirty = true;
    mutable std::uint32_t _handle = 0;
    mutable std::uint64_t _deviceGeneration = 0;
};

}  // namespace Engine
