#pragma once
// Renderer: the base of every component a camera draws (MeshRenderer, SpriteRenderer,
// TextLabel, ParticleSystem, MeshBatch, PictureRenderer). Within a camera, renderers are
// drawn far to near (by their object's world z, larger z first, as the camera looks along
// +z), then by sortingOrder (lower first), then in creation order; a camera draws only the
// renderers whose object's layer is in its culling mask.

#include "engine/core/Component.h"

namespace Engine {

class RenderContext;

class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual void Render(RenderContext& context) = 0;
    virtual float SortDepth() const;
};

}  // namespace Engine
