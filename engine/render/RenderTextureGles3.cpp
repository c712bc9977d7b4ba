#include "engine/core/Log.h"
#include "engine/render/Gles3.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture2D(width, height, GpuOnly{}) {}

RenderTexture::~RenderTexture() {
    if (_framebuffer != 0 && _framebufferGeneration == RenderDevice::CurrentGeneration()) {
        glDeleteFramebuffers(1, &_framebuffer);
    }
}

void RenderTexture::BindFramebuffer() const {
    auto gen = RenderDevice::CurrentGeneration();
    if (_framebuffer == 0 || _framebufferGeneration != gen) {
        GLuint texture = GpuHandle();
        glGenFramebuffers(1, &_framebuffer);
        _framebufferGeneration = gen;
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("RenderTexture {}x{} - framebuffer incomplete", _width, _height);
        }
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

}  // namespace Engine
