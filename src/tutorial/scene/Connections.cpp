/*
 * Creates the tutorial manager and links it with the steps, the camera and the by-numbers mode. It
 * copies pointers out of s, so the parts it joins have to be built first; a part added later would
 * not be picked up.
 */
#include "engine/core/SceneObject.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/tutorial/TutorialCamera.h"
#include "src/tutorial/TutorialColoringManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialSteps.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial::ScenePart {

using namespace Engine;

void ConnectTutorial(TutorialSceneObjects& s) {
    auto& object = s.tutorialCanvas->CreateChild("TutorialManager");
    auto& manager = object.AddComponent<TutorialManager>();
    manager.tapStep = s.tapStep;
    manager.pinchStep = s.pinchStep;
    manager.longTapStep = s.longTapStep;
    manager.Awake();  // the step list, now that the steps are set
    s.tutorialManager = &manager;
    if (s.camera)
        s.camera->tutorialManager = &manager;
    // The mode gets both the tutorial's managers and the coloring frame's UI.
    if (auto* mode = s.coloringManager) {
        mode->tutorialManager = &manager;
        mode->congratzManager = s.congratz;
        mode->sceneUiManager = s.coloring.ui;
    }
}

}  // namespace Vellumink::Tutorial::ScenePart
