/*
 * Draws one mesh at its object's transform, and draws nothing while the mesh or the material is
 * unset.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"

namespace Engine {

void MeshRenderer::Render(RenderContext& context) {
    if (!mesh || !material)
        return;
    context.DrawMesh(*mesh, *material, GetTransform().LocalToWorld());
}

}  // namespace Engine
