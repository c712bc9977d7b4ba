/*
 * Checks mesh batching and particle bursts through rendered pixels and the device's frame
 * counters. Each test builds its scene in the fixture's world, draws with Frame and samples points
 * well inside the areas it expects to be coloured.
 */
#include <gtest/gtest.h>

#include "engine/render/tests/RenderTestSupport.h"

namespace Vk::Test {
namespace {

using namespace Engine;

const Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

using BatchTest = RenderTest;

TEST_F(BatchTest, ManyItemsOneDrawCallAndOneItemChangeTouchesOneRow) {
    MakeCamera(1);
    auto& o = app->GetWorld().CreateObject("Batch");
    auto& batch = o.AddComponent<MeshBatch>();
    batch.material = std::make_shared<Material>("batch");
    batch.DefineProperty("_Color", 1, 0, 4, Vec4{1});
    // 600 items (more than one texture row): items 0 and 599 are the left and right halves.
    for (int i = 0; i < 600; ++i) {
        // Items 0 to 598 all lie on the left half, x from -1 to 0, and item 599 covers 0 to 1.
        float x0 = i == 599 ? 0.0f : -1.0f;
        Vec3 p[4] = {{x0, -1, 0}, {x0 + 1, -1, 0}, {x0 + 1, 1, 0}, {x0, 1, 0}};
        std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        int item = batch.AddItem(p, {}, idx);
        // The hidden items share item 0's area and would otherwise cover its colour.
        if (i != 0 && i != 599)
            batch.SetItemVisible(item, false);
    }
    batch.SetItemColor(0, "_Color", Color{1, 0, 0, 1});
    batch.SetItemColor(599, "_Color", Color{0, 1, 0, 1});
    PixelImage img = Frame();
    EXPECT_EQ(device->FrameStats().drawCalls, 1);
    EXPECT_TRUE(Near(img.At(16, 32), Red));
    EXPECT_TRUE(Near(img.At(48, 32), Green));

    batch.SetItemColor(599, "_Color", Color{0, 0, 1, 1});
    img = Frame();
    EXPECT_EQ(batch.LastUploadedRows(), 1);
    EXPECT_TRUE(Near(img.At(48, 32), Blue));
    EXPECT_EQ(batch.GetItemColor(599, "_Color"), (Color{0, 0, 1, 1}));

    batch.SetItemVisible(0, false);
    // This frame still carries the visibility change, so the check for no uploads needs another
    // one after it.
    EXPECT_TRUE(Near(Frame().At(16, 32), Black));
    // No change: nothing uploaded.
    Frame();
    EXPECT_EQ(batch.LastUploadedRows(), 0);
}

TEST_F(BatchTest, ParticleBurstPlaysFadesAndStops) {
    MakeCamera(1);
    auto& o = app->GetWorld().CreateObject("Splash");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.startColor = Color{1, 0, 0, 1};
    ps.startSpeed = 0;
    // Size 2 fills the view of a size 1 camera, and speed 0 keeps the particle over the sampled
    // centre.
    ps.startSize = 2;
    ps.startLifetime = 1;
    ps.burstCount = 1;
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    PixelImage img = Frame();
    EXPECT_EQ(device->FrameStats().drawCalls, 1);
    EXPECT_GT(img.At(32, 32).r, 200);
    app->RunFor(0.5);
    // 32 frames into its 1 s life, the particle's alpha is 1 - 32/60 (over black).
    img = Frame();
    // That is 255 * 28 / 60 = 119, with some slack for rounding.
    EXPECT_NEAR(img.At(32, 32).r, 255 * (1 - 32.0 / 60), 6);
    // Takes the total past the 1 s lifetime, so the burst has to end by itself.
    app->RunFor(0.6);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
}

}  // namespace
}  // namespace Vk::Test
