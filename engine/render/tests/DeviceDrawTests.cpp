// Drawing on Mesa's software GL through SDL's offscreen driver, checked by reading pixels.
#include <gtest/gtest.h>

#include "engine/render/tests/RenderTestSupport.h"

namespace Vk::Test {
namespace {

using namespace Engine;

const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

// Pixel at a world point for the default test camera (size 1 on a 64×64 screen).
Color32 AtWorld(const PixelImage& image, float x, float y) {
    // The view runs from -1 to 1 and image rows run top-down, so y is flipped: (0.4, 0.4) becomes
    // pixel (44, 19). An x of 1 or a y of -1 would give 64, one past the last pixel.
    int px = static_cast<int>((x + 1) * 32), py = static_cast<int>((1 - y) * 32);
    return image.At(px, py);
}

using DrawTest = RenderTest;

// A sprite of size 1 reaches from -0.5 to 0.5, so 0.4 must hit it and 0.6 must show the clear
// colour.
TEST_F(DrawTest, CameraClearsToItsColourAndSpriteCoversItsSize) {
    MakeCamera(1, Color{0, 0, 1, 1});
    MakeSprite({0, 0, 0}, {1, 1}, Color{1, 0, 0, 1});
    PixelImage img = Frame();
    EXPECT_TRUE(Near(AtWorld(img, 0, 0), Red));
    EXPECT_TRUE(Near(AtWorld(img, 0.4f, 0.4f), Red));
    EXPECT_TRUE(Near(AtWorld(img, 0.6f, 0.0f), Blue));
    EXPECT_TRUE(Near(AtWorld(img, -0.9f, 0.9f), Blue));
}

TEST_F(DrawTest, NearerZDrawsOverFartherAndSortingOrderBreaksTies) {
    MakeCamera(1);
    // Created near-first: order of creation must not decide.
    MakeSprite({0, 0, -1}, {1, 1}, Color{0, 1, 0, 1});
    // Larger than the near sprite, so it stays visible around it at (-0.7, 0.7).
    MakeSprite({0, 0, 0}, {2, 2}, Color{1, 0, 0, 1});
    // Same z: the higher sorting order wins although it is created first.
    MakeSprite({0.75f, 0.75f, -2}, {0.4f, 0.4f}, Color{0, 0, 1, 1}, 5);
    MakeSprite({0.75f, 0.75f, -2}, {0.4f, 0.4f}, Color{0, 1, 0, 1}, 1);
    PixelImage img = Frame();
    EXPECT_TRUE(Near(AtWorld(img, 0, 0), Green));
    EXPECT_TRUE(Near(AtWorld(img, -0.7f, 0.7f), Red));
    EXPECT_TRUE(Near(AtWorld(img, 0.75f, 0.75f), Blue));
}

TEST_F(DrawTest, CamerasDrawByDepthIntoTheirViewports) {
    auto& back = MakeCamera(1, Color{1, 0, 0, 1}, 1);
    auto& front = MakeCamera(1, Color{0, 1, 0, 1}, 2);
    // The viewport origin is at the bottom left, so this is the top-right quarter of the screen.
    front.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    (void)back;
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.At(48, 16), Green));  // top-right quarter (image rows are top-down)
    EXPECT_TRUE(Near(img.At(16, 48), Red));
    // Swapping the depths puts the full-screen camera on top.
    front.depth = 0;
    img = Frame();
    EXPECT_TRUE(Near(img.At(48, 16), Red));
}

TEST_F(DrawTest, CullingMaskAndDisabledCamerasHideWhatTheyShould) {
    auto& cam = MakeCamera(1);
    auto& sprite = MakeSprite({0, 0, 0}, {2, 2}, Color{1, 0, 0, 1});
    sprite.SetLayer(11);
    // Bit 0 alone leaves out the sprite's layer 11.
    cam.cullingMask = 1u;
    EXPECT_TRUE(Near(Frame().At(32, 32), Black));
    cam.cullingMask = 1u | (1u << 11);
    EXPECT_TRUE(Near(Frame().At(32, 32), Red));
    cam.SetEnabled(false);
    // With no camera enabled the screen must be black and not keep the red of the frame before.
    EXPECT_TRUE(Near(Frame().At(32, 32), Black));
}

TEST_F(DrawTest, TransparentSpritesBlendOverWhatIsBehind) {
    MakeCamera(1, Color{0, 0, 1, 1});
    MakeSprite({0, 0, 0}, {2, 2}, Color{1, 0, 0, 0.5f});
    Color32 c = Frame().At(32, 32);
    // Half of red over half of blue gives about 127.5 in both channels; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(c.r, 128, 3);
    EXPECT_NEAR(c.b, 127, 3);
}

TEST_F(DrawTest, CameraRendersIntoItsTargetTextureAndReadsBackRgb) {
    auto& cam = MakeCamera(1, Color{0, 0, 0, 1});
    // At 16 by 8 the aspect is 2, so the view spans x -2 to 2, and the sprite from -2 to 0 fills
    // exactly half of it.
    cam.targetTexture = std::make_shared<RenderTexture>(16, 8);
    MakeSprite({-1, 0, 0}, {2, 2}, Color{0, 1, 0, 1});  // the left half of the target
    PixelImage screen = Frame();
    PixelImage target = ReadCameraPixels(cam, PixelFormat::RGB);
    ASSERT_EQ(target.width, 16);
    ASSERT_EQ(target.height, 8);
    EXPECT_EQ(target.channels, 3);
    EXPECT_TRUE(Near(target.At(2, 4), Green));
    EXPECT_TRUE(Near(target.At(13, 4), Black));
    // Nothing drew to the screen.
    EXPECT_TRUE(Near(screen.At(32, 32), Black));
}

// Counts pixels that are neither nearly black nor nearly white. With one sample a pixel is either
// inside the sprite or outside, so there are none; with four, the pixels along an edge get blended
// values. The rotation makes the edges cross pixels at a slant, which gives plenty of such pixels.
TEST_F(DrawTest, MultisampledTargetSmoothsEdgesAfterResolve) {
    auto& cam = MakeCamera(1, Color{0, 0, 0, 1});
    auto& sprite = MakeSprite({0, 0, 0}, {1.2f, 1.2f}, Color{1, 1, 1, 1});
    sprite.GetTransform().SetLocalRotation(30);
    auto partial = [&](int samples) {
        // The sample count is set when the target is made, so each run needs a new one.
        cam.targetTexture = std::make_shared<RenderTexture>(32, 32, samples);
        Frame();
        PixelImage img = ReadCameraPixels(cam);
        int n = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x)
                n += img.At(x, y).r > 20 && img.At(x, y).r < 235;
        }
        return n;
    };
    EXPECT_EQ(partial(1), 0);
    EXPECT_GT(partial(4), 10);
}

TEST_F(DrawTest, PngRoundTripKeepsPixelsAndOrientation) {
    PixelImage img;
    img.width = 2;
    img.height = 2;
    img.channels = 4;
    // Top row red, green; bottom row blue, then white at alpha 128, which shows that a partial
    // alpha survives without changing the colour.
    img.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    auto png = EncodePng(img);
    ASSERT_FALSE(png.empty());
    auto load = Texture2D::FromPng(png, "roundtrip.png");
    ASSERT_TRUE(load) << load.error;
    // Texture rows are bottom-up: the image's top-left is the texture's (0, 1).
    EXPECT_EQ(load.texture->GetPixel(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(load.texture->GetPixel(1, 0), (Color32{255, 255, 255, 128}));
}

TEST_F(DrawTest, BrokenImageBytesGiveAnErrorNamingTheSource) {
    // Starts like a PNG signature and then breaks off, so the decoder has to fail on the content.
    std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    auto load = Texture2D::FromPng(junk, "broken.png");
    EXPECT_FALSE(load);
    EXPECT_NE(load.error.find("broken.png"), std::string::npos);
    EXPECT_FALSE(Texture2D::FromPng({}, "empty.png"));
}

TEST_F(DrawTest, TexturedSpriteSamplesItsTexture) {
    MakeCamera(1);
    auto& o = MakeSprite({0, 0, 0}, {2, 2}, Color::White());
    auto tex = std::make_shared<Texture2D>(2, 1);
    // Point sampling gives each texel a flat half of the sprite, and the white tint leaves its
    // colour as it is.
    tex->SetFilter(FilterMode::Point);
    tex->SetPixel(0, 0, {255, 0, 0, 255});
    tex->SetPixel(1, 0, {0, 0, 255, 255});
    o.GetComponent<SpriteRenderer>()->sprite = tex;
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.At(10, 32), Red));
    EXPECT_TRUE(Near(img.At(54, 32), Blue));
}

// The first frame uploads the whole mesh, so the counters read after later frames show just the
// changed colours. The quads have separate vertices along x = 0, which lets one be recoloured
// without bleeding into the other.
TEST_F(DrawTest, ColourSubRangeUpdateUploadsOnlyThatRange) {
    MakeCamera(1);
    auto mesh = std::make_shared<Mesh>();
    // Two quads: left red, right green.
    mesh->SetPositions(
        {{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0}});
    mesh->SetColors({Red, Red, Red, Red, Green, Green, Green, Green});
    mesh->SetIndices({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    auto& o = app->GetWorld().CreateObject("Mesh");
    auto& r = o.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.material = std::make_shared<Material>("unlit");
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.At(16, 32), Red));
    EXPECT_TRUE(Near(img.At(48, 32), Green));

    Color32 blue4[4] = {Blue, Blue, Blue, Blue};
    // Overwrites vertices 4 to 7, the right quad.
    mesh->SetColors(4, blue4);
    img = Frame();
    EXPECT_TRUE(Near(img.At(16, 32), Red));
    EXPECT_TRUE(Near(img.At(48, 32), Blue));
    EXPECT_EQ(device->FrameStats().bufferUploads, 1);
    EXPECT_EQ(device->FrameStats().bytesUploaded, 4 * sizeof(Color32));
    EXPECT_EQ(device->FrameStats().drawCalls, 1);

    // Two separate pieces in one frame: two small uploads, not the span between them.
    mesh->SetColorRange(0, 1, Green);
    // After the next call the changed vertices are 0 and 6 to 7: two pieces with three colours in
    // total.
    mesh->SetColorRange(7, 1, Red);
    mesh->SetColorRange(6, 1, Red);  // joins the piece next to it
    Frame();
    EXPECT_EQ(device->FrameStats().bufferUploads, 2);
    EXPECT_EQ(device->FrameStats().bytesUploaded, 3 * sizeof(Color32));
}

// The world outlives the device, so meshes, materials and shaders have to be built again on the
// new one when the second frame is drawn.
TEST_F(DrawTest, GpuObjectsSurviveANewDevice) {
    MakeCamera(1);
    MakeSprite({0, 0, 0}, {2, 2}, Color{1, 0, 0, 1});
    EXPECT_TRUE(Near(Frame().At(32, 32), Red));
    // Released first, because a plain assignment would create the new device while the old one
    // still exists.
    device.reset();
    device = RenderDevice::Create(Options());
    ASSERT_TRUE(device);
    EXPECT_TRUE(Near(Frame().At(32, 32), Red));
}

}  // namespace
}  // namespace Vk::Test

namespace Vk::Test {
namespace {

// Asking for a window here must return null with a message that points to --headless, so that a
// user without a display learns what to do.
TEST(RenderDevice, AWindowWithoutADisplayIsRefusedNotOpenedInvisibly) {
    // The tests run on SDL's offscreen driver, which shows nothing.
    Engine::LogCapture log;
    Engine::DeviceOptions o;
    o.surface = Engine::SurfaceKind::Window;
    std::string error;
    EXPECT_EQ(Engine::RenderDevice::Create(o, &error), nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace Vk::Test

namespace Vk::Test {
namespace {

using MissingShaderTest = RenderTest;

// The second lookup must fail quietly: a missing shader used in every frame would otherwise flood
// the log. The sprite then has a material without a usable shader, and the frame must show the
// black clear colour instead of crashing.
TEST_F(MissingShaderTest, IsReportedOnceAndDrawsNothing) {
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Shader::Find("no_such_shader"), nullptr);
    EXPECT_EQ(Engine::Shader::Find("no_such_shader"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no_such_shader"));
    MakeCamera(1);
    auto& o = MakeSprite({0, 0, 0}, {2, 2}, Engine::Color{1, 0, 0, 1});
    o.GetComponent<Engine::SpriteRenderer>()->material = std::make_shared<Engine::Material>("no_such_shader");
    EXPECT_TRUE(Near(Frame().At(32, 32), Engine::Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Vk::Test
