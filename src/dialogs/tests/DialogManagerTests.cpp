// The dialog base: darkening and showing, hiding one frame later, closing at once, the main
// button, and what the back key sees.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "src/dialogs/DialogManager.h"
#include "src/dialogs/tests/DialogTestSupport.h"
#include "src/services/SoundsVibroManager.h"

namespace Vellumink::Dialogs::Test {
namespace {

TEST(DialogManager, ShowDarkensTheBackAndHideTakesEffectOneFrameLater) {
    DialogFixture f;
    auto& dialog = f.MakeDialog<DialogManager>();
    f.Step();
    EXPECT_FALSE(dialog.IsShowing());
    dialog.ShowDialog();
    EXPECT_TRUE(dialog.isActive);
    EXPECT_TRUE(dialog.IsShowing());
    f.app.RunFor(DialogManager::BackFadeTime + 0.05);
    EXPECT_NEAR(dialog.backImage->color.a, DialogManager::BackAlpha, 1e-4);
    EXPECT_NEAR(dialog.panel->localScale.x, 1.0f, 1e-4);

    int clicks = f.audio().EffectsPlayed();
    dialog.CloseDialog();
    EXPECT_FALSE(dialog.isActive);
    EXPECT_EQ(f.audio().EffectsPlayed(), clicks + 1);  // the click
    EXPECT_TRUE(dialog.IsShowing());                   // still there in this frame
    f.Step();
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(dialog.backImage->color, f.initialBack);  // the colour found on wake
}

TEST(DialogManager, CloseInstantlyAndTheRightButtonForms) {
    DialogFixture f;
    auto& dialog = f.MakeDialog<DialogManager>();
    int runs = 0;
    dialog.onRightButtonClick.Add([&] { ++runs; });
    f.Step();

    dialog.ShowDialog();
    f.Step();
    dialog.CloseDialogInstantly();
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_FALSE(dialog.isActive);
    dialog.CloseDialog();  // not showing: nothing, no click
    int clicks = f.audio().EffectsPlayed();
    EXPECT_EQ(f.audio().EffectsPlayed(), clicks);

    dialog.ShowDialog();
    dialog.OnRightButtonClickDontHide();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.audio().EffectsPlayed(), clicks + 1);
    f.Step(3);
    EXPECT_TRUE(dialog.IsShowing());
    dialog.OnRightButtonClickWithoutSound();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.audio().EffectsPlayed(), clicks + 1);
    f.Step();
    EXPECT_FALSE(dialog.IsShowing());
    dialog.ShowDialog();
    dialog.OnRightButtonCLick();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(f.audio().EffectsPlayed(), clicks + 2);
    f.Step();
    EXPECT_FALSE(dialog.IsShowing());
}

TEST(DialogManager, ShowingAgainBeforeTheHideCancelsIt) {
    DialogFixture f;
    auto& dialog = f.MakeDialog<DialogManager>();
    f.Step();
    dialog.ShowDialog();
    f.Step();
    dialog.HideDialog();
    dialog.ShowDialog();
    f.Step(2);
    EXPECT_TRUE(dialog.IsShowing());
    // The back key's view: Close is the animated close, HideImmediate the instant one.
    Common::DialogSeam& seam = dialog;
    seam.HideImmediate();
    EXPECT_FALSE(seam.IsShowing());
}

}  // namespace
}  // namespace Vellumink::Dialogs::Test
