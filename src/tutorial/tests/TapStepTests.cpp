// The first minutes of the tutorial: the tap step shows over the first number, one fill
// completes it, leaving by the back button ends the tutorial and keeps what was coloured.

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ByNumbersProgressFile.h"
#include "src/struct/CommonStrings.h"
#include "src/tutorial/HoleImage.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/tests/TutorialSceneFixture.h"

namespace Vellumink::Tutorial::Test {
namespace {

using Struct::CommonStrings;

// The stored value is 1 while the step is open and 2 once it is complete.
constexpr const char* TapKey = "StepVellumink.Tutorial.TapStep";

TEST_F(TutorialSceneTest, TheFirstRunShowsTheTapStepAndOneFillCompletesIt) {
    Open();
    auto* tap = tutorial->tapStep.Get();
    ASSERT_TRUE(tap);
    EXPECT_TRUE(tutorial->IsTapStep());
    EXPECT_EQ(Stored(TapKey), 1);
    EXPECT_TRUE(tap->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tutorial->pinchStep->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(tutorial->longTapStep->GetSceneObject().ActiveSelf());
    // A second is enough for the panel's fade to finish, hence the full alpha expected next.
    app->RunFor(1.0);
    EXPECT_FLOAT_EQ(tap->canvasGroup->alpha, 1.0f);

    // A region of another colour: nothing is filled and the step stays.
    int other = Data().GetCurrentLayersById(1).front();
    // Colour 0 is selected at the start, so a region of colour 1 must refuse the tap.
    TapLayer(other);
    EXPECT_TRUE(tutorial->IsTapStep());
    EXPECT_TRUE(Uncoloured(1, other));

    int first = Data().GetCurrentLayers().front();
    TapLayer(first);
    EXPECT_FALSE(Uncoloured(0, first));
    EXPECT_TRUE(tutorial->IsTapStepCompleted());
    EXPECT_EQ(Stored(TapKey), 2);
    app->RunFor(0.55);
    EXPECT_FALSE(tap->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialSceneTest, TheHoleAndTheHandSitOnTheFirstNumberAtPhoneAndTabletSizes) {
    // The two sizes differ in shape as well as in pixels, 540 / 960 = 0.5625 against 1536 / 2048 =
    // 0.75, so the places must hold on both a narrow and a wide screen.
    for (Vec2 screen : {Vec2{540, 960}, Vec2{1536, 2048}}) {
        SCOPED_TRACE(screen.x);
        Open(screen);
        auto* tap = tutorial->tapStep.Get();
        app->RunFor(1.0);
        const auto& label = mode->numbersData->data.front().position;
        // The camera's screen points count y from the bottom, as do the screen rectangles, so the
        // values compare directly, without the flip that the fixture's Window makes.
        Engine::Vec3 expected = camera->GetCamera()->WorldToScreenPoint({label.x, label.y, 0});
        auto* hole = tap->frontWithHole.Get();
        auto place = hole->HoleIn(hole->Rect().ScreenRect());
        EXPECT_NEAR(place.centre.x, expected.x, 1.5f);
        EXPECT_NEAR(place.centre.y, expected.y, 1.5f);
        // Round on screen.
        EXPECT_NEAR(place.radii.x, place.radii.y, 1.0f);
        // The hand's place is the hole's centre in canvas units.
        Engine::Vec2 hand = tap->handTransform->ScreenRect().Center();
        EXPECT_NEAR(hand.x, expected.x, 1.5f);
        EXPECT_NEAR(hand.y, expected.y, 1.5f);
        // Takes the scene down before the next size opens its own, and sets the screen back to
        // 540x960.
        Close();
    }
}

TEST_F(TutorialSceneTest, BackInTheMiddleMarksTheTutorialCompleteAndSavesThePicture) {
    // The app data controller is asked for because the active GameConfig, which comes with it, is
    // dereferenced below.
    Open({540, 960}, true);
    EXPECT_TRUE(Configs::GameConfig::Active()->IsFirstSession());
    int first = Data().GetCurrentLayers().front();
    // Fills one region only, so the picture is still unfinished when the back button is pressed.
    TapLayer(first);
    auto* back = app->GetWorld().FindObjectOfType<TutorialBackButton>();
    ASSERT_TRUE(back);
    back->Press();
    EXPECT_EQ(Stored(CommonStrings::FirstSessionKey), 0);
    EXPECT_FALSE(Configs::GameConfig::Active()->IsFirstSession());
    auto saved = Coloring::ByNumbersProgressFile::Load(TutorialCollectionId, TutorialPictureName);
    ASSERT_TRUE(saved);
    // layersState is indexed by layer id; at() throws if the saved list is too short for this one,
    // where [] would read past its end.
    EXPECT_TRUE(saved->layersState.at(static_cast<std::size_t>(first)));
}

}  // namespace
}  // namespace Vellumink::Tutorial::Test
