/*
 * Render draws nothing unless both mesh and material are set, while DrawnVersion gives a number
 * even when one is missing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"

namespace Engine {

std::uint64_t MeshRenderer::DrawnVersion() {
    std::uint64_t m = material ? material->ContentVersion() : 1;
    // Zero is handed on as it is, not mixed into another number.
    if (m == 0)
        return 0;
    return MixVersions({VersionOf(mesh.get()), mesh ? mesh->Version() : 0, VersionOf(material.get()), m});
}

void MeshRenderer::Render(RenderContext& context) {
    if (!mesh || !material)
        return;
    context.DrawMesh(*mesh, *material, GetTransform().LocalToWorld());
}

}  // namespace Engine
