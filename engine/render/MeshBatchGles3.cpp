/*
 * Owns the GL texture behind the batch's item table. An upload creates or rebuilds the texture
 * when needed, otherwise sends just the dirty row range, and then clears the dirty state.
 */
#include "engine/render/Gles3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

// A texture name from an earlier device generation is left alone, as it may now belong to another
// object.
MeshBatch::~MeshBatch() {
    if (_texture != 0 && _generation == RenderDevice::CurrentGeneration())
        glDeleteTextures(1, &_texture);
}

void MeshBatch::UploadData() const {
    _lastUploadedRows = 0;
    auto gen = RenderDevice::CurrentGeneration();
    int rows = static_cast<int>(_data.size() / (RowTexels * 4));
    if (_texture == 0 || _generation != gen) {
        glGenTextures(1, &_texture);
        _generation = gen;
        _textureRows = 0;
        _allDirty = true;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_allDirty || rows != _textureRows) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, RowTexels, rows, 0, GL_RGBA, GL_FLOAT, _data.data());
        // Without mipmaps the default minifying filter would leave the texture incomplete, and ES
        // 3.0 does not guarantee linear filtering of 32-bit floats.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        _textureRows = rows;
        _lastUploadedRows = rows;
    } else if (_dirtyBegin < _dirtyEnd) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyBegin, RowTexels, _dirtyEnd - _dirtyBegin, GL_RGBA,
                        GL_FLOAT, _data.data() + static_cast<std::size_t>(_dirtyBegin) * RowTexels * 4);
        _lastUploadedRows = _dirtyEnd - _dirtyBegin;
    }
    _allDirty = false;
    _dirtyBegin = _dirtyEnd = 0;
}

}  // namespace Engine
