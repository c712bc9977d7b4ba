// The back key's rules per scene: what closes, what is pressed, when the app quits.
#include <gtest/gtest.h>

#include "src/common/NativeBackController.h"
#include "src/common/ShellSeams.h"
#include "src/common/tests/CommonTestSupport.h"

namespace Vellumink::Common::Test {
namespace {

// Closing also deactivates the object, so a closed dialog no longer counts as open at the next
// press. The coloring test relies on this for its second press to reach the button.
struct TestDialog : DialogSeam {
    bool consent = false;
    int closes = 0;
    void Close() override {
        ++closes;
        GetSceneObject().SetActive(false);
    }
    bool IsConsentDialog() const override { return consent; }
};

struct TestBackButton : SceneBackButton {
    int presses = 0;
    void Press() override { ++presses; }
};

// UiScene is the first base, so world and input exist before the constructor body uses them. The
// controller's quit callback is replaced by a counter, which lets a test see a quit without ending
// the process.
struct BackKey : UiScene, ::testing::Test {
    NativeBackController* back = nullptr;
    int quits = 0;

    BackKey() {
        for (const char* name : {"StartScene", "MenuScene", "ColoringScene", "TutorialScene", "Other"})
            world.RegisterScene(name, [](Engine::Scene&) {});
        world.LoadSceneNow("StartScene");
        Engine::World::BuildScope scope(world);
        auto& o = world.CreateObject("Controller");
        back = &o.AddComponent<NativeBackController>();
        back->quit = [this] { ++quits; };
    }
    void Open(const char* scene) {
        // Additive loading keeps StartScene loaded as well, the state in which the controller has
        // to look past it.
        world.LoadSceneNow(scene, Engine::LoadSceneMode::Additive);
        Step();
    }
    template <class T>
    T& Add(const std::string& name, bool active = true) {
        Engine::World::BuildScope scope(world);
        auto& o = world.CreateObject(name);
        auto& c = o.AddComponent<T>();
        o.SetActive(active);
        return c;
    }
    // Press and release go into separate frames, so a second call is a new key press and not a key
    // still held.
    void PressBack() {
        input.Queue(Engine::InputEvent::KeyChange(Engine::KeyCode::Escape, true));
        Step();
        input.Queue(Engine::InputEvent::KeyChange(Engine::KeyCode::Escape, false));
        Step();
    }
};

TEST_F(BackKey, TheActiveSceneIsTheFirstLoadedOneThatIsNotTheStartScene) {
    Step();
    EXPECT_EQ(back->ActiveSceneName(), "");
    Open("MenuScene");
    EXPECT_EQ(back->ActiveSceneName(), "MenuScene");
}

TEST_F(BackKey, InTheMenuOpenDialogsCloseAndNothingElse) {
    Open("MenuScene");
    auto& a = Add<TestDialog>("A");
    auto& b = Add<TestDialog>("B");
    // Switched off, so it must not count as an open dialog.
    auto& hidden = Add<TestDialog>("Hidden", false);
    auto& gallery = Add<BackClosablePanel>("Gallery");
    PressBack();
    EXPECT_EQ(a.closes, 1);
    EXPECT_EQ(b.closes, 1);
    EXPECT_EQ(hidden.closes, 0);
    EXPECT_TRUE(gallery.GetSceneObject().ActiveSelf());
    EXPECT_EQ(quits, 0);
}

TEST_F(BackKey, InTheMenuTheGalleryClosesBeforeSettingsAndThenTheAppQuits) {
    Open("MenuScene");
    // Settings is created before the gallery, so creation order cannot be what makes the gallery
    // close first.
    auto& settings = Add<BackClosablePanel>("Settings");
    settings.kind = BackClosablePanel::Kind::Settings;
    auto& gallery = Add<BackClosablePanel>("Gallery");
    PressBack();
    EXPECT_FALSE(gallery.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(settings.GetSceneObject().ActiveSelf());
    PressBack();
    EXPECT_FALSE(settings.GetSceneObject().ActiveSelf());
    EXPECT_EQ(quits, 0);
    PressBack();
    EXPECT_EQ(quits, 1);
}

TEST_F(BackKey, TheConsentDialogShowingQuitsTheApp) {
    Open("MenuScene");
    auto& consent = Add<TestDialog>("Consent");
    consent.consent = true;
    auto& other = Add<TestDialog>("Other");
    // An ordinary dialog is open too; the consent dialog decides the press, and the other one
    // stays as it was.
    PressBack();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(other.closes, 0);
}

TEST_F(BackKey, InTheColoringSceneDialogsCloseFirstThenTheBackButtonIsPressed) {
    Open("ColoringScene");
    auto& button = Add<TestBackButton>("Back");
    auto& dialog = Add<TestDialog>("Dialog");
    // The first press is used up by the dialog; the second finds no open dialog and reaches the
    // button.
    PressBack();
    EXPECT_EQ(dialog.closes, 1);
    EXPECT_EQ(button.presses, 0);
    PressBack();
    EXPECT_EQ(button.presses, 1);
    EXPECT_EQ(quits, 0);
}

TEST_F(BackKey, InTheTutorialTheBackButtonIsPressedAndElsewhereNothingHappens) {
    Open("TutorialScene");
    auto& button = Add<TestBackButton>("Back");
    auto& dialog = Add<TestDialog>("Dialog");
    PressBack();
    EXPECT_EQ(button.presses, 1);
    EXPECT_EQ(dialog.closes, 0);
    // Must go before Other is opened: the first loaded scene besides StartScene is the active one,
    // and that would still be the tutorial.
    world.UnloadScene("TutorialScene");
    Step();
    Open("Other");
    PressBack();
    EXPECT_EQ(dialog.closes, 0);
    EXPECT_EQ(quits, 0);
}

}  // namespace
}  // namespace Vellumink::Common::Test
