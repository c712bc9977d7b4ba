// The pinch and long-tap steps, the congratulations and the end of the tutorial, played
// through the input system on the virtual clock.

#include "engine/ui/Text.h"
#include "src/struct/CommonStrings.h"
#include "src/tutorial/CongratzManager.h"
#include "src/tutorial/Decorations.h"
#include "src/tutorial/tests/TutorialSceneFixture.h"

namespace Vellumink::Tutorial::Test {
namespace {

using Struct::CommonStrings;

// Preferences keys of the three steps' progress. The tests read 1 after the tap step has opened
// and 2 once a step is complete; a key not yet written reads as -1 through Stored.
constexpr const char* TapKey = "StepVellumink.Tutorial.TapStep";
constexpr const char* PinchKey = "StepVellumink.Tutorial.PinchStep";
constexpr const char* LongTapKey = "StepVellumink.Tutorial.LongTapStep";

class TutorialStepsTest : public TutorialSceneTest {
protected:
    // Window pixels count from the top, so this lies above the middle: (270, 320) at 540x960. A
    // pinch from 120 to 320 apart then spreads the fingers to x 110 and 430, still inside the
    // window.
    Vec2 ScreenCentre() {
        return {static_cast<float>(Engine::Screen::Width()) / 2,
                static_cast<float>(Engine::Screen::Height()) / 3};
    }
    void CompleteTapStep() {
        TapLayer(Data().GetCurrentLayers().front());
        ASSERT_TRUE(tutorial->IsTapStepCompleted());
    }
    // From the start to the long-tap step, every gesture as taught.
    void PlayUntilLongTapStep() {
        CompleteTapStep();
        ColourUntil(tutorial->config.colorIdForPinch);
        ASSERT_TRUE(tutorial->IsPinchStep());
        app->RunFor(1.0);
        Pinch(ScreenCentre(), 120, 320);
        ASSERT_TRUE(tutorial->IsPinchStepComplete());
        ColourUntil(tutorial->config.colorIdForLongTap);
        ASSERT_TRUE(tutorial->IsLongTapStep());
        app->RunFor(1.0);  // the camera back at its start, the step shown
    }
    // Has to run before Open: the stored 2 is what keeps the pinch and long-tap steps from showing
    // in the scene opened afterwards. A pinch step would also refuse the taps that colour the
    // picture.
    static void SetAllStepsComplete() {
        for (const char* key : {TapKey, PinchKey, LongTapKey})
            Engine::Preferences::Shared().SetInt(key, 2);
    }
};

TEST_F(TutorialStepsTest, APinchDuringTheTapStepIsIgnored) {
    Open();
    float before = camera->OrthographicSize();
    Pinch(ScreenCentre(), 120, 320);
    // The same spread zooms in once the tap step is complete, so an unchanged size shows that the
    // gesture did not reach the camera.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), before);
    EXPECT_TRUE(tutorial->IsTapStep());
    EXPECT_FALSE(tutorial->IsPinchStepComplete());
}

TEST_F(TutorialStepsTest, APinchBeforeThePinchColourCompletesThatStepEarlyAndItNeverShows) {
    Open();
    CompleteTapStep();
    float before = camera->OrthographicSize();
    Pinch(ScreenCentre(), 120, 320);
    EXPECT_LT(camera->OrthographicSize(), before);
    EXPECT_TRUE(tutorial->IsPinchStepComplete());
    EXPECT_EQ(Stored(PinchKey), 2);
    ColourUntil(tutorial->config.colorIdForPinch);
    app->RunFor(1.0);
    EXPECT_FALSE(tutorial->IsPinchStep());
    EXPECT_FALSE(tutorial->pinchStep->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialStepsTest, DuringThePinchStepTapsDoNotPaintAndAPinchCompletesIt) {
    Open();
    CompleteTapStep();
    ColourUntil(tutorial->config.colorIdForPinch);
    ASSERT_TRUE(tutorial->IsPinchStep());
    app->RunFor(1.0);
    EXPECT_TRUE(tutorial->pinchStep->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(tutorial->pinchStep->canvasGo->ActiveSelf());
    // The search booster is dimmed and out of reach while the pinch is taught.
    ASSERT_TRUE(tutorial->pinchStep->searchCanvasGroup);
    EXPECT_NEAR(tutorial->pinchStep->searchCanvasGroup->alpha, PinchStep::DimmedSearchAlpha, 0.01f);
    EXPECT_FALSE(tutorial->pinchStep->searchCanvasGroup->interactable);

    int seed = Data().GetCurrentLayers().front();
    // The region is of the selected colour, so a wrong colour cannot be why it stays empty. It is
    // tried as a real touch and by a direct call to the controller, which shows that the refusal
    // does not depend on the gesture recogniser.
    TapLayer(seed);
    scene.controller->OnTap(PointIn(seed), 0.11f);
    EXPECT_TRUE(Uncoloured(tutorial->config.colorIdForPinch, seed));

    Pinch(ScreenCentre(), 120, 320);
    EXPECT_TRUE(tutorial->IsPinchStepComplete());
    // The step counts as complete at once, but its objects need time to go inactive and the search
    // booster to return to full alpha.
    app->RunFor(0.6);
    EXPECT_FALSE(tutorial->pinchStep->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tutorial->pinchStep->canvasGo->ActiveSelf());
    EXPECT_NEAR(tutorial->pinchStep->searchCanvasGroup->alpha, 1.0f, 0.01f);
    EXPECT_TRUE(tutorial->pinchStep->searchCanvasGroup->interactable);
    // Now the seeds take their colour.
    scene.controller->OnTap(PointIn(seed), 0.0f);
    EXPECT_FALSE(Uncoloured(tutorial->config.colorIdForPinch, seed));
}

TEST_F(TutorialStepsTest, DuringTheLongTapStepAPlainTapDoesNothingAndAHoldAndDragCompletesIt) {
    Open();
    PlayUntilLongTapStep();
    EXPECT_TRUE(tutorial->LongTapReady());
    const int colour = tutorial->config.colorIdForLongTap;
    auto layers = Data().GetCurrentLayers();
    ASSERT_GE(layers.size(), 2u);
    TapLayer(layers[0]);
    EXPECT_TRUE(Uncoloured(colour, layers[0]));
    EXPECT_TRUE(tutorial->IsLongTapStep());

    // Hold still until the long press is full, then drag to another region and lift.
    Vec2 from = Window(PointIn(layers[0])), to = Window(PointIn(layers[1]));
    Touch(FingerA, Engine::PointerPhase::Down, from);
    app->RunFor(1.0);
    // Twenty moves with a frame after each, i / 20 running from 0.05 to 1, so the finger reaches
    // the other region in a third of a second and passes through the points between.
    for (int i = 1; i <= 20; ++i) {
        Touch(FingerA, Engine::PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / 20));
        Frames();
    }
    Touch(FingerA, Engine::PointerPhase::Up, to);
    Frames(3);
    EXPECT_FALSE(Uncoloured(colour, layers[0]));
    EXPECT_TRUE(tutorial->IsLongTapStepComplete());
    EXPECT_EQ(Stored(LongTapKey), 2);
}

TEST_F(TutorialStepsTest, ChoosingTheLongTapColourByHandStartsThatStep) {
    Open();
    CompleteTapStep();
    EXPECT_FALSE(tutorial->LongTapReady());
    // Picks the colour from the palette with the pinch step still undone and without filling the
    // colours before it, so the selection alone starts the step.
    palette->ClickOnColor(tutorial->config.colorIdForLongTap);
    EXPECT_TRUE(tutorial->IsLongTapStep());
    EXPECT_TRUE(tutorial->LongTapReady());
    EXPECT_TRUE(tutorial->longTapStep->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialStepsTest, AfterCompletionTheSceneShowsOnlyTheTapStep) {
    SetAllStepsComplete();
    Open();
    EXPECT_TRUE(tutorial->IsTapStep());
    // Opening the scene has written 1 over the stored 2: the tap step runs again although it was
    // complete.
    EXPECT_EQ(Stored(TapKey), 1);
    CompleteTapStep();
    ColourUntil(tutorial->config.colorIdForPinch);
    EXPECT_FALSE(tutorial->IsPinchStep());
    ColourUntil(tutorial->config.colorIdForLongTap);
    EXPECT_FALSE(tutorial->IsLongTapStep());
    app->RunFor(1.0);
    EXPECT_FALSE(tutorial->pinchStep->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tutorial->longTapStep->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialStepsTest, CongratulationsFollowFinishedColoursAndTheEleventhWrapsToTheFirst) {
    Open();
    auto* congratz = app->GetWorld().FindObjectOfType<CongratzManager>();
    ASSERT_TRUE(congratz);
    // Makes each text equal its key, so the checks read which entry was shown, whatever the
    // language. It must be set before colour 0 is finished, as that shows the first text.
    congratz->translate = [](const std::string& key) { return key; };
    CompleteTapStep();
    ColourUntil(1);  // colour 0 done: the first text and stars
    ASSERT_TRUE(congratz->Previous());
    EXPECT_EQ(congratz->Previous()->text->text, "Congratz/0");
    EXPECT_TRUE(congratz->PreviousStars());

    std::vector<std::string> labels;
    // Entry 0 is already shown, so call i shows entry (i + 1) % 10: i = 8 gives 9, and i = 9 gives
    // 0 again.
    for (int i = 0; i < 10; ++i) {
        congratz->ShowCongratz();
        labels.push_back(congratz->Previous()->text->text);
    }
    EXPECT_EQ(labels[0], "Congratz/1");
    EXPECT_EQ(labels[8], "Congratz/9");
    EXPECT_EQ(labels[9], "Congratz/0") << "the eleventh";
    // Each call replaces the last congratulation; two frames let the replaced ones leave the world
    // before the count.
    Frames(2);
    EXPECT_EQ(app->GetWorld().FindObjectsOfType<Congratz>().size(), 1u) << "one at a time";
    app->RunFor(3.5);
    EXPECT_TRUE(app->GetWorld().FindObjectsOfType<Congratz>().empty()) << "it fades and goes";
}

TEST_F(TutorialStepsTest, NoCongratulationWhenThePinchStepComesNext) {
    Open();
    auto* congratz = app->GetWorld().FindObjectOfType<CongratzManager>();
    CompleteTapStep();
    ColourUntil(tutorial->config.colorIdForPinch - 1);
    // Puts a congratulation up so that there is one to clear: finishing this colour selects the
    // pinch colour, and the step's start must leave neither Previous nor an object behind.
    congratz->ShowCongratz();
    FinishCurrentColorByTaps();
    EXPECT_TRUE(tutorial->IsPinchStep());
    EXPECT_FALSE(congratz->Previous());
    Frames(2);
    EXPECT_TRUE(app->GetWorld().FindObjectsOfType<Congratz>().empty());
}

TEST_F(TutorialStepsTest, FinishingThePictureStoresTheCompletionKeysAndPointsTheWayBack) {
    SetAllStepsComplete();
    Open({540, 960}, true);
    ASSERT_TRUE(Configs::GameConfig::Active()->IsFirstSession());
    // The limit of 20 rounds ends the loop if the taps stop filling, so the test then fails in the
    // checks below and does not hang.
    for (int guard = 0; guard < 20 && !Data().IsColoringComplete(); ++guard)
        FinishCurrentColorByTaps();
    app->RunFor(1.0);
    EXPECT_EQ(Stored(CommonStrings::TutorialCompletedPic), 1);
    EXPECT_EQ(Stored(CommonStrings::FirstSessionKey), 0);
    EXPECT_FALSE(Configs::GameConfig::Active()->IsFirstSession());
    // The end panel shows, and its hand points at the back button 3 s later.
    auto* hand = app->GetWorld().FindObjectOfType<HandOnMenu>(true);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(hand->GetSceneObject().ActiveSelf());
    // Only 1 s has run since the picture was finished, less than the delay, so the panel is up
    // while its hand still waits.
    EXPECT_FALSE(hand->hand->ActiveSelf());
    app->RunFor(HandOnMenu::Delay + 0.1);
    EXPECT_TRUE(hand->hand->ActiveSelf());
}

}  // namespace
}  // namespace Vellumink::Tutorial::Test
