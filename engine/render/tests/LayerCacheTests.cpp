#include <gtest/gtest.h>

#include "engine/render/LayerCache.h"
#include "engine/render/tests/RenderTestSupport.h"

namespace Vk::Test {
namespace {

using namespace Engine;

const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// A picture of two halves (red left, green right) on a half-transparent grey sprite, with a
// blue picture square on layer 3 in front of both.
struct CacheScene {
    Camera* camera = nullptr;
    PictureRenderer* halves = nullptr;
    SpriteRenderer* back = nullptr;
    PictureRenderer* front = nullptr;
};

Vector::Shape Square(float x0, float y0, float x1, float y1, Color32 fill, float depth) {
    Vector::Shape s;
    s.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    s.indices = {0, 1, 2, 0, 2, 3};
    s.bounds = Rect::MinMax({x0, y0}, {x1, y1});
    s.depth = depth;
    s.fill = fill;
    return s;
}

// Paints the left half in `color` once asked.
struct Paint : Vector::IColorModifier {
    std::optional<Color32> color;
    void PrepareForRendering(std::vector<Vector::Layer>& layers, const Vector::VectorPicture&,
                             bool) override {
        if (color)
            layers[0].shapes[0].fill = *color;
    }
    void Set(Color32 c) {
        color = c;
        RequestUpdate();
    }
};

class LayerCacheTest : public RenderTest {
protected:
    // Read back, a multisampled offscreen surface gives one sample of each pixel; the
    // cache's own resolved edges would not compare.
    DeviceOptions Options() const override {
        DeviceOptions o = RenderTest::Options();
        o.samples = 0;
        return o;
    }
    CacheScene Build(bool cached) {
        CacheScene s;
        s.camera = &MakeCamera(1, Color::White());
        s.camera->cachedLayers = cached ? 1u : 0u;
        auto& world = app->GetWorld();
        auto& backObject = world.CreateObject("Back");
        backObject.GetTransform().SetPosition({0, 0, 2});
        s.back = &backObject.AddComponent<SpriteRenderer>();
        s.back->size = {1.5f, 1.5f};
        s.back->color = Color{0.2f, 0.2f, 0.2f, 0.5f};
        auto picture = std::make_shared<Vector::VectorPicture>();
        picture->canvas = {-0.8f, -0.8f, 1.6f, 1.6f};
        picture->layers.push_back({"left", {Square(-0.8f, -0.8f, 0, 0.8f, Red, 0)}, false});
        picture->layers.push_back({"right", {Square(0, -0.8f, 0.8f, 0.8f, Green, 1)}, false});
        auto& halvesObject = world.CreateObject("Halves");
        s.halves = &halvesObject.AddComponent<PictureRenderer>();
        s.halves->SetPicture(picture);
        s.halves->AddModifier(paint);
        auto square = std::make_shared<Vector::VectorPicture>();
        square->canvas = {-0.2f, -0.2f, 0.4f, 0.4f};
        square->layers.push_back({"square", {Square(-0.2f, -0.2f, 0.2f, 0.2f, Blue, 0)}, false});
        auto& frontObject = world.CreateObject("Front");
        frontObject.GetTransform().SetPosition({0, 0, -1});
        frontObject.SetLayer(3);
        s.front = &frontObject.AddComponent<PictureRenderer>();
        s.front->SetPicture(square);
        return s;
    }
    Paint paint;

    static int Differences(const PixelImage& a, const PixelImage& b, int tolerance) {
        int n = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x)
                n += Near(a.At(x, y), b.At(x, y), tolerance) ? 0 : 1;
        }
        return n;
    }
};

TEST_F(LayerCacheTest, AStillPictureLooksAsIfDrawnDirectly) {
    auto s = Build(true);
    Frame();
    PixelImage cached = Frame();
    EXPECT_EQ(s.camera->Cache().Redraws(), 1);  // the second frame reused the texture
    s.camera->cachedLayers = 0;
    PixelImage direct = Frame();
    ASSERT_EQ(cached.width, direct.width);
    // Edges may round one level differently (premultiplied in the texture).
    EXPECT_EQ(Differences(cached, direct, 2), 0);
    EXPECT_TRUE(Near(cached.At(16, 32), Red));
    EXPECT_TRUE(Near(cached.At(32, 32), Blue));  // layer 3 stays in front, drawn live
}

TEST_F(LayerCacheTest, AChangeOfColourOrTransformIsDrawnAtOnceWhileTheViewStands) {
    auto s = Build(true);
    Frame();
    paint.Set(Blue);
    PixelImage img = Frame();
    EXPECT_TRUE(Near(img.At(16, 32), Blue));
    s.halves->GetTransform().SetPosition({0.1f, 0, 0});
    img = Frame();
    EXPECT_FALSE(Near(img.At(7, 32), Blue, 40));  // the picture's left edge moved right
    EXPECT_TRUE(Near(img.At(12, 32), Blue));
    EXPECT_EQ(s.camera->Cache().Redraws(), 3);
    s.back->color = Color{0, 0, 0, 1};
    Frame();
    EXPECT_EQ(s.camera->Cache().Redraws(), 4);
}

TEST_F(LayerCacheTest, AChangeOfOneRegionDrawsOnlyItsPartAgain) {
    auto s = Build(true);
    Frame();
    int parts = s.camera->Cache().PartRedraws();
    paint.Set(Blue);
    PixelImage cached = Frame();
    EXPECT_EQ(s.camera->Cache().PartRedraws(), parts + 1);
    s.camera->cachedLayers = 0;
    PixelImage direct = Frame();
    EXPECT_EQ(Differences(cached, direct, 2), 0);
    EXPECT_TRUE(Near(cached.At(16, 32), Blue));
    EXPECT_TRUE(Near(cached.At(48, 32), Green));
}

TEST_F(LayerCacheTest, AMovingViewMovesTheTextureAndTheStillViewIsDrawnSharp) {
    auto s = Build(true);
    Frame();
    int redraws = s.camera->Cache().Redraws();
    // Zoom in 2× on the left half over three frames: the texture is moved, not drawn again.
    for (float size : {0.8f, 0.6f, 0.5f}) {
        s.camera->orthographicSize = size;
        s.camera->GetTransform().SetPosition({-0.4f, 0, -10});
        PixelImage img = Frame();
        EXPECT_TRUE(s.camera->Cache().LastFrameMoved());
        EXPECT_TRUE(Near(img.At(32, 32), Red, 40));
    }
    EXPECT_EQ(s.camera->Cache().Redraws(), redraws);
    // Still: drawn sharp again, as a direct drawing of the new view.
    PixelImage still = Frame();
    EXPECT_FALSE(s.camera->Cache().LastFrameMoved());
    EXPECT_EQ(s.camera->Cache().Redraws(), redraws + 1);
    EXPECT_TRUE(Near(still.At(10, 32), Red));
    EXPECT_TRUE(Near(still.At(63, 32), Blue) || Near(still.At(63, 32), Red));
    // Zooming out again shows the whole picture from the widest texture under the view's.
    s.camera->orthographicSize = 1;
    s.camera->GetTransform().SetPosition({0, 0, -10});
    PixelImage out = Frame();
    EXPECT_TRUE(s.camera->Cache().LastFrameMoved());
    EXPECT_TRUE(Near(out.At(56, 32), Green, 40));
}

TEST_F(LayerCacheTest, AColourChangedWhileZoomedInReachesTheWidestTexture) {
    auto s = Build(true);
    Frame();
    s.camera->orthographicSize = 0.25f;
    s.camera->GetTransform().SetPosition({0.4f, 0, -10});
    Frame();
    Frame();  // still, zoomed in on the green half
    paint.Set(Blue);
    Frame();
    // Zoom out: the left half, outside the zoomed-in texture, shows the new colour.
    s.camera->orthographicSize = 1;
    s.camera->GetTransform().SetPosition({0, 0, -10});
    PixelImage out = Frame();
    EXPECT_TRUE(s.camera->Cache().LastFrameMoved());
    EXPECT_TRUE(Near(out.At(12, 32), Blue, 40));
}

}  // namespace
}  // namespace Vk::Test
