// Camera maths: no device needed.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Vk::Test {
namespace {

using namespace Engine;

// One row of the table below. The z of screen is the distance in front of the camera, so a camera
// at z -30 with screen z 30 means world z 0. The viewport is given in fractions of the screen.
struct CameraCase {
    const char* name;
    Vec3 cameraPosition;
    float size;
    Rect viewport;
    Vec3 screen;
    Vec3 world;
};

class CameraMaths : public ::testing::TestWithParam<CameraCase> {};

// Runs a row in both directions, so the two conversions must be inverses as well as match the
// expected numbers.
TEST_P(CameraMaths, ScreenAndWorldPointsMapBothWays) {
    const auto& c = GetParam();
    Application app;
    Screen::SetSize(200, 100);
    auto& o = app.GetWorld().CreateObject("Camera");
    o.GetTransform().SetPosition(c.cameraPosition);
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = c.size;
    cam.rect = c.viewport;
    Vec3 w = cam.ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    EXPECT_NEAR(w.z, c.world.z, 1e-4);
    Vec3 s = cam.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4);
}

// In the moved case the top right corner is 5 + 20 = 25 and -3 + 10 = 7, at depth -30 + 10 = -20.
// In the viewport case pixel x 150 is the middle of 100 to 200, and y 75 is three quarters up a
// view from -2 to 2, which gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraMaths,
    ::testing::Values(
        // Screen 200×100, size 10: the view spans x -20..20, y -10..10.
        CameraCase{"Centre", {0, 0, -30}, 10, {0, 0, 1, 1}, {100, 50, 30}, {0, 0, 0}},
        CameraCase{"BottomLeftCorner", {0, 0, -30}, 10, {0, 0, 1, 1}, {0, 0, 30}, {-20, -10, 0}},
        CameraCase{"TopRightMoved", {5, -3, -30}, 10, {0, 0, 1, 1}, {200, 100, 10}, {25, 7, -20}},
        // Right half of the screen: 100×100 pixels, aspect 1.
        CameraCase{"Viewport", {0, 0, -20}, 2, {0.5f, 0, 0.5f, 1}, {150, 75, 20}, {0, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, AspectFollowsTargetTextureAndExplicitAspectWins) {
    Application app;
    Screen::SetSize(100, 100);
    auto& cam = app.GetWorld().CreateObject("Camera").AddComponent<Camera>();
    cam.targetTexture = std::make_shared<RenderTexture>(300, 100);
    EXPECT_FLOAT_EQ(cam.Aspect(), 3.0f);
    cam.orthographicSize = 2;
    // The view is 2 * 2 = 4 high, and aspect 3 makes it 12 wide.
    EXPECT_FLOAT_EQ(cam.WorldRect().width, 12.0f);
    cam.aspect = 0.5f;
    EXPECT_FLOAT_EQ(cam.Aspect(), 0.5f);
}

TEST(Camera, CullingMaskSelectsLayers) {
    Application app;
    auto& cam = app.GetWorld().CreateObject("Camera").AddComponent<Camera>();
    // 2049 is 1 + 2048, so bits 0 and 11 are set.
    cam.cullingMask = 2049;
    EXPECT_TRUE(cam.SeesLayer(0));
    EXPECT_TRUE(cam.SeesLayer(11));
    EXPECT_FALSE(cam.SeesLayer(1));
    // Layer 32 must not pass for layer 0: shifting a 32-bit value by 32 is undefined in C++ and
    // wraps to bit 0 on some processors.
    EXPECT_FALSE(cam.SeesLayer(32));
}

}  // namespace
}  // namespace Vk::Test
