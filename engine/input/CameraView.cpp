/*
 * Forwards a camera view to a real Camera through a Ref that is looked up again in each call, so a
 * camera destroyed in between is noticed. With none, setters do nothing and getters fall back to
 * fixed values.
 */
#include "engine/input/CameraView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {

CameraView::CameraView(Camera& camera) : _camera(&camera) {}

void CameraView::Reset(Camera* camera) {
    _camera = camera;
}

Camera* CameraView::Get() const {
    return _camera.Get();
}

Vec3 CameraView::Position() const {
    Camera* c = _camera.Get();
    return c ? c->GetTransform().Position() : Vec3{0, 0, 0};
}

void CameraView::SetPosition(Vec3 p) {
    if (Camera* c = _camera.Get())
        c->GetTransform().SetPosition(p);
}

float CameraView::OrthographicSize() const {
    Camera* c = _camera.Get();
    return c ? c->orthographicSize : 1.0f;
}

void CameraView::SetOrthographicSize(float size) {
    if (Camera* c = _camera.Get())
        c->orthographicSize = size;
}

float CameraView::Aspect() const {
    Camera* c = _camera.Get();
    return c ? c->Aspect() : 1.0f;
}

Vec3 CameraView::ScreenToWorld(Vec2 screen) const {
    Camera* c = _camera.Get();
    if (!c)
        return {screen, 0};
    Vec3 w = c->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Only x and y come from the conversion; z is replaced by the camera's own, so the result can
    // serve as a position for it without changing its depth.
    return {w.x, w.y, Position().z};
}

Vec2 CameraView::WorldToScreen(Vec3 world) const {
    Camera* c = _camera.Get();
    if (!c)
        return {world.x, world.y};
    Vec3 s = c->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace Engine
