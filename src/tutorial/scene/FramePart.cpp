/*
 * Takes the mode switch and the tabs out of the coloring frame for the tutorial, by clearing the
 * UI manager's references and deactivating the objects.
 */
#include "engine/core/SceneObject.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/coloring/ui/TabsManager.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial::ScenePart {

void HideModeControls(TutorialSceneObjects& s) {
    auto& c = s.coloring;
    // The frame's manager no longer shows them either.
    if (c.ui) {
        c.ui->switchModesButton.Reset();
        c.ui->tabs.Reset();
    }
    // The scene's own pointers are untouched by the resets above.
    if (c.switchModesButton)
        c.switchModesButton->GetSceneObject().SetActive(false);
    if (c.tabs)
        c.tabs->GetSceneObject().SetActive(false);
}

}  // namespace Vellumink::Tutorial::ScenePart
