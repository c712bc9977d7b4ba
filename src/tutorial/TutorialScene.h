#pragma once
// The tutorial scene: the coloring scene's parts (camera, picture, overlays, labels, long
// tap, canvas, palette) with the tutorial's camera and by-numbers mode, a back button, and
// the tutorial's own layer above them: the three steps' panels (hole, hand, hint), the
// pinch step's dark layer and hand on the picture, congratulations, and the end panel.

#include <string>

#include "engine/core/World.h"
#include "src/coloring/ColoringScene.h"

namespace Vellumink::Tutorial {

class CongratzManager;
class HandOnMenu;
class TutorialBackButton;
class TutorialCamera;
class TutorialColoringManager;
class TutorialManager;
class TapStep;
class PinchStep;
class LongTapStep;

// The tutorial picture: the scene's test picture.
inline constexpr int TutorialCollectionId = 0;
inline constexpr const char* TutorialPictureName = "tutorial";
inline constexpr const char* DefaultTutorialSceneName = "TutorialScene";

struct TutorialSceneObjects {
    Coloring::ColoringSceneObjects coloring;
    TutorialCamera* camera = nullptr;
    TutorialColoringManager* coloringManager = nullptr;
    TutorialManager* tutorialManager = nullptr;
    TapStep* tapStep = nullptr;
    PinchStep* pinchStep = nullptr;
    LongTapStep* longTapStep = nullptr;
    CongratzManager* congratz = nullptr;
    TutorialBackButton* backButton = nullptr;
    Engine::SceneObject* tutorialCanvas = nullptr;
    Engine::SceneObject* finishPanel = nullptr;
};

TutorialSceneObjects BuildTutorialScene(Engine::World& world);
// The scene's name in the scene set ("TutorialScene" unless the configuration says else).
std::string TutorialSceneName();
void RegisterTutorialScene(Engine::World& world);

}  // namespace Vellumink::Tutorial
