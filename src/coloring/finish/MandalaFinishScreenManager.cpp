/*
 * Adds a replay stage to the finish screen: the picture on white first, the frame and panel
 * afterwards. RemovePrevData puts the replay stage in place at each showing, and one of the two
 * ShowBottomPanelAndMoveMiddlePanel methods ends it, animated or at once. Both reach the same end
 * state and then ask for the review prompt.
 */
#include "src/coloring/finish/MandalaFinishScreenManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/finish/FinishScreenBottomPanel.h"
#include "src/coloring/finish/FinishTweens.h"

namespace Vellumink::Coloring {

using namespace Engine;

void MandalaFinishScreenManager::SetBottomButtonsSizes() {
    // Only the size: the panel stays where the frame group holds it.
    float x = bottomPanel ? bottomPanel->anchoredPosition.x : 0;
    float y = bottomPanel ? bottomPanel->anchoredPosition.y : 0;
    // The base runs the layout callback, which is free to move the panel, so the position read
    // above is put back afterwards.
    FinishScreenManager::SetBottomButtonsSizes();
    if (auto* panel = bottomPanel.Get())
        panel->anchoredPosition = {x, y};
}

void MandalaFinishScreenManager::ShowBottomPanelAndMoveMiddlePanel() {
    if (auto* white = whiteBackground.Get())
        FinishTweens::FadeGraphic(*white, 0, WhiteFadeTime);
    if (auto* middle = middlePanel.Get())
        FinishTweens::MoveAnchored(*middle, {middle->anchoredPosition.x, middlePanelShownY},
                                   MiddlePanelMoveTime);
    if (auto* frame = frameCanvasGroup.Get()) {
        FinishTweens::FadeGroup(*frame, 1, FrameFadeTime);
        // Presses are accepted from the start of the fade, unlike the base groups, which wait for
        // its end.
        frame->blocksRaycasts = true;
    }
    if (auto* skip = skipButton.Get())
        skip->SetActive(false);
    if (auto* pulse = pulseEffectContainer.Get())
        pulse->SetActive(true);
    TryShowReviewDialog();
}

void MandalaFinishScreenManager::ShowBottomPanelAndMoveMiddlePanelImmediate() {
    SetPanelShownAtOnce(true);
    TryShowReviewDialog();
}

void MandalaFinishScreenManager::SetPanelShownAtOnce(bool shown) {
    if (auto* white = whiteBackground.Get()) {
        // Each element's tween is killed before its value is set, or an animated showing still
        // under way would carry on over it.
        Tweens::Kill(white);
        FinishTweens::SetAlpha(*white, shown ? 0 : 1);
    }
    if (auto* middle = middlePanel.Get()) {
        Tweens::Kill(middle);
        middle->anchoredPosition.y = shown ? middlePanelShownY : middlePanelReplayY;
    }
    if (auto* frame = frameCanvasGroup.Get()) {
        Tweens::Kill(frame);
        frame->alpha = shown ? 1 : 0;
        frame->blocksRaycasts = shown;
    }
    if (auto* skip = skipButton.Get())
        skip->SetActive(!shown);
    if (auto* pulse = pulseEffectContainer.Get())
        pulse->SetActive(shown);
}

void MandalaFinishScreenManager::SetStateBottomPanelButtons(bool state) {
    for (auto* panel : {byNumbersPanel.Get(), freeModePanel.Get()}) {
        // Skips the panel of the other mode. Only buttons present now are changed, so cells added
        // later keep their own state.
        if (!panel || !panel->GetSceneObject().ActiveInScene())
            continue;
        for (auto* button : panel->GetSceneObject().GetComponentsInChildren<Button>())
            button->interactable = state;
    }
}

float MandalaFinishScreenManager::GetMiddlePanelAnchoredPosY() const {
    return middlePanel ? middlePanel->anchoredPosition.y : 0;
}

void MandalaFinishScreenManager::RemovePrevData() {
    FinishScreenManager::RemovePrevData();
    // Comes after the base reset and leaves white opaque, the middle panel at its replay height,
    // the frame hidden and the skip button on.
    SetPanelShownAtOnce(false);
}

Task<> MandalaFinishScreenManager::DoFireworks() {
    for (auto& ref : particlesFirstBatch) {
        if (auto* p = ref.Get())
            p->Play();
        // Starts one effect per tick: five entries with a delay of 0.2 s start at 0, 0.2, 0.4, 0.6
        // and 0.8 s. An empty entry still takes its tick.
        co_await WaitForSeconds{fireworksTickDelay};
    }
}

}  // namespace Vellumink::Coloring
