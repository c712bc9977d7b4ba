// The finish screen drawn on Mesa's software driver at phone and tablet sizes: the replay on
// white with fireworks over it, then the framed picture with its panel. With
// VK_COLORING_SHOTS set the frames are written there to look at.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Core.h"
#include "engine/render/Readback.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishScreenManager.h"
#include "src/coloring/surround/tests/SceneRig.h"

namespace Vellumink::Coloring {
namespace {

Engine::PixelImage Shot(Coloring::Test::SceneRig& rig, const std::string& name) {
    rig.App().Step(1.0 / 60.0);
    auto image = Engine::ReadScreenPixels(Engine::PixelFormat::RGBA);
    if (const char* dir = std::getenv("VK_COLORING_SHOTS"))
        Engine::WritePng(std::string(dir) + "/" + name, image);
    return image;
}

TEST(FinishLooks, ReplayThenPanelAtPhoneAndTabletSizes) {
    struct Case {
        int w, h, columns, rows;
        const char* name;
    };
    for (auto c : {Case{540, 960, 4, 4, "phone"}, Case{1536, 2048, 4, 4, "tablet"},
                   Case{540, 960, 6, 4, "phone-landscape"}}) {
        SCOPED_TRACE(c.name);
        Coloring::Test::SceneRig rig;
        Struct::Item item("p");
        item.categoryId = 4;
        item.backColorStr = "#ffffff";
        rig.AddPicture(item, Coloring::Test::GridPicture(c.columns, c.rows, 2.5f));
        std::string error;
        ASSERT_TRUE(rig.Open(item, c.w, c.h, &error)) << error;
        auto* finish = rig.Controller().FinishScreen();
        ASSERT_NE(finish, nullptr);
        rig.ColourEverything();
        rig.App().RunFor(1.0, 0.1);
        ASSERT_TRUE(finish->IsShown());
        std::string prefix = std::string("finish-") + c.name;
        rig.App().RunFor(0.3, 0.1);
        Shot(rig, prefix + "-fireworks.png");
        rig.App().RunFor(2.0, 0.1);
        Shot(rig, prefix + "-replay.png");
        rig.Controller().StopReproduceColoring();  // the skip button
        rig.App().RunFor(2.0, 0.1);
        auto shown = Shot(rig, prefix + "-shown.png");
        // No black band anywhere along the bottom.
        for (int x = 10; x < c.w; x += c.w / 8) {
            auto p = shown.At(x, 4);
            EXPECT_GT(p.r + p.g + p.b, 300) << "x " << x;
        }
    }
}

}  // namespace
}  // namespace Vellumink::Coloring
