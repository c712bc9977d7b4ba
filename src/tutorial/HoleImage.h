#pragma once
// HoleImage: a dark layer over its whole rectangle with a round, soft-edged hole. Its
// material holds where: "_CircleCenter" (x, y in 0 … 1 of the rectangle) and "_Ratio" (the
// rectangle's height over its width, which keeps the hole round); the hole's radius is
// `radius` × the rectangle's width. The layer takes no touches: what lies under the hole is
// meant to be touched.

#include <memory>

#include "engine/ui/Graphic.h"

namespace Engine {
class Texture2D;
}

namespace Vellumink::Tutorial {

class HoleImage : public Engine::Graphic {
public:
    static constexpr float DefaultRadius = 0.11f;
    float radius = DefaultRadius;

    // The material the steps write the hole's place to (there from the start, also while the
    // layer's object is inactive).
    std::shared_ptr<Engine::Material> holeMaterial;

    HoleImage();

    // The hole's centre and radii in screen pixels for a rectangle.
    struct Hole {
        Engine::Vec2 centre;
        Engine::Vec2 radii;
    };
    Hole HoleIn(const Engine::Rect& screenRect) const;

    void Awake() override;
    bool Raycast(Engine::Vec2) const override { return false; }
    void Populate(Engine::UiPainter& painter, float groupAlpha) override;

private:
    static std::shared_ptr<Engine::Texture2D> SoftHoleTexture();
};

}  // namespace Vellumink::Tutorial
