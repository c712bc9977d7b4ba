// The finish screen on the virtual clock: the finish camera looks at the square around the
// picture's offset; with no next pictures the grid and its caption stay hidden; a next
// picture pressed during a replay ends the replay first; the screen hides with a new picture.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/services/ReviewPrompt.h"
#include "engine/services/Share.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ByNumbersPreservationData.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishScreenBottomPanel.h"
#include "src/coloring/finish/FinishScreenItemManager.h"
#include "src/coloring/finish/MandalaFinishScreenManager.h"
#include "src/coloring/finish/ReplayExport.h"
#include "src/coloring/surround/tests/SceneRig.h"
#include "src/dialogs/GetCoinsDialog.h"
#include "src/dialogs/RateUsDialog.h"
#include "src/dialogs/SetAvatarDialog.h"
#include "src/remote/Pathes.h"
#include "src/services/RateUsUtils.h"
#include "src/struct/Categories.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/SavedData.h"

namespace Vellumink::Coloring {
namespace {

using Coloring::Test::GridPicture;
using Coloring::Test::SceneRig;

// Every picture made here is in category 4. The tests repeat that 4 as a literal when they record
// progress or name a next picture, so the two have to change together.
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
    // A 3 by 2 grid is wide, so an offset of 1 puts the camera at x 1. A 2 by 3 grid is tall, so
    // -0.5 puts it at y -0.5. The square without an offset stays centred and counts as not
    // vertical.
    for (const auto& c : {Case{3, 2, 1.0f, {1, 0, -20}, false}, Case{2, 3, -0.5f, {0, -0.5f, -20}, true},
                          Case{2, 2, 0.0f, {0, 0, -20}, false}}) {
        SceneRig rig;
        auto item = Entry("p", c.offset);
        rig.AddPicture(item, GridPicture(c.columns, c.rows, 2));
        ASSERT_TRUE(rig.Open(item));
        auto* finish = rig.Controller().FinishScreen();
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->finishCamera->GetTransform().Position(), c.position);
        // The shorter side is two cells in all three cases, so one size fits them whichever way
        // the camera moved.
        EXPECT_FLOAT_EQ(finish->finishCamera->orthographicSize, 2);
        EXPECT_EQ(finish->IsVertical(), c.vertical);
    }
}

// Each test starts with the 2 by 2 picture p open and nothing coloured. A test drives the
// controller through Finish and then moves the clock itself, so the times in the tests are counted
// from the end of Finish.
class FinishScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The saved data the controller records progress in.
        saved = std::make_shared<Struct::Categories>();
        saved->SetSavedData(Struct::SavedData::Load(rig.DataFolder() / "cdata.cd"));
        Struct::Items::SetCurrent(saved);
        // The saved data is put in place by hand above, so the flag that tells the session it is
        // there is set by hand too.
        Struct::GameSessionData::wasDataDeserialised = true;
        item = Entry("p", 0);
        rig.AddPicture(item, GridPicture(2, 2, 2));
        // q is only added, not opened: it is the picture the tests offer as the next one.
        rig.AddPicture(Entry("q", 0), GridPicture(2, 2, 2));
        ASSERT_TRUE(rig.Open(item));
        // The tests read fields of the derived screen, hence the cast; it gives null for any other
        // finish screen, and the assertion then ends the set-up.
        finish = dynamic_cast<MandalaFinishScreenManager*>(rig.Controller().FinishScreen());
        ASSERT_NE(finish, nullptr);
    }
    // Returns with the screen up but still in the pause before the replay. A failed ASSERT leaves
    // only this method, so the calling test records the failure and carries on.
    void Finish() {
        rig.ColourEverything();
        rig.App().RunFor(1.0);
        ASSERT_TRUE(finish->IsShown());
    }
    // The current items are static state, so they are cleared here to keep this test's saved data
    // out of the next one.
    void TearDown() override { Struct::Items::SetCurrent(nullptr); }
    SceneRig rig;
    std::shared_ptr<Struct::Categories> saved;
    Struct::Item item;
    // Borrowed from the rig's controller; a test that opens another picture and goes on using the
    // screen asks for it again.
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
    // The frame's fade and the middle panel's move from its replay height take time; two seconds
    // let both reach their end values, which are then compared exactly.
    rig.App().RunFor(2.0);
    EXPECT_FALSE(finish->skipButton->ActiveSelf());
    EXPECT_FLOAT_EQ(finish->frameCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(finish->GetMiddlePanelAnchoredPosY(), finish->middlePanelShownY);
    EXPECT_TRUE(finish->IsShining());
}

TEST_F(FinishScreen, SkippingDuringThePauseBeforeTheReplayRevealsThePanelAndStartsNoReplay) {
    Finish();
    rig.App().RunFor(1.0);  // within the pause
    rig.Controller().StopReproduceColoring();
    // Checked without a step in between: the button has to go within the call itself.
    EXPECT_FALSE(finish->skipButton->ActiveSelf());
    // This runs to 3.0 s after Finish, past the 2.1 s at which the test above finds the replay
    // under way. A replay still pending would have started by then and stopped the shining.
    rig.App().RunFor(2.0);
    EXPECT_FLOAT_EQ(finish->frameCanvasGroup->alpha, 1);
    EXPECT_TRUE(finish->IsShining());  // no replay took the sparkle away
}

TEST_F(FinishScreen, ANextPicturePressedDuringAReplayStopsItThenStartsThatPicture) {
    Finish();
    rig.App().RunFor(3.0);
    // Started by a direct call, so the test does not depend on how far the screen's own replay has
    // got.
    rig.Controller().ReproduceColoring();
    ASSERT_TRUE(rig.Controller().isReproduceColoring);
    auto* panel = finish->byNumbersPanel.Get();
    // The list is filled by hand with the one picture q, since the screen finds no next pictures
    // by itself in this set-up.
    finish->SetNextPics(*panel, {{4, "q", Struct::ItemType::Free}});
    auto* cell =
        panel->nextPicturesParent->GetSceneObject().GetComponentInChildren<FinishScreenItemManager>(true);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ShownProgress(), -1);  // nothing coloured yet: no bar
    cell->StartNewPic();
    // The replay has to be over and the screen hidden when StartNewPic returns; the picture itself
    // is looked at only after half a second, once it has had time to open.
    EXPECT_FALSE(rig.Controller().isReproduceColoring);
    EXPECT_FALSE(finish->IsShown());
    rig.App().RunFor(0.5);
    // The session's item and the controller's name both have to move to q, or progress and picture
    // would disagree.
    EXPECT_EQ(Struct::GameSessionData::Item->itemName, "q");
    EXPECT_EQ(rig.Controller().ItemName(), "q");
}

TEST_F(FinishScreen, TheCoinRewardIsOfferedOnceForAFirstFinishOnly) {
    int offered = 0;
    // A counter stands in for the dialog, so each offer adds one and nothing opens over the
    // screen.
    rig.Controller().getCoinsDialog = [&] { ++offered; };
    Finish();
    EXPECT_EQ(offered, 0);  // after the replay
    rig.App().RunFor(2.1);
    rig.Controller().StopReproduceColoring();
    // No step is run after the stop: ending the replay makes the offer in the same call.
    EXPECT_EQ(offered, 1);
    // Coloured again in the same visit: no second offer.
    rig.ByNumbers().Refresh();
    rig.App().RunFor(0.5);
    // The counter is installed again so that the unchanged 1 below means no offer was made, not
    // that no callback was set.
    rig.Controller().getCoinsDialog = [&] { ++offered; };
    Finish();
    rig.App().RunFor(2.1);
    rig.Controller().StopReproduceColoring();
    EXPECT_EQ(offered, 1);
    // Opened again later, already finished: none either.
    ASSERT_TRUE(rig.Open(item));
    EXPECT_TRUE(rig.Controller().itemWasFinishedEarlier);
    rig.Controller().getCoinsDialog = [&] { ++offered; };
    // Asked for directly, without colouring or a replay, so that only the decision whether to
    // offer is tested.
    rig.Controller().ShowGetCoinsDialogIfNeeded();
    EXPECT_EQ(offered, 1);
}

// The review prompt on the sixth finished picture: the app's rate-us dialog, after the day's
// coin reward asked for in the same moment, never on top of it; the fifth asks for nothing.
TEST_F(FinishScreen, TheSixthFinishedPictureAsksForAReviewOnceTheCoinRewardIsPutAway) {
    // The first pass adds f0 to f3, so four are finished and p becomes the fifth. In the second
    // pass the count is already 5, the filling loop does not run, and q becomes the sixth. The
    // passes build on each other and cannot be swapped.
    for (int earlier : {4, 5}) {
        SCOPED_TRACE(earlier);
        // p finished as the fifth picture, then q as the sixth.
        for (int i = saved->GetFinishedItemsCount(); i < 4; ++i)
            saved->SetItemWasFinished(4, "f" + std::to_string(i), Struct::ItemType::Free);
        ASSERT_EQ(saved->GetFinishedItemsCount(), earlier);
        item = Entry(earlier == 4 ? "p" : "q", 0);
        ASSERT_TRUE(rig.Open(item));
        // The screen and both dialogs are looked up again in each pass, after Open, so that no
        // pointer from the previous picture is used.
        finish = dynamic_cast<MandalaFinishScreenManager*>(rig.Controller().FinishScreen());
        auto& world = rig.App().GetWorld();
        auto* coins = world.FindObjectOfType<Dialogs::GetCoinsDialog>(true);
        auto* rateUs = world.FindObjectOfType<Dialogs::RateUsDialog>(true);
        ASSERT_TRUE(coins && rateUs);
        // The coin reward offered at the same moment as the prompt.
        rig.Controller().getCoinsDialog = [coins] { coins->ShowDialog(); };
        Finish();
        rig.App().RunFor(2.1);
        rig.Controller().StopReproduceColoring();
        rig.App().RunFor(1.0);
        ASSERT_TRUE(coins->IsShowing());
        EXPECT_FALSE(rateUs->IsShowing());
        coins->OnGetCoinsClick();
        rig.App().RunFor(1.0);
        EXPECT_FALSE(coins->IsShowing());
        EXPECT_EQ(rateUs->IsShowing(), earlier == 5);
        // The service's own count tells a prompt that was asked for from a dialog that merely
        // happens to be visible.
        EXPECT_EQ(Engine::ReviewPrompt::Current().Count(), earlier == 5 ? 1 : 0);
        if (earlier < 5)
            continue;
        // "Later": one record of the prompt, and it is put away.
        EXPECT_FALSE(Engine::Preferences::Shared().HasKey(Core::RateUsUtils::RateUsInfoKey));
        rateUs->OnLaterButtonClick();
        rig.App().RunFor(0.5);
        EXPECT_FALSE(rateUs->IsShowing());
        EXPECT_EQ(Engine::Preferences::Shared().GetInt(Core::RateUsUtils::RateUsShownKey), 1);
        // This count is separate from the key above: it stays at 0 although the dialog was shown
        // and put off.
        EXPECT_EQ(Core::RateUsUtils::GetRateUsShowsCount(), 0);
    }
}

// The round button at the top of the finish screen offers the finished picture as the
// profile's avatar; yes stores the by-numbers snapshot's path.
TEST_F(FinishScreen, TheAvatarButtonOffersThePictureAsTheProfilesAvatar) {
    auto& world = rig.App().GetWorld();
    auto* dialog = world.FindObjectOfType<Dialogs::SetAvatarDialog>(true);
    ASSERT_NE(dialog, nullptr);
    Finish();
    rig.App().RunFor(2.1);
    rig.Controller().StopReproduceColoring();
    rig.App().RunFor(2.0);
    auto* coins = world.FindObjectOfType<Dialogs::GetCoinsDialog>(true);
    // The end of the replay may bring up the coin reward. It is collected first if so, to leave
    // the finish screen free for the button.
    if (coins && coins->IsShowing()) {
        coins->OnGetCoinsClick();
        rig.App().RunFor(1.0);
    }
    Engine::SceneObject* button = nullptr;
    // The button is found by its scene name, so renaming that object breaks this test.
    for (auto* b : world.FindObjectsOfType<Engine::Button>())
        if (b->GetSceneObject().Name() == "AvatarButton")
            button = &b->GetSceneObject();
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(finish->frameCanvasGroup->alpha, 1) << "in with the panel";
    // Runs the click handlers directly; whether a tap at the button's place would reach it is not
    // covered.
    button->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(dialog->IsShowing());
    dialog->OnYesButtonClick();
    EXPECT_EQ(Engine::Preferences::Shared().GetString(Struct::CommonStrings::PathToFileAvatar),
              Remote::Pathes::GetPathToPreviewByNumbers(item.categoryId, item.itemName).string());
    // The path is checked right after the yes, while the dialog gets three seconds to close.
    rig.App().RunFor(3.0);
    EXPECT_FALSE(dialog->IsShowing());
}

TEST_F(FinishScreen, ACellShowsItsProgressOnlyBetweenOneAndNinetyNine) {
    auto* panel = finish->byNumbersPanel.Get();
    // The two ends, 0 and 100, both give -1 and no bar; 37 stands for the values between.
    for (auto [percent, shown] : {std::pair{0, -1}, std::pair{37, 37}, std::pair{100, -1}}) {
        saved->SetByNumbersModeProgressOnItem(4, "q", percent, Struct::ItemType::Free);
        panel->ClearNextPics();
        // A frame passes between clearing and filling, so that the lookup below meets the new cell
        // and not the one from the previous percentage.
        rig.App().Step(1.0 / 60);
        finish->SetNextPics(*panel, {{4, "q", Struct::ItemType::Free}});
        auto* cell =
            panel->nextPicturesParent->GetSceneObject().GetComponentInChildren<FinishScreenItemManager>(true);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->ShownProgress(), shown) << percent;
        EXPECT_EQ(cell->progressBar->ActiveSelf(), shown > 0) << percent;
        if (shown > 0) {
            // The bar's fill is a fraction, 37 / 100 = 0.37, while the two texts carry the whole
            // number.
            EXPECT_FLOAT_EQ(cell->progressFront->fillAmount, 0.37f);
            EXPECT_EQ(cell->progressText->text, "37 %");
            EXPECT_EQ(cell->progressBackText->text, "37 %");
        }
    }
}

TEST(FinishShare, SharesTheWatermarkedImageWithTheAppsText) {
    SceneRig rig;
    auto item = Entry("p", 0);
    rig.AddPicture(item, GridPicture(2, 2, 2));
    std::string error;
    ASSERT_TRUE(rig.Open(item, 540, 960, &error)) << error;
    rig.ColourEverything();
    rig.App().RunFor(1.0);
    // Capturing starts just before the call, so lines logged while the picture was opened and
    // coloured cannot satisfy the check.
    Engine::LogCapture log;
    rig.Controller().FinishScreen()->Share();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "MainText Vellumink: "));
    EXPECT_TRUE(std::filesystem::exists(rig.DataFolder() / "share.png"));
    EXPECT_EQ(Engine::Share::Current().Count(), 1);
}

TEST(FinishShare, TheReplayIsSharedAsAnAnimationAndThePictureStaysFinished) {
    SceneRig rig;
    auto item = Entry("p", 0);
    rig.AddPicture(item, GridPicture(4, 4, 2));
    std::string error;
    ASSERT_TRUE(rig.Open(item, 540, 960, &error)) << error;
    rig.ColourEverything();
    rig.App().RunFor(1.0);
    auto path = rig.Controller().FinishScreen()->ShareReplay();
    ASSERT_FALSE(path.empty());
    auto bytes = Vk::Test::ReadText(path);
    // The length is checked first because the slices below need it: a WebP file starts with RIFF,
    // four bytes of size, then WEBP at byte 8.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WEBP");
    // The ANIM chunk belongs to animated WebP files, so a still picture would fail here.
    EXPECT_NE(bytes.find("ANIM"), std::string::npos);
    EXPECT_LT(bytes.size(), 3u * 1024 * 1024);
    EXPECT_EQ(Engine::Share::Current().Count(), 1);
    // Afterwards every overlay is dissolved again: the picture shows finished.
    auto* overlays = rig.ByNumbers().frontMeshesManager.Get();
    // The 4 by 4 grid has 16 regions, ids 0 to 15; a different grid above needs a different bound
    // here.
    for (int id = 0; id < 16; ++id)
        EXPECT_FLOAT_EQ(overlays->MaterialOf(id)->GetFloat(FrontMeshesManager::DissolveAmount), 1.0f) << id;
}

TEST(ReplayAnimation, FollowsTheTapOrderAndRefusesMismatchedFrames) {
    ByNumbersPreservationData data(2, 4);
    // Layers 2, 0 and 3 are marked in that order and layer 1 not at all, so the result follows the
    // marking rather than the ids and leaves 1 out.
    data.MarkAsColored(2, {0, 0}, 0);
    data.MarkAsColored(0, {0, 0}, 1);
    data.MarkAsColored(3, {0, 0}, 2);
    EXPECT_EQ(TapOrder(data), (std::vector<int>{2, 0, 3}));

    // The byte counts match the sizes, 2 * 2 * 3 = 12 and 3 * 2 * 3 = 18. Each image is valid
    // alone, and only the differing widths can make the pair fail.
    Engine::PixelImage a{2, 2, 3, std::vector<std::uint8_t>(12, 200)};
    Engine::PixelImage b{3, 2, 3, std::vector<std::uint8_t>(18, 100)};
    EXPECT_TRUE(EncodeAnimatedWebp({a, a}, {100, 100}, 70));
    auto bad = EncodeAnimatedWebp({a, b}, {100, 100}, 70);
    EXPECT_FALSE(bad);
    // Frames are counted from 0 in the message, so the second one, b, is frame 1.
    EXPECT_NE(bad.error.find("frame 1"), std::string::npos);
    EXPECT_FALSE(EncodeAnimatedWebp({}, {}, 70));
}

}  // namespace
}  // namespace Vellumink::Coloring
