/*
 * Holds the GL side of a texture. GpuHandle creates the GL name when needed, uploads changed
 * pixels and sampler settings, and leaves the texture bound. A name counts as valid just for the
 * device generation that made it.
 */
#include "engine/render/Gles3.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"

namespace Engine {

Texture2D::~Texture2D() {
    // A name from an earlier device must not be deleted, as the current one may have given the
    // same number to another texture.
    if (_handle != 0 && _deviceGeneration == RenderDevice::CurrentGeneration())
        glDeleteTextures(1, &_handle);
}

std::uint32_t Texture2D::GpuHandle() const {
    auto gen = RenderDevice::CurrentGeneration();
    bool fresh = false;
    if (_handle == 0 || _deviceGeneration != gen) {
        glGenTextures(1, &_handle);
        _deviceGeneration = gen;
        // A new name has neither image nor settings, so both are sent again; this is how a texture
        // comes back after a device change.
        _dirty = true;
        _paramsDirty = true;
        fresh = true;
    }
    glBindTexture(GL_TEXTURE_2D, _handle);
    GLenum internal = _format == TextureFormat::RGBA8 ? GL_RGBA8 : GL_R8;
    GLenum format = _format == TextureFormat::RGBA8 ? GL_RGBA : GL_RED;
    if (_dirty) {
        // Rows are tightly packed; GL's default alignment of 4 would misread an R8 texture 3
        // pixels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (fresh || _gpuOnly) {
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), _width, _height, 0, format,
                         GL_UNSIGNED_BYTE, _gpuOnly ? nullptr : _pixels.data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, format, GL_UNSIGNED_BYTE,
                            _pixels.data());
        }
        if (_filter == FilterMode::Trilinear && !_gpuOnly)
            glGenerateMipmap(GL_TEXTURE_2D);
        _dirty = false;
    }
    if (_paramsDirty) {
        GLint mag = _filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint min = _filter == FilterMode::Trilinear && !_gpuOnly ? GL_LINEAR_MIPMAP_LINEAR : mag;
        GLint wrap = _wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        _paramsDirty = false;
    }
    return _handle;
}

}  // namespace Engine
