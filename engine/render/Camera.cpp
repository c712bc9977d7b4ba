/*
 * Computes an orthographic camera's rectangles and matrices and converts points between world,
 * viewport and screen space. Screen conversions go through viewport space using PixelRect, and
 * viewport conversions go through the view and projection matrices. Everything is worked out
 * afresh from the public fields and the transform, so changes take effect on the next call.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/LayerCache.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Engine {

LayerCache& Camera::Cache() {
    if (!_cache)
        _cache = std::make_shared<LayerCache>();
    return *_cache;
}

Vec2 Camera::TargetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// For example, rect {0.5, 0, 0.5, 1} on a 1280 by 720 target gives {640, 0, 640, 720}.
Rect Camera::PixelRect() const {
    Vec2 s = TargetSize();
    return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

float Camera::Aspect() const {
    if (aspect > 0)
        return aspect;
    Rect r = PixelRect();
    // An empty rectangle gives 1 to avoid dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// orthographicSize is half the height: size 5 with aspect 2 gives a rectangle 20 wide and 10 high.
Rect Camera::WorldRect() const {
    Vec3 p = GetTransform().Position();
    float h = orthographicSize, w = orthographicSize * Aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    Vec3 p = t.Position();
    Mat4 view = glm::rotate(Mat4(1.0f), glm::radians(-t.Rotation()), Vec3{0, 0, 1});
    // glm multiplies on the right, so a point is first moved by -p and then rotated.
    return glm::translate(view, -p);
}

Mat4 Camera::ProjectionMatrix() const {
    float h = orthographicSize, w = orthographicSize * Aspect();
    // View z runs forward (+z); map [near, far] onto clip depth -1..1.
    Mat4 m(1.0f);
    m[0][0] = 1.0f / w;
    m[1][1] = 1.0f / h;
    float range = farClipPlane - nearClipPlane;
    m[2][2] = 2.0f / range;
    // With near 0.3 and far 1000, z = 0.3 gives (0.6 - 1000.3) / 999.7 = -1, and z = 1000 gives 1.
    m[3][2] = -(farClipPlane + nearClipPlane) / range;
    return m;
}

// No divide by w is needed, since an orthographic projection leaves it at 1. The z returned is
// world distance, not clip depth.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(world, 1);
    float distance = world.z - GetTransform().Position().z;
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec4 clip{viewport.x * 2 - 1, viewport.y * 2 - 1, 0, 1};
    Vec4 view = glm::inverse(ProjectionMatrix()) * clip;
    Vec4 world = glm::inverse(ViewMatrix()) * Vec4{view.x, view.y, 0, 1};
    // The matrices supply only x and y; depth is the camera's z plus the given distance.
    return {world.x, world.y, GetTransform().Position().z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect r = PixelRect();
    // A rectangle without width or height maps to viewport 0 instead of dividing by zero.
    Vec3 v{r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
           screen.z};
    return ViewportToWorldPoint(v);
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this, GetSceneObject().GetWorld());
}

}  // namespace Engine
