/*
 * Copies framebuffer pixels into images through OpenGL ES. The public functions choose and bind a
 * framebuffer and a rectangle, then ReadBound does the shared reading, row flip and channel
 * conversion. They need a current device and return an empty image without one.
 */
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/Gles3.h"
#include "engine/render/Readback.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {

// Reads a rectangle of the bound framebuffer and flips it to rows top-down.
PixelImage ReadBound(int x, int y, int w, int h, PixelFormat format) {
    PixelImage image;
    if (w <= 0 || h <= 0)
        return image;
    // Read as RGBA for both formats, a combination GL ES accepts for ordinary colour buffers;
    // alpha is dropped afterwards for RGB.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Tightly packed rows match the w * h * 4 buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.width = w;
    image.height = h;
    image.channels = format == PixelFormat::RGBA ? 4 : 3;
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                        static_cast<std::size_t>(image.channels));
    for (int row = 0; row < h; ++row) {
        // GL's first row is the bottom one: with h = 3, output row 0 comes from source row 2.
        const std::uint8_t* src =
            rgba.data() + static_cast<std::size_t>(h - 1 - row) * static_cast<std::size_t>(w) * 4;
        std::uint8_t* dst = image.pixels.data() + static_cast<std::size_t>(row) *
                                                      static_cast<std::size_t>(w) *
                                                      static_cast<std::size_t>(image.channels);
        if (image.channels == 4) {
            std::memcpy(dst, src, static_cast<std::size_t>(w) * 4);
        } else {
            for (int i = 0; i < w; ++i) {
                dst[i * 3] = src[i * 4];
                dst[i * 3 + 1] = src[i * 4 + 1];
                dst[i * 3 + 2] = src[i * 4 + 2];
            }
        }
    }
    return image;
}

}  // namespace

PixelImage ReadPixels(const RenderTexture& texture, PixelFormat format) {
    if (!RenderDevice::Current())
        return {};
    texture.BindResolvedFramebuffer();
    PixelImage image = ReadBound(0, 0, texture.Width(), texture.Height(), format);
    // Back to the default framebuffer, so later GL calls do not land in the texture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

PixelImage ReadScreenPixels(PixelFormat format) {
    auto* device = RenderDevice::Current();
    if (!device)
        return {};
    // Framebuffer 0 is the surface itself; an earlier pass may have left another one bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadBound(0, 0, device->Width(), device->Height(), format);
}

PixelImage ReadCameraPixels(const Camera& camera, PixelFormat format) {
    // ReadPixels makes its own device check and binding.
    if (camera.targetTexture)
        return ReadPixels(*camera.targetTexture, format);
    if (!RenderDevice::Current())
        return {};
    Rect r = camera.PixelRect();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Adding 0.5 before the cast rounds to the nearest pixel, so 99.6 becomes 100 instead of 99.
    return ReadBound(static_cast<int>(r.x + 0.5f), static_cast<int>(r.y + 0.5f),
                     static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f), format);
}

}  // namespace Engine
