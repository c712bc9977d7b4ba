/*
 * Builds the tutorial scene from the parts of the ordinary colouring scene, with the tutorial's
 * own camera, mode and back button put in through small factory functions. The shared parts come
 * first, then the tutorial's canvas, steps and panels, and the connections between them last.
 * Registration only stores the builder under the scene's name.
 */
#include "src/tutorial/TutorialScene.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/surround/SurroundScene.h"
#include "src/configs/GameConfig.h"
#include "src/struct/GameSessionData.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/TutorialCamera.h"
#include "src/tutorial/TutorialColoringManager.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial {

using namespace Engine;
namespace Parts = Coloring::ScenePart;

namespace {

// Wraps the store in a type constructed from the application, so that app.Use can install it; the
// argument itself is not needed.
struct TutorialContent {
    explicit TutorialContent(Application&) : store(ContentStoreSettings::Default("")) {}
    ContentStore store;
};

// Like the two factories below, it returns the base type while the object carries the tutorial's
// component. The casts in BuildTutorialScene rely on those exact types.
Coloring::CustomTouchCamera& AddCamera(SceneObject& object) {
    return object.AddComponent<TutorialCamera>();
}

Coloring::ColoringByNumbersManager& AddMode(SceneObject& object) {
    return object.AddComponent<TutorialColoringManager>();
}

Coloring::BackButton& AddBackButton(SceneObject& object) {
    return object.AddComponent<TutorialBackButton>();
}

}  // namespace

// The name is read when the scene is registered, so a configuration that becomes active later
// doesn't change the registered name.
std::string TutorialSceneName() {
    if (const auto* config = Configs::GameConfig::Active())
        return config->currentScenesConfig().tutorialScene;
    return DefaultTutorialSceneName;
}

TutorialSceneObjects BuildTutorialScene(World& world) {
    // Input and content are added only where absent, so services already in place are kept.
    // Without a current application neither is set up.
    if (Application::HasCurrent()) {
        auto& app = Application::Current();
        if (!InputSystem::HasCurrent())
            app.Use<InputSystem>();
        if (!ContentStore::Current())
            app.Use<TutorialContent>();
    }
    // The tutorial always colours its own picture, whatever was chosen before.
    Struct::GameSessionData::Item = nullptr;

    TutorialSceneObjects t;
    auto& s = t.coloring;
    Parts::BuildCamera(world, s, AddCamera);
    Parts::BuildPicture(world, s);
    // These names select the tutorial's picture and are set before the layers are built.
    s.controller->testCollectionId = TutorialCollectionId;
    s.controller->testAssetName = TutorialPictureName;
    Parts::BuildPictureLayers(s);
    Parts::BuildLongTap(world, s);
    Parts::BuildCanvas(world, s);
    Parts::BuildBottomArea(s);
    Parts::BuildByNumbersPanel(s);
    // The surround and the snapshot camera: the finished tutorial picture shows coloured in
    // the menu's "My Works" like any other.
    Coloring::BuildSurround(world, s);
    Parts::BuildTopBar(s, AddBackButton);
    Parts::BuildByNumbersMode(world, s, AddMode);
    Parts::ConnectController(s);
    Parts::ConnectFrame(s);
    // static_cast checks nothing at run time, so changing what a factory above adds means changing
    // its cast here.
    t.camera = static_cast<TutorialCamera*>(s.touchCamera);
    t.coloringManager = static_cast<TutorialColoringManager*>(s.byNumbers);
    t.backButton = static_cast<TutorialBackButton*>(s.backButton);

    // These builders take t, so they follow the casts that fill its typed pointers.
    // ConnectTutorial stays last, when the steps and panels it ties together exist.
    ScenePart::HideModeControls(t);
    ScenePart::BuildTutorialCanvas(world, t);
    ScenePart::BuildTapStep(t);
    ScenePart::BuildPinchStep(world, t);
    ScenePart::BuildLongTapStep(t);
    ScenePart::BuildCongratz(t);
    ScenePart::BuildFinishPanel(t);
    ScenePart::ConnectTutorial(t);
    return t;
}

void RegisterTutorialScene(World& world) {
    // The scene is built in the world current at the time of the call, not in a captured one.
    world.RegisterScene(TutorialSceneName(), [](Scene&) { BuildTutorialScene(World::Current()); });
}

}  // namespace Vellumink::Tutorial
