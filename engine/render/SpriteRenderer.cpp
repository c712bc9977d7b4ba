/*
 * Draws a sprite as a unit quad stretched to its size. Render writes colour and texture into a
 * private material and places the quad by the object's transform, while DrawnVersion condenses the
 * same inputs, the transform aside, into one number for layer caching.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() : _quad(std::make_unique<Mesh>()) {
    _quad->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    _quad->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    _quad->SetIndices({0, 1, 2, 0, 2, 3});
}

SpriteRenderer::~SpriteRenderer() = default;

std::uint64_t SpriteRenderer::DrawnVersion() {
    // A missing material or sprite counts as 1, because a 0 here makes the whole sprite
    // uncacheable.
    std::uint64_t m = material ? material->ContentVersion() : 1;
    std::uint64_t t = sprite ? sprite->ContentVersion() : 1;
    if (m == 0 || t == 0)
        return 0;
    return MixVersions({VersionOf(sprite.get()), t, VersionOf(size.x), VersionOf(size.y), VersionOf(pivot.x),
                        VersionOf(pivot.y), VersionOf(color.r), VersionOf(color.g), VersionOf(color.b),
                        VersionOf(color.a), VersionOf(material.get()), m});
}

void SpriteRenderer::Render(RenderContext& context) {
    if (size.x == 0 || size.y == 0 || color.a <= 0)
        return;
    const Material* base = material.get();
    if (!base) {
        if (!_own || !_own->GetShader())
            _own = std::make_unique<Material>(Shader::Find("unlit"));
        base = _own.get();
    }
    // The per-sprite values go into a private copy so a shared material stays untouched.
    if (!_own || _own.get() != base) {
        // A shared material is copied anew on each call, so later edits to it show up.
        _own = std::make_unique<Material>(*base);
    }
    _own->SetColor("_Color", color);
    _own->SetTexture("_MainTex", sprite);
    Mat4 model = GetTransform().LocalToWorld();
    // The quad is scaled first, then shifted by the pivot, then taken to the world. With width 4
    // and pivot 0.5, x runs from -2 to 2.
    model = glm::translate(model, Vec3{-pivot.x * size.x, -pivot.y * size.y, 0});
    model = glm::scale(model, Vec3{size.x, size.y, 1});
    context.DrawMesh(*_quad, *_own, model);
}

}  // namespace Engine
