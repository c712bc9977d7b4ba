// The development picture scene, drawn offscreen from a picture asset in a temporary assets
// folder (shaders and fonts linked from the built assets).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Core.h"
#include "engine/core/Paths.h"
#include "engine/render/Render.h"
#include "engine/vector/PictureAsset.h"
#include "src/app/DevelopmentScenes.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

// Four corners and two triangles that share the diagonal from corner 0 to corner 2. The bounds are
// set by hand and have to match the corners.
Vector::Shape Rectangle(float x0, float y0, float x1, float y1, Color32 fill, float depth) {
    Vector::Shape s;
    s.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    s.indices = {0, 1, 2, 0, 2, 3};
    s.bounds = Rect::MinMax({x0, y0}, {x1, y1});
    s.depth = depth;
    s.fill = fill;
    return s;
}

class PictureScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Shaders and fonts are linked from the build, while the content folder is a real one, so
        // the tests can write pictures without touching the built assets.
        fs::path built = Vk::Test::AssetsPath();
        fs::create_directory_symlink(built / "shaders", assets.Path() / "shaders");
        fs::create_directory_symlink(built / "fonts", assets.Path() / "fonts");
        fs::create_directories(assets.Path() / "content" / "7");
        SetAssetsFolder(assets.Path());
    }
    // The assets folder is a global setting. It is reset before the temporary folder is deleted,
    // so later tests aren't left pointing at a path that is gone.
    void TearDown() override { SetAssetsFolder({}); }
    Vk::Test::TempDir assets;
};

TEST_F(PictureScene, ShowsThePictureCentredWithItsSourceColours) {
    // A 400×200 canvas away from the origin: red left half, blue right half.
    Vector::VectorPicture p;
    // Position, then size: the canvas covers x 100 to 500 and y 100 to 300, and the two rectangles
    // meet at x = 300.
    p.canvas = {100, 100, 400, 200};
    p.layers.push_back({"left", {Rectangle(100, 100, 300, 300, {255, 0, 0, 255}, 0)}, false});
    p.layers.push_back({"right", {Rectangle(300, 100, 500, 300, {0, 0, 255, 255}, 1)}, false});
    // Saving returns an error text, and an empty one means success.
    ASSERT_EQ(Vector::SavePictureAsset(p, assets.Path() / "content" / "7" / "wide.asset"), "");

    Application app;
    DeviceOptions o;
    o.width = 100;
    o.height = 200;
    // The device is held until the end of the test, since drawing and reading pixels both need it.
    auto device = RenderDevice::Create(o);
    ASSERT_TRUE(device);
    RegisterDevelopmentScenes(app.GetWorld(), "7/wide");
    app.GetWorld().LoadSceneNow(PictureSceneName);
    app.Step(1.0 / 60);
    RenderPipeline::RenderFrame(app.GetWorld());
    PixelImage img = ReadScreenPixels();
    // The canvas spans the width (with a 5 % margin) and is centred vertically.
    EXPECT_EQ(img.At(25, 100), (Color32{255, 0, 0, 255}));
    // The canvas is twice as wide as tall, so in a window 100 wide it is at most 50 high, between
    // rows 75 and 125. Row 100 therefore crosses both halves, row 20 is background above them and
    // column 1 lies in the side margin.
    EXPECT_EQ(img.At(75, 100), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(img.At(50, 20), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(img.At(1, 100), (Color32{255, 255, 255, 255}));
}

TEST_F(PictureScene, AMissingPictureIsLoggedAndTheSceneStillRuns) {
    Application app;
    DeviceOptions o;
    o.width = 64;
    o.height = 64;
    auto device = RenderDevice::Create(o);
    ASSERT_TRUE(device);
    // Capturing starts before the scene is loaded, so an error logged while loading is caught as
    // well.
    LogCapture log;
    RegisterDevelopmentScenes(app.GetWorld(), "7/none");
    app.GetWorld().LoadSceneNow(PictureSceneName);
    // The step and the frame have no checks of their own; getting through both shows that the
    // scene runs without its picture.
    app.Step(1.0 / 60);
    RenderPipeline::RenderFrame(app.GetWorld());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "none.asset"));
}

}  // namespace
}  // namespace Vellumink::App
