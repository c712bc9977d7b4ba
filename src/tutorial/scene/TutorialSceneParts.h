#pragma once
// The tutorial's own parts, one builder per file of this folder, added after the coloring
// scene's parts in the order below.

#include <string>

#include "engine/render/PictureRenderer.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/tutorial/CongratzManager.h"
#include "src/tutorial/TutorialCamera.h"
#include "src/tutorial/TutorialScene.h"

namespace Vellumink::Tutorial::ScenePart {

// UI units of the tutorial canvas (scaled to the screen's width, as the coloring canvas).
constexpr float ReferenceWidth = 1080;
constexpr float HintFontSize = 54;

// FramePart.cpp: the frame without what the tutorial has no use for (the mode switch and
// the mode tabs: the tutorial colours by numbers only).
void HideModeControls(TutorialSceneObjects& s);
// StepsPart.cpp: the tutorial canvas above everything, with the tap and long-tap steps'
// panels and the pinch step's hint; the pinch step's layer and hand on the picture.
void BuildTutorialCanvas(Engine::World& world, TutorialSceneObjects& s);
void BuildTapStep(TutorialSceneObjects& s);
void BuildLongTapStep(TutorialSceneObjects& s);
void BuildPinchStep(Engine::World& world, TutorialSceneObjects& s);
// CongratzPart.cpp: the congratulation texts and star bursts.
void BuildCongratz(TutorialSceneObjects& s);
// FinishPart.cpp: what shows when the picture is done: a word and a hand at the back button.
void BuildFinishPanel(TutorialSceneObjects& s);
// Connections.cpp: the manager's steps, the mode's and the camera's references.
void ConnectTutorial(TutorialSceneObjects& s);

// A hint line near the top of the canvas.
void AddHint(Engine::RectTransform& panel, const std::string& key);
// A panel of the tutorial canvas that fades as a step shows and hides.
Engine::RectTransform& StepPanel(TutorialSceneObjects& s, const char* name);

}  // namespace Vellumink::Tutorial::ScenePart
