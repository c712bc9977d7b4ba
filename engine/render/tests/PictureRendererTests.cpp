/*
 * Draws small hand-built pictures through PictureRenderer on an offscreen device and checks
 * pixels, draw and upload counts, and modifier calls. TwoRegions supplies a picture whose halves
 * and bar have known places, and the modifiers can repaint a layer's first shape while the
 * renderer prepares it. A test sets up a camera, attaches a picture and calls Frame before it
 * looks at colours or device statistics.
 */
#include <gtest/gtest.h>

#include "engine/render/tests/RenderTestSupport.h"

namespace Vk::Test {
namespace {

using namespace Engine;
using Vector::Layer;
using Vector::Shape;
using Vector::VectorPicture;

const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255},
    Grey{40, 40, 40, 255};

// Two triangles share the diagonal from corner 0 to corner 2. The bounds are taken from the same
// corners, so pass the lower one first.
Shape Square(float x0, float y0, float x1, float y1, Color32 fill, float depth) {
    Shape s;
    s.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    s.indices = {0, 1, 2, 0, 2, 3};
    s.bounds = Rect::MinMax({x0, y0}, {x1, y1});
    s.depth = depth;
    s.fill = fill;
    return s;
}

// Canvas -1..1: layer 0 the left half (red), layer 1 the right half (green), and a thin
// line-art bar across the middle drawn over both.
std::shared_ptr<VectorPicture> TwoRegions(bool generatedOutline = false) {
    auto p = std::make_shared<VectorPicture>();
    p->canvas = {-1, -1, 2, 2};
    p->layers.push_back(Layer{"left", {Square(-1, -1, 0, 1, Red, 0)}, false});
    p->layers.push_back(Layer{"right", {Square(0, -1, 1, 1, Green, 1)}, false});
    // Depth 4000 against 0 and 1 keeps the bar above both halves. Three squares make 12 vertices,
    // a total that the upload test relies on.
    p->layers.push_back(Layer{"lines", {Square(-1, -0.1f, 1, 0.1f, Grey, 4000)}, generatedOutline});
    return p;
}

// Records the force flag of each call and, given a shared log, its name, so tests can check how
// and in what order modifiers ran. Without a colour it leaves the shapes alone.
struct Recolor : Vector::IColorModifier {
    std::vector<bool> calls;
    int layer = 0;
    std::optional<Color32> color;
    std::vector<std::string>* log = nullptr;
    std::string name;
    void PrepareForRendering(std::vector<Layer>& layers, const VectorPicture&, bool force) override {
        calls.push_back(force);
        if (log)
            log->push_back(name);
        if (color)
            layers[static_cast<std::size_t>(layer)].shapes[0].fill = *color;
    }
    void Ask() { RequestUpdate(); }
};

using PictureTest = RenderTest;

TEST_F(PictureTest, DrawsSourceColoursInOneCallWithLineArtOnTop) {
    MakeCamera(1);
    auto& r = app->GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
    r.SetPicture(TwoRegions());
    PixelImage img = Frame();
    // All three layers go out in a single draw call.
    EXPECT_EQ(device->FrameStats().drawCalls, 1);
    // Row 10 misses the bar, which crosses row 32.
    EXPECT_TRUE(Near(img.At(16, 10), Red));
    EXPECT_TRUE(Near(img.At(48, 10), Green));
    EXPECT_TRUE(Near(img.At(16, 32), Grey));
    EXPECT_EQ(r.WorldCanvas(), (Rect{-1, -1, 2, 2}));
}

TEST_F(PictureTest, UpdateRequestRunsModifiersAndReuploadsOnlyTheChangedLayer) {
    MakeCamera(1);
    auto& r = app->GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
    Recolor mod;
    r.AddModifier(mod);
    r.SetPicture(TwoRegions());
    Frame();
    // The first preparation after a picture is set is forced; the one asked for below is not.
    EXPECT_EQ(mod.calls, std::vector<bool>{true});

    // Nothing asked: no modifier call, no upload.
    Frame();
    EXPECT_EQ(mod.calls.size(), 1u);
    EXPECT_EQ(device->FrameStats().bufferUploads, 0);

    mod.layer = 1;
    mod.color = Blue;
    mod.Ask();
    PixelImage img = Frame();
    EXPECT_EQ(mod.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.LastUpdatedVertices(), 4u);
    EXPECT_EQ(device->FrameStats().bufferUploads, 1);
    // Four vertices with one Color32 each: sending positions, or the other eight vertices, would
    // make this larger.
    EXPECT_EQ(device->FrameStats().bytesUploaded, 4 * sizeof(Color32));
    EXPECT_TRUE(Near(img.At(48, 10), Blue));
    EXPECT_TRUE(Near(img.At(16, 10), Red));
    // The geometry did not change.
    EXPECT_EQ(r.GetMesh().VertexCount(), 12u);
}

TEST_F(PictureTest, ModifiersRunInOrderAndAGoneModifierIsDropped) {
    MakeCamera(1);
    auto& r = app->GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
    std::vector<std::string> log;
    Recolor a;
    a.log = &log;
    a.name = "a";
    auto b = std::make_unique<Recolor>();
    b->log = &log;
    b->name = "b";
    r.AddModifier(a);
    r.AddModifier(*b);
    r.AddModifier(a);  // a second add changes nothing
    r.SetPicture(TwoRegions());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // Destroying the modifier is enough to detach it: no removal call is made, and the renderer
    // must not call it afterwards.
    b.reset();
    EXPECT_EQ(r.ModifierCount(), 1);
    r.RequestUpdate();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

// Reaches the renderer just by sitting on the same object, as the test makes no AddModifier call
// for it. Its active state follows the component's, which is how disabling it stops the calls.
struct ModifierComponent : Component, Vector::IColorModifier {
    int calls = 0;
    void PrepareForRendering(std::vector<Layer>& layers, const VectorPicture&, bool) override {
        ++calls;
        layers[0].shapes[0].fill = Blue;
    }
    bool IsModifierActive() const override { return IsActiveAndEnabled(); }
};

TEST_F(PictureTest, ModifierComponentsOnTheSameObjectAreAttachedAndSkippedWhenDisabled) {
    MakeCamera(1);
    auto& o = app->GetWorld().CreateObject("Picture");
    auto& r = o.AddComponent<PictureRenderer>();
    auto& m = o.AddComponent<ModifierComponent>();
    r.SetPicture(TwoRegions());
    EXPECT_TRUE(Near(Frame().At(16, 10), Blue));
    EXPECT_EQ(m.calls, 1);
    m.SetEnabled(false);
    // Setting a picture anew starts from the source colours, so red below shows that the earlier
    // blue was not kept.
    r.SetPicture(TwoRegions());
    EXPECT_TRUE(Near(Frame().At(16, 10), Red));
    EXPECT_EQ(m.calls, 1);
}

TEST_F(PictureTest, AGradientShowsWhileTheShapeKeepsItsOwnColour) {
    MakeCamera(1);
    auto& r = app->GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
    auto picture = TwoRegions();
    // The gradient spans the left half, x from -1 to 0. Pixel 16 is midway, so red and blue are
    // each about 128 there.
    Vector::Gradient g;
    g.start = {-1, 0};
    g.end = {0, 0};
    g.stops = {{0, Red}, {1, Blue}};
    picture->layers[0].shapes[0].gradient = g;
    Recolor mod;
    r.AddModifier(mod);
    r.SetPicture(picture);
    PixelImage img = Frame();
    // Pixels 1 and 30 lie slightly inside the ends: 30.5 of 32 pixels is about 0.95, giving a blue
    // of 243, 12 short of 255, hence the wider tolerance.
    EXPECT_TRUE(Near(img.At(1, 10), Red, 24));
    EXPECT_TRUE(Near(img.At(30, 10), Blue, 24));
    EXPECT_TRUE(Near(img.At(16, 10), Color32{128, 0, 128, 255}, 24));

    mod.color = Green;  // coloured by the player: flat
    mod.Ask();
    img = Frame();
    EXPECT_TRUE(Near(img.At(1, 10), Green));
    EXPECT_TRUE(Near(img.At(30, 10), Green));

    mod.color = Red;  // its own colour again: the gradient is back
    mod.Ask();
    img = Frame();
    // A flat red fill would fail here; blue at this pixel can come only from the gradient.
    EXPECT_TRUE(Near(img.At(30, 10), Blue, 24));
}

TEST_F(PictureTest, GeneratedOutlinesCanBeLeftOut) {
    MakeCamera(1);
    auto& r = app->GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
    r.SetPicture(TwoRegions(true));
    r.drawGeneratedOutlines = false;
    // The bar would make this pixel grey; with its layer flagged as generated and left out, the
    // red half beneath shows.
    EXPECT_TRUE(Near(Frame().At(16, 32), Red));
}

TEST_F(PictureTest, EmptyOrBrokenPictureDrawsNothingAndDoesNotCrash) {
    MakeCamera(1);
    auto& r = app->GetWorld().CreateObject("Picture").AddComponent<PictureRenderer>();
    auto p = std::make_shared<VectorPicture>();
    Shape bad = Square(-1, -1, 1, 1, Red, 0);
    // Index 99 is beyond the four vertices, so the shape must not be drawn and the camera's black
    // clear colour remains.
    bad.indices = {0, 1, 99};
    p->layers.push_back(Layer{"bad", {bad}, false});
    r.SetPicture(p);
    EXPECT_TRUE(Near(Frame().At(32, 32), Black));
    r.SetPicture(nullptr);
    EXPECT_TRUE(Near(Frame().At(32, 32), Black));
}

}  // namespace
}  // namespace Vk::Test
