#pragma once
// SpriteRenderer: a textured quad of `size` world units centred on its object (pivot 0.5,
// 0.5), tinted by `color` (whose alpha is the sprite's alpha). Without a sprite it draws the
// plain colour. The material is shared by every sprite unless one is set.

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Material;
class Mesh;
class Texture2D;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    std::shared_ptr<Texture2D> sprite;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();
    // Null: the engine's sprite material.
    std::shared_ptr<Material> material;

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    void Render(RenderContext& context) override;
    std::uint64_t DrawnVersion() override;

private:
    std::unique_ptr<Mesh> _quad;
    std::unique_ptr<Material> _own;
};

}  // namespace Engine
