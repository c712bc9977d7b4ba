// The finish screen on the virtual clock: the finish camera looks at the square around the
// picture's offset; with no next pictures the grid and its caption stay hidden; a next
// picture pressed during a replay ends the replay first; the screen hides with a new picture.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishScreenBottomPanel.h"
#include "src/coloring/finish/FinishScreenItemManager.h"
#include "src/coloring/finish/MandalaFinishScreenManager.h"
#include "src/coloring/surround/tests/SceneRig.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Coloring {
namespace {

using Coloring::Test::GridPicture;
using Coloring::Test::SceneRig;

Struct::Item Entry(const std::string& name, float offset) {
    Struct::Item item(name);
    item.categoryId = 4;
    item.offset = offset;
    item.backColorStr = "#ffffff";
    return item;
}

TEST(FinishCamera, ShiftsByTheOffsetAlongThePicturesLongSide) {
    struct Case {
        int columns, rows;
        float offset;
        Engine::Vec3 position;
        bool vertical;
    };
    for (const auto& c : {Case{3, 2, 1.0f, {1, 0, -20}, false}, Case{2, 3, -0.5f, {0, -0.5f, -20}, true},
                          Case{2, 2, 0.0f, {0, 0, -20}, false}}) {
        SceneRig rig;
        auto item = Entry("p", c.offset);
        rig.AddPicture(item, GridPicture(c.columns, c.rows, 2));
        ASSERT_TRUE(rig.Open(item));
        auto* finish = rig.Controller().FinishScreen();
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->finishCamera->GetTransform().Position(), c.position);
        EXPECT_FLOAT_EQ(finish->finishCamera->orthographicSize, 2);
        EXPECT_EQ(finish->IsVertical(), c.vertical);
    }
}

class FinishScreen : public ::testing::Test {
protected:
    void SetUp() override {
        item = Entry("p", 0);
        rig.AddPicture(item, GridPicture(2, 2, 2));
        rig.AddPicture(Entry("q", 0), GridPicture(2, 2, 2));
        ASSERT_TRUE(rig.Open(item));
        finish = dynamic_cast<MandalaFinishScreenManager*>(rig.Controller().FinishScreen());
        ASSERT_NE(finish, nullptr);
    }
    void Finish() {
        rig.ColourEverything();
        rig.App().RunFor(1.0);
        ASSERT_TRUE(finish->IsShown());
    }
    SceneRig rig;
    Struct::Item item;
    MandalaFinishScreenManager* finish = nullptr;
};

TEST_F(FinishScreen, ShowsAfterTheFinishAndWithoutNextPicturesHidesTheGridAndCaption) {
    EXPECT_FALSE(finish->IsShown());
    Finish();
    rig.App().RunFor(2.0);  // the groups fade in after the reframing
    auto* panel = finish->byNumbersPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetSceneObject().ActiveInScene());
    EXPECT_FALSE(panel->nextPicsText->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(panel->nextPicturesParent->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(finish->finishCamera->IsActiveAndEnabled());
    EXPECT_FALSE(finish->IsShining());  // not while the picture replays
}

TEST_F(FinishScreen, ThePanelComesInWhenTheReplayEnds) {
    Finish();
    rig.App().RunFor(2.1);  // the pause before the replay
    EXPECT_TRUE(finish->skipButton->ActiveSelf());
    EXPECT_FLOAT_EQ(finish->frameCanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(finish->GetMiddlePanelAnchoredPosY(), finish->middlePanelReplayY);
    rig.Controller().StopReproduceColoring();  // the skip button
    rig.App().RunFor(2.0);
    EXPECT_FALSE(finish->skipButton->ActiveSelf());
    EXPECT_FLOAT_EQ(finish->frameCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(finish->GetMiddlePanelAnchoredPosY(), finish->middlePanelShownY);
    EXPECT_TRUE(finish->IsShining());
}

TEST_F(FinishScreen, ANextPicturePressedDuringAReplayStopsItThenStartsThatPicture) {
    Finish();
    rig.App().RunFor(3.0);
    rig.Controller().ReproduceColoring();
    ASSERT_TRUE(rig.Controller().isReproduceColoring);
    auto* panel = finish->byNumbersPanel.Get();
    finish->SetNextPics(*panel, {{4, "q", Struct::ItemType::Free}});
    auto* cell =
        panel->nextPicturesParent->GetSceneObject().GetComponentInChildren<FinishScreenItemManager>(true);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ShownProgress(), -1);  // nothing coloured yet: no bar
    cell->StartNewPic();
    EXPECT_FALSE(rig.Controller().isReproduceColoring);
    EXPECT_FALSE(finish->IsShown());
    rig.App().RunFor(0.5);
    EXPECT_EQ(Struct::GameSessionData::Item->itemName, "q");
    EXPECT_EQ(rig.Controller().ItemName(), "q");
}

}  // namespace
}  // namespace Vellumink::Coloring
