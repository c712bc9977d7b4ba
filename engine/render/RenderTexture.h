#pragma once
// RenderTexture: a texture a camera draws into (RGBA8, with a framebuffer). It can be used
// as a material's texture; its pixels are read back with ReadPixels (Readback.h).

#include "engine/render/Texture2D.h"

namespace Engine {

class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    // Binds the framebuffer for drawing. Needs a current device.
    void BindFramebuffer() const;

private:
    mutable std::uint32_t _framebuffer = 0;
    mutable std::uint64_t _framebufferGeneration = 0;
};

}  // namespace Engine
