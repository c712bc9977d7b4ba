#pragma once
// CameraView: the render module's orthographic Camera seen as an OrthoCameraView, so the
// touch camera kit drives the real camera (position through its Transform).

#include "engine/core/Ref.h"
#include "engine/input/OrthoCameraView.h"

namespace Engine {

class Camera;

class CameraView : public OrthoCameraView {
public:
    explicit CameraView(Camera& camera);
    // A view of no camera yet: a still camera at the origin until Reset gives it one.
    CameraView() = default;
    void Reset(Camera* camera);
    Camera* Get() const;

    Vec3 Position() const override;
    void SetPosition(Vec3 p) override;
    float OrthographicSize() const override;
    void SetOrthographicSize(float size) override;
    float Aspect() const override;
    Vec3 ScreenToWorld(Vec2 screen) const override;
    Vec2 WorldToScreen(Vec3 world) const override;

private:
    Ref<Camera> _camera;  // a destroyed camera reads as a still one at the origin
};

}  // namespace Engine
