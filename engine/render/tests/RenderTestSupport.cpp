/*
 * Sets up an application and a 64×64 offscreen device for each render test, and offers helpers
 * that fill the world with a camera and sprites. A frame steps the application first, then renders
 * its world and reads the pixels back, so component updates are visible in the image.
 */
#include "engine/render/tests/RenderTestSupport.h"

#include <cstdlib>

namespace Vk::Test {

using namespace Engine;

DeviceOptions RenderTest::Options() const {
    DeviceOptions o;
    o.width = 64;
    o.height = 64;
    o.surface = SurfaceKind::Offscreen;
    return o;
}

void RenderTest::SetUp() {
    app = std::make_unique<Application>();
    std::string error;
    device = RenderDevice::Create(Options(), &error);
    // A fatal failure in SetUp keeps the test body from running with a null device.
    ASSERT_TRUE(device) << error;
}

void RenderTest::TearDown() {
    // The application goes first, so its scene objects are destroyed while the device still
    // exists.
    app.reset();
    device.reset();
}

Camera& RenderTest::MakeCamera(float size, Color clear, float depth) {
    auto& o = app->GetWorld().CreateObject("Camera");
    o.GetTransform().SetPosition({0, 0, -10});
    auto& c = o.AddComponent<Camera>();
    c.orthographicSize = size;
    c.backgroundColor = clear;
    c.depth = depth;
    return c;
}

SceneObject& RenderTest::MakeSprite(Vec3 position, Vec2 size, Color color, int sorting) {
    auto& o = app->GetWorld().CreateObject("Sprite");
    o.GetTransform().SetPosition(position);
    auto& s = o.AddComponent<SpriteRenderer>();
    s.size = size;
    s.color = color;
    s.sortingOrder = sorting;
    return o;
}

PixelImage RenderTest::Frame() {
    app->Step(1.0 / 60.0);
    RenderPipeline::RenderFrame(app->GetWorld());
    return ReadScreenPixels();
}

bool Near(Color32 a, Color32 b, int tolerance) {
    auto d = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    // Alpha counts too, so equal colours with different opacity are not near.
    return d(a.r, b.r) && d(a.g, b.g) && d(a.b, b.b) && d(a.a, b.a);
}

}  // namespace Vk::Test
