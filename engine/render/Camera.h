#pragma once
// Camera: an orthographic camera component. It looks along +z from its Transform's position
// (x right, y up), shows `orthographicSize` world units from its centre to the top edge,
// and draws into its viewport rectangle (normalised 0..1 of the screen or of its target
// texture) in depth order with the other cameras. Screen points are pixels of that screen
// or target, origin bottom-left, y up; their z is the distance in front of the camera.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class LayerCache;
class RenderTexture;

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
public:
    float orthographicSize = 5;
    // Width / height; 0 = from the pixel rectangle.
    float aspect = 0;
    Rect rect{0, 0, 1, 1};
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t cullingMask = 0xffffffffu;
    float depth = 0;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    std::shared_ptr<RenderTexture> targetTexture;
    // Renderers on these layers that can say when they change (Renderer::DrawnVersion) are
    // kept drawn in a texture, moved with the view while it moves (LayerCache.h); 0: none.
    std::uint32_t cachedLayers = 0;

    bool Orthographic() const { return true; }
    float Aspect() const;
    // Size in pixels of what this camera draws into (its target or the screen).
    Vec2 TargetSize() const;
    Rect PixelRect() const;
    // World rectangle visible at the camera's position.
    Rect WorldRect() const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // Draws this camera now (into its target, or the screen), outside the frame's pass; for
    // previews and share images. Needs a current device.
    void Render();

    // The texture of cachedLayers; made by the render pipeline.
    LayerCache& Cache();

private:
    std::shared_ptr<LayerCache> _cache;
};

}  // namespace Engine
