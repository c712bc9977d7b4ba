/*
 * Gathers quads into arrays that Flush passes to one mesh and draws with one call. Add names this
 * batcher to the context, which decides when to flush.
 */
#include "engine/render/QuadBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

QuadBatcher::QuadBatcher(std::shared_ptr<Material> material)
    : _material(std::move(material)), _mesh(std::make_unique<Mesh>()) {}

QuadBatcher::~QuadBatcher() = default;

void QuadBatcher::Add(RenderContext& context, const Vec3 corners[4], const Rect& uv, Color32 color) {
    context.UseBatcher(*this);
    auto base = static_cast<std::uint32_t>(_positions.size());
    for (int i = 0; i < 4; ++i)
        _positions.push_back(corners[i]);
    _uvs.push_back({uv.x, uv.y});
    _uvs.push_back({uv.x + uv.width, uv.y});
    _uvs.push_back({uv.x + uv.width, uv.y + uv.height});
    _uvs.push_back({uv.x, uv.y + uv.height});
    for (int i = 0; i < 4; ++i)
        _colors.push_back(color);
    // Two triangles share a diagonal; for the second quad, base 4 gives 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        _indices.push_back(base + i);
}

void QuadBatcher::Flush(RenderContext& context) {
    if (_positions.empty())
        return;
    _mesh->SetPositions(std::move(_positions));
    _mesh->SetUVs(std::move(_uvs));
    _mesh->SetColors(std::move(_colors));
    _mesh->SetIndices(std::move(_indices));
    // A moved-from vector has unspecified contents, so clearing is what makes the next batch start
    // at base 0.
    _positions.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    // Corners are already in world space, hence the identity matrix.
    context.DrawMesh(*_mesh, *_material, Mat4(1.0f));
}

}  // namespace Engine
