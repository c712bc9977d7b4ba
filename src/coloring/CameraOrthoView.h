/*
 * Adapts an Engine::Camera to the OrthoCameraView interface by forwarding calls to it. With no
 * camera set, the setters do nothing and the getters return fixed values, so users of the
 * interface need no null test of their own. Reset swaps the camera while the adapter object stays
 * the same.
 */
#pragma once
// The touch camera kit's view of the engine's orthographic camera.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/OrthoCameraView.h"
#include "engine/render/Camera.h"

namespace Vellumink::Coloring {

class CameraOrthoView : public Engine::OrthoCameraView {
public:
    explicit CameraOrthoView(Engine::Camera* camera = nullptr) : _camera(camera) {}
    void Reset(Engine::Camera* camera) { _camera = camera; }
    Engine::Camera* Get() const { return _camera.Get(); }

    Engine::Vec3 Position() const override {
        return _camera ? _camera->GetTransform().Position() : Engine::Vec3{0, 0, 0};
    }
    void SetPosition(Engine::Vec3 p) override {
        if (_camera)
            _camera->GetTransform().SetPosition(p);
    }
    // The fallback is 1 rather than 0, so dividing by the size stays defined without a camera.
    float OrthographicSize() const override { return _camera ? _camera->orthographicSize : 1.0f; }
    void SetOrthographicSize(float size) override {
        if (_camera)
            _camera->orthographicSize = size;
    }
    float Aspect() const override { return _camera ? _camera->Aspect() : 1.0f; }
    // Without a camera x and y pass through unchanged, here and in WorldToScreen, so (5, 7)
    // converts to itself both ways.
    Engine::Vec3 ScreenToWorld(Engine::Vec2 s) const override {
        return _camera ? _camera->ScreenToWorldPoint({s.x, s.y, 0}) : Engine::Vec3{s.x, s.y, 0};
    }
    Engine::Vec2 WorldToScreen(Engine::Vec3 w) const override {
        if (!_camera)
            return {w.x, w.y};
        auto s = _camera->WorldToScreenPoint(w);
        return {s.x, s.y};
    }

private:
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Vellumink::Coloring
