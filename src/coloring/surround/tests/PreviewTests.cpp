// The snapshots as the scene writes them: the square around the picture's offset, beside the
// progress file, on every save; a snapshot that cannot be written is logged and the progress
// record stays; the share image adds the watermark. Drawn on Mesa's software driver.
#include <gtest/gtest.h>

#include <span>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/surround/tests/SceneRig.h"

namespace Vellumink::Coloring {
namespace {

using Test::GridColor;
using Test::GridPicture;
using Test::SceneRig;

Struct::Item Entry(float offset) {
    Struct::Item item("p");
    item.categoryId = 4;
    item.offset = offset;
    item.backColorStr = "#ffffff";
    return item;
}

std::shared_ptr<Engine::Texture2D> ReadPng(const std::filesystem::path& path) {
    auto bytes = Engine::Files::ReadText(path);
    if (!bytes)
        return nullptr;
    auto load = Engine::Texture2D::FromPng(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.value.data()), bytes.value.size()),
        path.string());
    return load.texture;
}

// (x, y) from the top-left, as the file stores it.
Engine::Color32 At(const Engine::Texture2D& t, int x, int y) {
    return t.GetPixel(x, t.Height() - 1 - y);
}

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(PreviewCamera, LooksAtTheSquareOfTheShortSideAroundTheOffset) {
    struct Case {
        int columns, rows;
        float offset;
        Engine::Vec3 position;
    };
    for (const auto& c : {Case{3, 2, 1.0f, {1, 0, -20}}, Case{2, 3, -0.5f, {0, -0.5f, -20}}}) {
        SceneRig rig;
        auto item = Entry(c.offset);
        rig.AddPicture(item, GridPicture(c.columns, c.rows, 2));
        ASSERT_TRUE(rig.Open(item));
        auto* preview = rig.Find<PreviewManager>();
        EXPECT_EQ(preview->GetTransform().Position(), c.position);
        EXPECT_FLOAT_EQ(preview->previewCamera->orthographicSize, 2);
        EXPECT_EQ(preview->IsVertical(), c.rows > c.columns);
        EXPECT_FLOAT_EQ(preview->GetOffset(), c.offset);
        EXPECT_FALSE(preview->previewCamera->IsActiveAndEnabled());  // draws only when asked
    }
}

class PreviewRender : public ::testing::Test {
protected:
    bool Open(float offset, int columns = 3, int rows = 2) {
        item = Entry(offset);
        rig.AddPicture(item, GridPicture(columns, rows, 2));
        std::string error;
        if (!rig.Open(item, 540, 960, &error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return true;
    }
    SceneRig rig;
    Struct::Item item;
};

TEST_F(PreviewRender, ALandscapeSnapshotIsTheSquareAroundItsOffset) {
    ASSERT_TRUE(Open(1.0f));  // 6 × 4: the square spans the second and third columns
    rig.ColourEverything();
    rig.App().RunFor(1.0);  // the dissolves, then the finish saves
    auto png = ReadPng(rig.DataFolder() / "4/p.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 512);
    EXPECT_EQ(png->Height(), 512);
    EXPECT_TRUE(Near(At(*png, 64, 384), GridColor(1)));
    EXPECT_TRUE(Near(At(*png, 448, 384), GridColor(2)));
    EXPECT_TRUE(Near(At(*png, 64, 128), GridColor(4)));
    EXPECT_TRUE(Near(At(*png, 448, 128), GridColor(5)));
}

TEST_F(PreviewRender, EverySaveWritesTheSnapshotAndItShowsTheProgress) {
    ASSERT_TRUE(Open(0, 2, 2));
    rig.Controller().SaveCurrentData();
    auto blank = ReadPng(rig.DataFolder() / "4/p.png");
    ASSERT_TRUE(blank);
    // Uncoloured: the overlays' white, and no labels.
    EXPECT_TRUE(Near(At(*blank, 128, 384), {255, 255, 255, 255}, 40));
    rig.ColourEverything();
    rig.App().RunFor(1.0);
    auto done = ReadPng(rig.DataFolder() / "4/p.png");
    ASSERT_TRUE(done);
    EXPECT_TRUE(Near(At(*done, 128, 384), GridColor(0)));
}

TEST_F(PreviewRender, AFreeModeSaveWritesItsOwnSnapshot) {
    ASSERT_TRUE(Open(0, 2, 2));
    rig.Controller().SwitchModes(true);
    ASSERT_FALSE(rig.Controller().IsByNumbersMode());
    std::filesystem::remove(rig.DataFolder() / "4/p.png");
    rig.Controller().SaveCurrentData();
    auto free = ReadPng(rig.DataFolder() / "4/p_free.png");
    ASSERT_TRUE(free);
    EXPECT_EQ(free->Width(), 512);
    // Only the mode in use writes.
    EXPECT_FALSE(std::filesystem::exists(rig.DataFolder() / "4/p.png"));
}

TEST_F(PreviewRender, ASnapshotThatCannotBeWrittenIsLoggedAndTheProgressStays) {
    ASSERT_TRUE(Open(0, 2, 2));
    // A folder where the snapshot goes: the file cannot replace it.
    std::filesystem::create_directories(rig.DataFolder() / "4/p.png/blocked");
    Engine::LogCapture log;
    rig.ColourEverything();
    rig.App().RunFor(1.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Save preview"));
    auto progress = Engine::Files::ReadText(rig.DataFolder() / "4/p.txt");
    ASSERT_TRUE(progress);
    EXPECT_NE(progress.value.find("apiVersion"), std::string::npos);
    // The picture reopens finished.
    ASSERT_TRUE(rig.Open(item));
    EXPECT_EQ(rig.ByNumbers().Data->GetFirstAvailableColorId(), -1);
}

TEST_F(PreviewRender, TheShareImageCarriesTheWatermark) {
    ASSERT_TRUE(Open(0, 2, 2));  // 4 × 4: the badge spans the bottom of the square
    auto* surround = rig.Find<ColoringSurroundManager>();
    ASSERT_TRUE(surround->watermark && surround->watermark->ActiveSelf())
        << "the watermark art (ui/watermark.svg) is missing from the assets folder";
    rig.ColourEverything();
    rig.App().RunFor(1.0);
    auto share = rig.Find<PreviewManager>()->MakeShareImage();
    ASSERT_TRUE(share) << share.error;
    auto file = ReadPng(rig.DataFolder() / "share.png");
    auto preview = ReadPng(rig.DataFolder() / "4/p.png");
    ASSERT_TRUE(file && preview);
    // Inside the badge (its pill is 88 % white): light in the share image, the region's colour
    // in the snapshot. The same place above the badge is alike in both.
    Engine::Color32 badge = At(*file, 461, 422);
    EXPECT_GT(badge.r + badge.g + badge.b, 3 * 200);
    EXPECT_TRUE(Near(At(*preview, 461, 422), GridColor(1)));
    EXPECT_TRUE(Near(At(*file, 400, 300), At(*preview, 400, 300)));
    EXPECT_EQ(rig.Find<PreviewManager>()->previewCamera->cullingMask, 1u);
}

}  // namespace
}  // namespace Vellumink::Coloring
