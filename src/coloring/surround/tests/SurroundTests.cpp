// The surround as the coloring scene builds it for a picture: bounds and watermark placed
// from the canvas and the catalogue offset, the backgrounds and raster layers loaded (or
// left out and logged), everything released by a clear, and the finish fades on the clock.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Readback.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vector/PictureAsset.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/coloring/surround/tests/SceneRig.h"

namespace Vellumink::Coloring {
namespace {

using Test::GridColor;
using Test::GridPicture;
using Test::SceneRig;

using Engine::Vec3;

// Category 4 decides the folder: files added for an entry named "p" must be called "4/p…" to be
// found.
Struct::Item Entry(const std::string& name, float offset = 0) {
    Struct::Item item(name);
    item.categoryId = 4;
    item.offset = offset;
    item.backColorStr = "#336699";
    return item;
}

// The tolerance absorbs float rounding in computed sizes and centres.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// One picture shape with the layout expected for it. The scales and positions run in parallel and
// must be equally long, because the test walks both by the count of scales.
struct BoundsCase {
    const char* name;
    int columns, rows;  // cells of 2 world units
    float offset;
    std::vector<Vec3> scales, positions;  // of the bounds, in order
    Vec3 watermarkPosition;
    float watermarkScale;
};

class SurroundBounds : public ::testing::TestWithParam<BoundsCase> {};

// Opens the scene without a display, since the layout is read from transforms alone. An oblong
// picture gets two bounds that cover what lies outside the square of its short side; a square one
// gets none.
TEST_P(SurroundBounds, SquareOffTheOblongPictureAroundItsOffset) {
    const auto& c = GetParam();
    SceneRig rig;
    auto item = Entry("p", c.offset);
    rig.AddPicture(item, GridPicture(c.columns, c.rows, 2));
    ASSERT_TRUE(rig.Open(item));
    auto* surround = rig.Find<ColoringSurroundManager>();
    ASSERT_TRUE(surround);
    const auto& bounds = surround->CurrentBounds();
    ASSERT_EQ(bounds.size(), c.scales.size());
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(bounds[i]->GetTransform().LocalScale(), c.scales[i]);
        ExpectNear(bounds[i]->GetTransform().Position(), c.positions[i]);
        // The bounds share one material, so the finish can fade them through a single colour.
        EXPECT_EQ(bounds[i]->GetComponent<Engine::MeshRenderer>()->material, surround->BoundsMaterial());
    }
    // While the picture is being coloured the bounds exist but are fully transparent.
    EXPECT_FLOAT_EQ(surround->BoundsMaterial()->GetColor(ColoringSurroundManager::ColorId).a, 0);
    // The watermark sits at the square's lower-left corner, scaled by the short side over the long
    // one: 4 / 6 for both oblong cases, 1 for the square.
    ExpectNear(surround->watermark->GetTransform().Position(), c.watermarkPosition);
    EXPECT_NEAR(surround->watermark->GetTransform().LocalScale().x, c.watermarkScale, 1e-5f);
}

// The upper or right bound comes first. Each centre is the middle of the covered strip: (2.5 + 3)
// / 2 = 2.75 for the portrait's upper one. Across the picture a bound measures 4.4 for a side of
// 4, so it reaches 0.2 past each edge. The case names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SurroundBounds,
    ::testing::Values(
        // 4 × 4: no bounds.
        BoundsCase{"Square", 2, 2, 0, {}, {}, {-2, -2, -15}, 1},
        // 4 × 6, offset 0.5: the square spans y −1.5 … 2.5; the bounds cover 2.5 … 3 and −3 … −1.5.
        BoundsCase{"Portrait",
                   2,
                   3,
                   0.5f,
                   {{4.4f, 0.5f, 1}, {4.4f, 1.5f, 1}},
                   {{0, 2.75f, -15}, {0, -2.25f, -15}},
                   {-2, -1.5f, -15},
                   4.0f / 6},
        // 6 × 4, offset −0.5: the square spans x −2.5 … 1.5.
        BoundsCase{"Landscape",
                   3,
                   2,
                   -0.5f,
                   {{1.5f, 4.4f, 1}, {0.5f, 4.4f, 1}},
                   {{2.25f, 0, -15}, {-2.75f, 0, -15}},
                   {-2.5f, -2, -15},
                   4.0f / 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Surround, AFlatBackgroundTakesTheEntrysColourOpaque) {
    SceneRig rig;
    auto item = Entry("p");
    // The last two digits are an alpha of 0x80, which the background must ignore: the expected
    // colour has alpha 255.
    item.backColorStr = "#33669980";
    rig.AddPicture(item, GridPicture(3, 2, 2));
    ASSERT_TRUE(rig.Open(item));
    auto* surround = rig.Find<ColoringSurroundManager>();
    EXPECT_FALSE(surround->HasBackImage);
    EXPECT_EQ(surround->BackColor, (Engine::Color32{0x33, 0x66, 0x99, 255}));
    auto* back = surround->backColorMeshRenderer.Get();
    // Three by two cells of 2 units make a 6 × 4 picture, and the quad is stretched to exactly
    // that.
    ExpectNear(back->GetTransform().LocalScale(), {6, 4, 1});
    EXPECT_EQ(Engine::Color32::FromColor(back->material->GetColor(ColoringSurroundManager::ColorId)),
              surround->BackColor);
    // The shadow is 0.3 larger than the picture in each direction. The sizes are two-dimensional,
    // so z is filled with 0 to reuse the helper.
    ExpectNear({surround->shadow->size.x, surround->shadow->size.y, 0}, {6.3f, 4.3f, 0});
}

TEST(Surround, BackgroundsAndRasterLayersLoadAndAClearReleasesThemAll) {
    SceneRig rig;
    auto item = Entry("p");
    item.backIsImage = true;
    item.rasterBack = true;
    item.rasterFront = true;
    rig.AddPicture(item, GridPicture(2, 2, 2));
    std::string error;
    // An empty result means the asset was saved.
    ASSERT_TRUE(Engine::Vector::SavePictureAsset(GridPicture(1, 1, 4), rig.ContentFolder() / "4/p_back.asset")
                    .empty());
    // A 2 × 2 PNG (the smallest valid image the codec writes).
    Engine::PixelImage image{2, 2, 4, std::vector<std::uint8_t>(16, 200)};
    auto png = Engine::EncodePng(image);
    std::string bytes(png.begin(), png.end());
    rig.AddFile("4/p_raster_back.png", bytes);
    rig.AddFile("4/p_raster_front.png", bytes);
    ASSERT_TRUE(rig.Open(item));
    auto* surround = rig.Find<ColoringSurroundManager>();
    // Open waits only for the controller. The surround counts its own loads, so they need a wait
    // of their own before anything about them is checked.
    ASSERT_TRUE(rig.App().RunUntil([&] { return surround->PendingLoads() == 0; }, 1.0));
    EXPECT_TRUE(surround->HasBackImage);
    EXPECT_EQ(surround->BackColor, (Engine::Color32{0, 0, 0, 255}));  // a vector background leaves it
    EXPECT_TRUE(surround->backImageSvgRenderer->Picture());
    ASSERT_TRUE(surround->rasterBackTexture->sprite);
    EXPECT_TRUE(surround->rasterFrontTexture->sprite);
    // The raster layer takes the picture's 4 × 4 world units, whatever the image's own 2 × 2
    // pixels.
    ExpectNear({surround->rasterBackTexture->size.x, surround->rasterBackTexture->size.y, 0}, {4, 4, 0});

    // Cleared through the controller rather than the surround, because the asset count below
    // reaches zero only if the picture and its numbers data are released as well.
    rig.Controller().ClearPrevData();
    EXPECT_FALSE(surround->HasBackImage);
    EXPECT_FALSE(surround->backImageSvgRenderer->Picture());
    EXPECT_FALSE(surround->rasterBackTexture->sprite);
    EXPECT_FALSE(surround->rasterFrontTexture->sprite);
    EXPECT_TRUE(surround->CurrentBounds().empty());
    EXPECT_EQ(surround->shadow->size.x, 0);
    // The picture and its numbers data go too: nothing of the picture is held any more.
    EXPECT_EQ(rig.Store().LoadedAssetCount(), 0);
}

// Covers a missing file, a broken picture and a broken image in one scene. Each must end its load,
// leave its renderer empty and log a warning that names the file.
TEST(Surround, ABackgroundThatCannotBeReadIsLeftOutAndLogged) {
    // Capturing starts before the scene opens, so that warnings logged while it loads are caught
    // too.
    Engine::LogCapture log;
    SceneRig rig;
    auto item = Entry("p");
    item.backIsImage = true;
    item.rasterBack = true;   // no file at all
    item.rasterFront = true;  // not an image
    rig.AddPicture(item, GridPicture(2, 2, 2));
    rig.AddFile("4/p_back.asset", "not a picture");
    rig.AddFile("4/p_raster_front.png", "not an image");
    ASSERT_TRUE(rig.Open(item));
    auto* surround = rig.Find<ColoringSurroundManager>();
    // A failed load must also leave the pending count, or this wait would run out.
    ASSERT_TRUE(rig.App().RunUntil([&] { return surround->PendingLoads() == 0; }, 1.0));
    EXPECT_FALSE(surround->backImageSvgRenderer->Picture());
    EXPECT_FALSE(surround->rasterBackTexture->sprite);
    EXPECT_FALSE(surround->rasterFrontTexture->sprite);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Surround - back picture 4/p_back.asset left out"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "Surround - raster back 4/p_raster_back.png left out"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "Surround - raster front 4/p_raster_front.png left out"));
    // The scene goes on: a tap still colours.
    rig.ColourEverything();
    // No colour is left to fill, so every region took its tap despite the failed layers.
    EXPECT_EQ(rig.ByNumbers().Data->GetFirstAvailableColorId(), -1);
}

// Guards against a load that outlives the picture it was started for: its result must be neither
// shown nor kept in the store.
TEST(Surround, ALoadThatEndsAfterTheNextPictureStartedIsDropped) {
    SceneRig rig;
    auto item = Entry("p");
    item.rasterBack = true;
    rig.AddPicture(item, GridPicture(2, 2, 2));
    Engine::PixelImage image{2, 2, 4, std::vector<std::uint8_t>(16, 200)};
    auto png = Engine::EncodePng(image);
    rig.AddFile("4/p_raster_back.png", std::string(png.begin(), png.end()));
    ASSERT_TRUE(rig.Open(item));
    auto* surround = rig.Find<ColoringSurroundManager>();
    ASSERT_TRUE(rig.App().RunUntil([&] { return surround->PendingLoads() == 0; }, 1.0));
    // Taken with the raster layer loaded, so it includes that asset.
    int before = rig.Store().LoadedAssetCount();
    // Start the same layers again and clear before they arrive.
    surround->Init(4, 4, item);
    // No frame runs between Init and this call, so the clear comes before the new loads are
    // delivered.
    surround->ClearSurrounds();
    // Gives the abandoned loads time to end. If a late result were accepted, the sprite would be
    // set again and its asset would be held.
    rig.App().RunFor(0.2);
    EXPECT_FALSE(surround->rasterBackTexture->sprite);
    // The count falls because the first raster image is released and the second is not kept; the
    // picture itself is still loaded, so the count is not compared with zero.
    EXPECT_LT(rig.Store().LoadedAssetCount(), before);
}

// Checks both fades at three moments of the virtual clock: 0.15, 1.05 and 1.75 s after the finish
// starts. The picture is oblong because a square one has no bounds to fade.
TEST(Surround, TheFinishFadesTheShadowOutAndTheBoundsIn) {
    SceneRig rig;
    auto item = Entry("p", 0.5f);
    rig.AddPicture(item, GridPicture(2, 3, 2));
    ASSERT_TRUE(rig.Open(item));
    auto* surround = rig.Find<ColoringSurroundManager>();
    auto alphaOfBounds = [&] {
        return surround->BoundsMaterial()->GetColor(ColoringSurroundManager::ColorId).a;
    };
    surround->FinishSurrounds();
    rig.App().RunFor(0.15);
    EXPECT_FLOAT_EQ(surround->shadow->Alpha(), 1);  // the shadow waits 0.2 s
    EXPECT_GT(alphaOfBounds(), 0);
    rig.App().RunFor(0.9);
    EXPECT_FLOAT_EQ(alphaOfBounds(), 1);  // 1 s
    // At 1.05 s the shadow is 0.85 s into its 1.5 s fade, so it is partly visible while the bounds
    // are already opaque.
    EXPECT_GT(surround->shadow->Alpha(), 0);
    // The clock now stands at 1.75 s, just past the shadow's end at 1.7 s.
    rig.App().RunFor(0.7);  // 0.2 + 1.5 s
    EXPECT_FLOAT_EQ(surround->shadow->Alpha(), 0);

    // Back to work: the shadow returns, the bounds go.
    surround->StartSurrounds();
    // The clock has not moved since StartSurrounds, so both values must be restored at once and
    // not by another fade.
    EXPECT_FLOAT_EQ(surround->shadow->Alpha(), 1);
    EXPECT_FLOAT_EQ(alphaOfBounds(), 0);
}

}  // namespace
}  // namespace Vellumink::Coloring
