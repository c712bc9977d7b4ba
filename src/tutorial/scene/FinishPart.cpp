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
    auto& word = Ui::Rect(panel, "Done", {0, 1}, {1, 1}, {0.5f, 1}, {0, -230}, {-160, 220});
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

    Ref<SceneObject> finish = s.finishPanel;
    if (auto* mode = s.coloringManager) {
        mode->onFinishColoringEvent.Add([finish] {
            if (finish)
                finish->SetActive(true);
        });
    }
}

}  // namespace Vellumink::Tutorial::ScenePart
