/*
 * Keeps the framebuffers behind a render texture. They are made on first use: binding and
 * resolving go through Create, which returns at once when the names belong to the current device
 * and makes new ones otherwise. With multisampling, drawing goes to a renderbuffer that Resolve
 * copies into the texture; without it, drawing goes straight to the texture.
 */
#include "engine/core/Log.h"
#include "engine/render/Gles3.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture2D(width, height, GpuOnly{}), _samples(samples > 1 ? samples : 1) {}

RenderTexture::~RenderTexture() {
    // Another device may use the same numbers for its own objects, so names are deleted only in
    // the generation that made them.
    if (_framebufferGeneration != 0 && _framebufferGeneration == RenderDevice::CurrentGeneration()) {
        if (_framebuffer)
            glDeleteFramebuffers(1, &_framebuffer);
        if (_msaaFramebuffer)
            glDeleteFramebuffers(1, &_msaaFramebuffer);
        if (_msaaColor)
            glDeleteRenderbuffers(1, &_msaaColor);
    }
}

void RenderTexture::Create() const {
    auto gen = RenderDevice::CurrentGeneration();
    if (_framebuffer != 0 && _framebufferGeneration == gen)
        return;
    _framebufferGeneration = gen;
    GLuint texture = GpuHandle();
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTexture {}x{} - framebuffer incomplete", _width, _height);
    }
    // These may still hold names from an earlier device. Zero also tells BindFramebuffer and
    // Resolve that there is no multisampled buffer.
    _msaaFramebuffer = 0;
    _msaaColor = 0;
    if (_samples > 1) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // A request for 8 on a driver that allows 4 gets 4.
        GLsizei samples = _samples < maxSamples ? _samples : maxSamples;
        if (samples > 1) {
            glGenRenderbuffers(1, &_msaaColor);
            glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _width, _height);
            glGenFramebuffers(1, &_msaaFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, _msaaFramebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                Log::Warning("RenderTexture {}x{} - no multisampling", _width, _height);
                // Back to zero, so drawing falls through to the plain framebuffer.
                glDeleteFramebuffers(1, &_msaaFramebuffer);
                glDeleteRenderbuffers(1, &_msaaColor);
                _msaaFramebuffer = 0;
                _msaaColor = 0;
            }
        }
    }
}

void RenderTexture::BindFramebuffer() const {
    Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFramebuffer ? _msaaFramebuffer : _framebuffer);
}

void RenderTexture::Resolve(int x, int y, int width, int height) const {
    Create();
    if (!_msaaFramebuffer)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    // Both rectangles must be equal, because GL ES refuses to resolve samples with an offset or
    // scaling.
    glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // The render texture is no longer bound here; drawing more into it needs BindFramebuffer
    // again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// With multisampling, this holds only what the last Resolve copied.
void RenderTexture::BindResolvedFramebuffer() const {
    Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

}  // namespace Engine
