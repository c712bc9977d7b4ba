// The transition cover's states and the splash's hiding sequence, on the virtual clock.
#include <gtest/gtest.h>

#include "src/common/CommonUiManager.h"
#include "src/common/tests/CommonTestSupport.h"

namespace Vellumink::Common::Test {
namespace {

using Struct::GameSessionData;
// The same frame length as UiScene::Step. The timing checks leave two frames on either side of the
// expected moment, which absorbs rounding to whole frames.
constexpr double Frame = 1.0 / 60.0;

struct Shell : UiScene {
    CommonUiManager* ui = nullptr;
    SceneTransitionManager* cover = nullptr;
    SplashScreenManager* splash = nullptr;

    explicit Shell(bool withSplash = true) {
        Engine::World::BuildScope scope(world);
        auto& root = world.CreateObject("Ui");
        root.AddComponent<Engine::Canvas>();
        auto& coverObject = root.CreateChild("Cover");
        coverObject.AddComponent<Engine::RectTransform>().Stretch();
        coverObject.AddComponent<Engine::Image>();
        cover = &coverObject.AddComponent<SceneTransitionManager>();
        if (withSplash) {
            auto& splashObject = root.CreateChild("Splash");
            splashObject.AddComponent<Engine::RectTransform>().Stretch();
            // Neither 0 nor 1, so the 1 found later must come from Awake.
            splashObject.AddComponent<Engine::CanvasGroup>().alpha = 0.2f;
            splash = &splashObject.AddComponent<SplashScreenManager>();
        }
        ui = &root.AddComponent<CommonUiManager>();
    }
    Engine::Image& Image() { return *cover->transitionImage; }
    bool CoverActive() { return Image().GetSceneObject().ActiveSelf(); }
};

TEST(TransitionCover, ShowsAtOnceFadesInBeforeActingAndFadesAwayAfterItsDelay) {
    Shell s;
    s.cover->imageHidingDelay = 0.2f;
    s.Step();
    s.ui->ShowTransitionImage();
    EXPECT_TRUE(s.CoverActive());
    EXPECT_EQ(s.Image().color, Engine::Color::White());
    EXPECT_TRUE(s.Image().raycastTarget);

    s.ui->HideTransitionImage();
    EXPECT_TRUE(s.cover->isHiding);
    double t0 = Engine::Time::TimeSinceStart();
    // Delay 0.2 s plus a fade of 1 s: the cover is still partly visible two frames before 1.2 s
    // and gone two frames after.
    s.StepUntilTime(t0 + 0.2 + 1.0 - 2 * Frame);
    EXPECT_TRUE(s.CoverActive());
    EXPECT_GT(s.Image().color.a, 0.0f);
    s.StepUntilTime(t0 + 1.2 + 2 * Frame);
    EXPECT_FALSE(s.CoverActive());
    // A cover that is gone must not catch touches either.
    EXPECT_FALSE(s.Image().raycastTarget);
    EXPECT_FALSE(s.cover->isHiding);

    // Showing and acting: the action runs when the 0.5 s fade-in completes.
    int acted = 0;
    s.ui->AnimateTransitionAndDoAction([&] { ++acted; });
    EXPECT_TRUE(s.CoverActive());
    // Unlike ShowTransitionImage, which is opaque at once, this path starts transparent and fades
    // in.
    EXPECT_EQ(s.Image().color.a, 0.0f);
    double t1 = Engine::Time::TimeSinceStart();
    s.StepUntilTime(t1 + 0.5 - 2 * Frame);
    EXPECT_EQ(acted, 0);
    s.StepUntilTime(t1 + 0.5 + 2 * Frame);
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(s.Image().color.a, 1.0f);
}

TEST(TransitionCover, AShowStopsARunningHideAndARepeatedHideDoesNotCutItShort) {
    Shell s;
    s.Step();
    s.ui->ShowTransitionImage();
    s.ui->HideTransitionImage();
    // A third of a second into the hide.
    s.Step(20);
    s.ui->HideTransitionImage();  // restarts the fade; the cover stays up meanwhile
    s.Step();
    EXPECT_TRUE(s.CoverActive());
    EXPECT_TRUE(s.cover->isHiding);
    s.ui->ShowTransitionImage();  // stops the hide
    EXPECT_FALSE(s.cover->isHiding);
    // 90 frames are 1.5 s; a hide that had survived the show would have had that long to dim or
    // remove the cover.
    s.Step(90);
    EXPECT_TRUE(s.CoverActive());
    EXPECT_EQ(s.Image().color.a, 1.0f);
}

TEST(TransitionCover, WithoutAnImageTheCoverRemovesItselfAndActionsRunAtOnce) {
    UiScene scene;
    CommonUiManager* ui = nullptr;
    {
        Engine::World::BuildScope scope(scene.world);
        auto& root = scene.world.CreateObject("Ui");
        // No Image on this object, which is what makes the cover remove itself.
        root.CreateChild("Cover").AddComponent<SceneTransitionManager>();
        ui = &root.AddComponent<CommonUiManager>();
    }
    scene.Step();
    EXPECT_EQ(scene.world.FindObjectOfType<SceneTransitionManager>(), nullptr);
    int acted = 0;
    ui->AnimateTransitionAndDoAction([&] { ++acted; });
    // Checked without a Step in between: the action runs inside the call, so a caller need not
    // care whether a cover exists.
    EXPECT_EQ(acted, 1);
}

TEST(Splash, WakesOpaqueAndHidesOnceCompletingAfterNinetyFiveHundredths) {
    Shell s;
    // Read before the first Step, so Awake alone has set it.
    EXPECT_EQ(s.splash->splashCanvasGroup->alpha, 1.0f);
    int completed = 0;
    s.ui->SetSplashScreenCompletedAction([&] { ++completed; });
    s.Step();
    s.ui->ShowFirstScene();
    double t0 = Engine::Time::TimeSinceStart();
    s.Step(5);
    s.ui->ShowFirstScene();  // a later menu load: the splash is already hiding
    // 0.95 = 0.3 wait + 0.25 delay + 0.4 fade. Had the second call restarted the sequence,
    // completion would come five frames later, outside the two-frame margin checked here.
    s.StepUntilTime(t0 + 0.95 - 2 * Frame);
    EXPECT_FALSE(GameSessionData::MenuWasLoaded);
    EXPECT_EQ(completed, 0);
    s.StepUntilTime(t0 + 0.95 + 2 * Frame);
    EXPECT_TRUE(GameSessionData::MenuWasLoaded);
    EXPECT_EQ(completed, 1);
    s.Step();
    EXPECT_EQ(s.world.FindObjectOfType<SplashScreenManager>(true), nullptr);
    // With the splash destroyed, the call must not run the completed action a second time.
    s.ui->ShowFirstScene();
    s.Step(90);
    EXPECT_EQ(completed, 1);
}

TEST(Splash, InTheColoringSceneItHidesAtOnce) {
    UiScene scene;
    scene.world.RegisterScene("ColoringScene", [](Engine::Scene& sc) { sc.CreateObject("Coloring"); });
    // Loaded before the splash is created, since Start looks for the scene once and does not check
    // again.
    scene.world.LoadSceneNow("ColoringScene");
    {
        Engine::World::BuildScope scope(scene.world);
        auto& o = scene.world.CreateObject("Splash");
        o.AddComponent<Engine::CanvasGroup>();
        o.AddComponent<SplashScreenManager>();
    }
    // Two frames, far less than the 0.95 s of the ordinary sequence.
    scene.Step(2);
    EXPECT_TRUE(GameSessionData::MenuWasLoaded);
    EXPECT_EQ(scene.world.FindObjectOfType<SplashScreenManager>(true), nullptr);
}

}  // namespace
}  // namespace Vellumink::Common::Test
