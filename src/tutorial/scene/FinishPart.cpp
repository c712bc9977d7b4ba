#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/tutorial/Decorations.h"
#include "src/tutorial/HandAnimations.h"
#include "src/tutorial/TutorialArt.h"
#include "src/tutorial/TutorialColoringManager.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial::ScenePart {

using namespace Engine;

void BuildFinishPanel(TutorialSceneObjects& s) {
    auto& panel = Ui::Stretch(*s.tutorialCanvas, "FinishPanel");
    panel.GetSceneObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    // Beside the hand, in the band the finished picture leaves free at the top.
    auto& word = Ui::Rect(panel, "Done", {0, 1}, {1, 1}, {0.5f, 1}, {100, -205}, {-280, 160});
    Ui::AddText(word, Localization::Current().Get("Tutorial/Done"), HintFontSize,
                Color32{59, 58, 69, 255}.ToColor(), TextAlign::UpperCenter, TextWrap::Words)
        .raycastTarget = false;
    word.GetSceneObject().AddComponent<HintText>();

    // A hand under the back button, pointing up at it.
    auto& hand = Ui::Rect(panel, "HandPlace", {0, 1}, {0, 1}, {0.5f, 0.5f}, {102, -170}, {0, 0});
    auto& handObject = hand.GetSceneObject();
    float width = 260 * TutorialArtAspect(TutorialArtKind::PointingHand);
    auto& art = Ui::Place(hand, "Hand", {0.5f, 0.5f}, PointingFingertip, {0, 0}, {width, 260});
    Ui::AddImage(art, Color::White(), TutorialSprite(TutorialArtKind::PointingHand)).raycastTarget = false;
    handObject.AddComponent<TapHandAnimation>().hand = &art;
    handObject.SetActive(false);
    panel.GetSceneObject().AddComponent<HandOnMenu>().hand = &handObject;
    panel.GetSceneObject().SetActive(false);
    s.finishPanel = &panel.GetSceneObject();

    // After the controller's finish (which hides the frame): the end panel, and the frame back
    // so that its back button can be pressed.
    Ref<SceneObject> finish = s.finishPanel;
    Ref<Coloring::GeneralUiManager> ui = s.coloring.ui;
    if (auto* controller = s.coloring.controller) {
        controller->onFinishLevel.Add([finish, ui] {
            if (finish)
                finish->SetActive(true);
            if (ui)
                ui->ShowUi();
        });
    }
}

}  // namespace Vellumink::Tutorial::ScenePart
