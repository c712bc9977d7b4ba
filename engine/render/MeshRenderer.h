#pragma once
// MeshRenderer: draws a mesh with a material at its object's transform.

#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

class Material;
class Mesh;

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;

    void Render(RenderContext& context) override;
    std::uint64_t DrawnVersion() override;
};

}  // namespace Engine
