/*
 * Builds the round back button in a bar along the top of the coloring canvas and gives it the
 * coloring controller.
 */
#include "engine/ui/UiBuilder.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/common/SimpleNotchMover.h"
#include "src/tutorial/TutorialArt.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial::ScenePart {

using namespace Engine;

void BuildBackButton(TutorialSceneObjects& s) {
    // Without a coloring canvas no button is made and s.backButton stays as it was.
    auto* canvas = s.coloring.canvas ? s.coloring.canvas->GetComponent<RectTransform>() : nullptr;
    if (!canvas)
        return;
    // Above the tutorial's layer, so that it can always be pressed.
    auto& bar = Ui::Rect(*canvas, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    bar.GetSceneObject().AddComponent<Common::SimpleNotchMover>();
    auto& back = Ui::Place(bar, "Back", {0, 0.5f}, {0, 0.5f}, {36, 0}, {132, 132});
    Ui::AddImage(back, Color32{255, 255, 255, 235}.ToColor(), TutorialSprite(TutorialArtKind::Disc));
    auto& icon = Ui::Place(back, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {-4, 0}, {76, 76});
    // The icon lets touches through to the disc below, which carries the button.
    Ui::AddImage(icon, Color32{59, 58, 69, 255}.ToColor(), TutorialSprite(TutorialArtKind::Back))
        .raycastTarget = false;
    Ui::AddButton(back);
    auto& button = back.GetSceneObject().AddComponent<TutorialBackButton>();
    button.coloringManager = s.coloring.controller;
    // Recorded for the scene's other code; the component belongs to the object it was added to.
    s.backButton = &button;
}

}  // namespace Vellumink::Tutorial::ScenePart
