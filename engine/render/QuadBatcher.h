#pragma once
// QuadBatcher: collects world-space quads of one material kind (text glyphs, particles)
// from consecutive renderers and draws them in one call when the context flushes.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderContext.h"

namespace Engine {

class Material;
class Mesh;

class QuadBatcher : public RenderContext::Batcher {
public:
    explicit QuadBatcher(std::shared_ptr<Material> material);
    ~QuadBatcher() override;

    // Corners bottom-left, bottom-right, top-right, top-left (world units); uv v up.
    void Add(RenderContext& context, const Vec3 corners[4], const Rect& uv, Color32 color);
    void Flush(RenderContext& context) override;
    Material& GetMaterial() { return *_material; }

private:
    std::shared_ptr<Material> _material;
    std::unique_ptr<Mesh> _mesh;
    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<Color32> _colors;
    std::vector<std::uint32_t> _indices;
};

}  // namespace Engine
