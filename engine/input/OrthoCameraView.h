#pragma once
// OrthoCameraView: what the touch camera kit needs of an orthographic camera. Screen
// points are pixels with the origin at the bottom-left of the screen; the camera shows the
// world inside its viewport rectangle (pixels), orthographic size = half the visible height.

#include "engine/core/Math.h"

namespace Engine {

class OrthoCameraView {
public:
    virtual ~OrthoCameraView() = default;
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 p) = 0;
    virtual float OrthographicSize() const = 0;
    virtual void SetOrthographicSize(float size) = 0;
    // Viewport width / height.
    virtual float Aspect() const = 0;
    virtual Vec3 ScreenToWorld(Vec2 screen) const = 0;
    virtual Vec2 WorldToScreen(Vec3 world) const = 0;
};

// A plain camera record: enough for tests and for any camera that keeps its own matrices.
class BasicOrthoCamera : public OrthoCameraView {
public:
    BasicOrthoCamera(Rect viewportPx, float size, Vec3 position = {0, 0, -30})
        : viewport(viewportPx), orthographicSize(size), position(position) {}

    Rect viewport;
    float orthographicSize;
    Vec3 position;

    Vec3 Position() const override { return position; }
    void SetPosition(Vec3 p) override { position = p; }
    float OrthographicSize() const override { return orthographicSize; }
    void SetOrthographicSize(float s) override { orthographicSize = s; }
    float Aspect() const override { return viewport.height > 0 ? viewport.width / viewport.height : 1.0f; }
    Vec3 ScreenToWorld(Vec2 s) const override {
        float unitsPerPx = viewport.height > 0 ? 2 * orthographicSize / viewport.height : 0;
        Vec2 d = s - viewport.Center();
        return {position.x + d.x * unitsPerPx, position.y + d.y * unitsPerPx, position.z};
    }
    Vec2 WorldToScreen(Vec3 w) const override {
        float pxPerUnit = orthographicSize > 0 ? viewport.height / (2 * orthographicSize) : 0;
        return viewport.Center() + Vec2{w.x - position.x, w.y - position.y} * pxPerUnit;
    }
};

}  // namespace Engine
