/*
 * Mirrors the CPU arrays into one GL buffer per attribute and ties them together in a vertex
 * array. Bind first creates the objects if the device generation has changed, then uploads the
 * dirty data and finally sets the attribute pointers. The CPU arrays stay in memory, so a new
 * generation can be filled from them in full.
 */
#include "engine/render/Gles3.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

Mesh::~Mesh() {
    if (_vao != 0 && _generation == RenderDevice::CurrentGeneration()) {
        glDeleteVertexArrays(1, &_vao);
        glDeleteBuffers(AttributeCount, _buffers);
    }
}

void Mesh::Bind() const {
    auto gen = RenderDevice::CurrentGeneration();
    if (_vao == 0 || _generation != gen) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(AttributeCount, _buffers);
        _generation = gen;
        // The new buffers have no storage, so capacities return to zero and all data is marked for
        // upload.
        for (auto& c : _capacity)
            c = 0;
        for (auto& d : _dirty)
            d.Whole();
    }
    // Must come before the uploads: the element buffer binding and the attribute setup belong to
    // whichever vertex array is bound.
    glBindVertexArray(_vao);
    auto* device = RenderDevice::Current();

    auto upload = [&](Attribute a, GLenum target, const void* data, std::size_t count, std::size_t stride) {
        Range& d = _dirty[a];
        if (!d.Pending())
            return;
        glBindBuffer(target, _buffers[a]);
        std::size_t bytes = count * stride;
        // Capacity is in bytes. A whole change or a larger array gets new storage, while spans
        // write into existing storage: colours 10 to 20 at 4 bytes each send 40 bytes from offset
        // 40.
        if (d.whole || bytes > _capacity[a]) {
            glBufferData(target, static_cast<GLsizeiptr>(bytes), bytes ? data : nullptr, GL_DYNAMIC_DRAW);
            _capacity[a] = bytes;
            if (device)
                device->FrameStats().bytesUploaded += bytes;
            if (device)
                ++device->FrameStats().bufferUploads;
        } else {
            for (const auto& span : d.spans) {
                // The array may have been shortened since the span was recorded, so the end is
                // clamped to the current count.
                std::size_t end = span.end < count ? span.end : count;
                if (span.begin >= end)
                    continue;
                glBufferSubData(target, static_cast<GLintptr>(span.begin * stride),
                                static_cast<GLsizeiptr>((end - span.begin) * stride),
                                static_cast<const char*>(data) + span.begin * stride);
                if (device) {
                    device->FrameStats().bytesUploaded += (end - span.begin) * stride;
                    ++device->FrameStats().bufferUploads;
                }
            }
        }
        d.Reset();
    };

    auto attribute = [&](Attribute a, GLint size, GLenum type, GLboolean normalised, std::size_t stride,
                         bool present, const float* constant) {
        if (present) {
            // glVertexAttribPointer captures the buffer bound at the time of the call, so this
            // bind must come first. The enum value doubles as the shader location.
            glBindBuffer(GL_ARRAY_BUFFER, _buffers[a]);
            glEnableVertexAttribArray(static_cast<GLuint>(a));
            glVertexAttribPointer(static_cast<GLuint>(a), size, type, normalised,
                                  static_cast<GLsizei>(stride), nullptr);
        } else {
            glDisableVertexAttribArray(static_cast<GLuint>(a));
            // The constant is context state, not part of the vertex array, so it is set again on
            // each Bind.
            glVertexAttrib4fv(static_cast<GLuint>(a), constant);
        }
    };

    upload(Position, GL_ARRAY_BUFFER, _positions.data(), _positions.size(), sizeof(Vec3));
    upload(Uv, GL_ARRAY_BUFFER, _uvs.data(), _uvs.size(), sizeof(Vec2));
    upload(Colour, GL_ARRAY_BUFFER, _colors.data(), _colors.size(), sizeof(Color32));
    upload(Item, GL_ARRAY_BUFFER, _items.data(), _items.size(), sizeof(float));
    upload(Index, GL_ELEMENT_ARRAY_BUFFER, _indices.data(), _indices.size(), sizeof(std::uint32_t));
    {
        static const float zero[4] = {0, 0, 0, 0};
        static const float white[4] = {1, 1, 1, 1};
        // An array is used only if it has one entry per position, since a shorter one would be
        // read past its end. With 4 positions and 3 colours, all vertices are drawn white.
        std::size_t n = _positions.size();
        attribute(Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), n > 0, zero);
        attribute(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), _uvs.size() == n && n > 0, zero);
        attribute(Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Color32), _colors.size() == n && n > 0, white);
        attribute(Item, 1, GL_FLOAT, GL_FALSE, sizeof(float), _items.size() == n && n > 0, zero);
    }
    // The upload skips its bind when the indices are unchanged, so this leaves the element buffer
    // attached either way.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[Index]);
}

}  // namespace Engine
