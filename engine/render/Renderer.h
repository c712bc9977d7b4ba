#pragma once
// Renderer: the base of every component a camera draws (MeshRenderer, SpriteRenderer,
// TextLabel, ParticleSystem, MeshBatch, PictureRenderer). Within a camera, renderers are
// drawn far to near (by their object's world z, larger z first, as the camera looks along
// +z), then by sortingOrder (lower first), then in creation order; a camera draws only the
// renderers whose object's layer is in its culling mask.

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class RenderContext;

class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual void Render(RenderContext& context) = 0;
    virtual float SortDepth() const;
    // A number that changes whenever what Render draws changes (the transform aside), so a
    // camera may keep it drawn in a texture (Camera::cachedLayers); 0 (the default): the
    // renderer cannot tell and is drawn every frame.
    virtual std::uint64_t DrawnVersion() { return 0; }
    // What changed since `version` (a value DrawnVersion gave), in the object's local units;
    // null when the renderer cannot tell.
    virtual std::optional<Rect> DrawnChangeSince(std::uint64_t version) const;

protected:
    // One nonzero version from the parts of what a renderer draws.
    static std::uint64_t MixVersions(std::initializer_list<std::uint64_t> parts);
    static std::uint64_t VersionOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
    static std::uint64_t VersionOf(float f);
};

}  // namespace Engine
