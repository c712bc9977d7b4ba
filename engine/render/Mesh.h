#pragma once
// Mesh: triangles with positions, UVs, colours and an optional per-vertex item index (for
// MeshBatch). The GPU copy keeps one buffer per attribute, so changing the colours of a
// range of vertices re-uploads only that range of the colour buffer.
//
// Attribute locations in every shader: 0 position (vec3), 1 uv (vec2), 2 colour (vec4,
// normalised bytes), 3 item index (float).

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void SetPositions(std::vector<Vec3> positions);
    void SetUVs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color32> colors);
    void SetItemIndices(std::vector<float> items);
    void SetIndices(std::vector<std::uint32_t> indices);
    // Changes colours [first, first + colors.size()); only that range is uploaded.
    void SetColors(std::size_t first, std::span<const Color32> colors);
    void SetColorRange(std::size_t first, std::size_t count, Color32 color);
    void Clear();

    const std::vector<Vec3>& Positions() const { return _positions; }
    const std::vector<Vec2>& UVs() const { return _uvs; }
    const std::vector<Color32>& Colors() const { return _colors; }
    const std::vector<float>& ItemIndices() const { return _items; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::size_t VertexCount() const { return _positions.size(); }
    Rect Bounds() const;
    // Grows on every change of the data.
    std::uint64_t Version() const { return _version; }

    // Uploads what changed and binds the vertex array. Needs a current device.
    void Bind() const;

private:
    enum Attribute { Position, Uv, Colour, Item, Index, AttributeCount };
    std::uint64_t _version = 0;
    // What changed since the last upload: everything, or a few separate spans of elements
    // (so two far-apart layers changed in one frame upload two small pieces, not all between).
    struct Range {
        static constexpr std::size_t MaxSpans = 32;
        struct Span {
            std::size_t begin, end;
        };
        std::vector<Span> spans;
        bool whole = true;
        void Whole() { whole = true; }
        void Add(std::size_t b, std::size_t e);
        void Reset() {
            spans.clear();
            whole = false;
        }
        bool Pending() const { return whole || !spans.empty(); }
    };

    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<Color32> _colors;
    std::vector<float> _items;
    std::vector<std::uint32_t> _indices;
    mutable Range _dirty[AttributeCount];
    mutable std::uint32_t _vao = 0;
    mutable std::uint32_t _buffers[AttributeCount] = {};
    mutable std::size_t _capacity[AttributeCount] = {};
    mutable std::uint64_t _generation = 0;
};

}  // namespace Engine
