#pragma once
// RenderTexture: a texture a camera draws into (RGBA8, with a framebuffer). It can be used
// as a material's texture; its pixels are read back with ReadPixels (Readback.h).

#include "engine/render/Texture2D.h"

namespace Engine {

class RenderTexture : public Texture2D {
public:
    // samples > 1: drawing goes to a multisampled buffer, resolved into the texture after
    // each camera pass (smooth edges in previews and exported images).
    RenderTexture(int width, int height, int samples = 1);
    ~RenderTexture() override;

    int Samples() const { return _samples; }
    // Binds the framebuffer to draw into. Needs a current device.
    void BindFramebuffer() const;
    // Copies the multisampled drawing into the texture (nothing to do without samples).
    void Resolve() const { Resolve(0, 0, _width, _height); }
    // Copies only this rectangle of pixels.
    void Resolve(int x, int y, int width, int height) const;
    // Binds the framebuffer that holds the texture, for reading pixels.
    void BindResolvedFramebuffer() const;

private:
    void Create() const;

    int _samples;
    mutable std::uint32_t _framebuffer = 0;
    mutable std::uint32_t _msaaFramebuffer = 0;
    mutable std::uint32_t _msaaColor = 0;
    mutable std::uint64_t _framebufferGeneration = 0;
};

}  // namespace Engine
