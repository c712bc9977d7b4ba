/*
 * Keeps the fill and the percentage in step with currentAmount, which SetProgress writes at once
 * and AnimateProgress writes through a tween. ColorProgressManager builds the widgets and adds the
 * selected state on top. An animation towards 1 clears shouldDeselect, so an ordinary deselection
 * leaves that indicator on screen and the tween's completion hides it. HideNow ignores the flag
 * and hides in any case.
 */
#include "src/coloring/ui/ProgressManager.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/ui/PaletteLogic.h"
#include "src/coloring/ui/PaletteSprites.h"

namespace Vellumink::Coloring {

void ProgressManager::Awake() {
    if (!CanvasGroup)
        CanvasGroup = GetComponent<Engine::CanvasGroup>();
}

void ProgressManager::UpdateProgressAction() {
    if (progressImage)
        progressImage->fillAmount = currentAmount;
    if (progressText)
        progressText->text = PaletteLogic::ProgressText(currentAmount, baseStr);
}

void ProgressManager::SetProgress(float amount) {
    // A tween still running would overwrite the new amount on its next step, so it is stopped
    // first.
    if (tweener)
        tweener->Kill();
    tweener.reset();
    currentAmount = amount;
    UpdateProgressAction();
}

void ProgressManager::AnimateProgress(float amount) {
    // False only for a target of 1 within a small float tolerance: a target of 0.4 differs by 0.6
    // and gives true, while 1.0 gives false and makes Deselect do nothing.
    shouldDeselect = std::fabs(amount - 1.0f) > 0.0001f;
    // The tween's callbacks test this reference before each use, so a tween that outlasts the
    // indicator has no effect.
    Engine::Ref<ProgressManager> self = this;
    tweener = Engine::Tweens::To<float>([self] { return self ? self->currentAmount : 0.0f; },
                                        [self](float v) {
                                            if (!self)
                                                return;
                                            self->currentAmount = v;
                                            self->UpdateProgressAction();
                                        },
                                        amount, AnimationTime);
    // The test reads the amount actually reached, so an animation that ends at 0.4 leaves the
    // indicator showing and one that ends at 1 hides it.
    tweener->SetTarget(*this).OnComplete([self] {
        if (self && std::fabs(self->currentAmount - 1.0f) <= 0.0001f)
            self->Hide();
    });
}

// Clears both the alpha and the active state; SetSelected has to restore both to show the
// indicator again.
void ProgressManager::Hide() {
    if (CanvasGroup)
        CanvasGroup->alpha = 0;
    GetSceneObject().SetActive(false);
}

void ProgressManager::HideNow() {
    if (tweener)
        tweener->Kill();
    tweener.reset();
    Hide();
}

// Does nothing while the indicator is finishing at 100 %; its tween's completion, or HideNow,
// hides it then.
void ProgressManager::Deselect() {
    if (shouldDeselect)
        Hide();
}

ColorProgressManager& ColorProgressManager::Create(Engine::SceneObject& parent, const std::string& name) {
    auto& o = parent.CreateChild(name);
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.Stretch();
    // Added before the manager component, so that the manager's Awake finds it.
    o.AddComponent<Engine::CanvasGroup>();
    auto& self = o.AddComponent<ColorProgressManager>();

    auto& trackRt = o.CreateChild("Track").AddComponent<Engine::RectTransform>();
    trackRt.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-70, 0}, {520, 26});
    auto& track = trackRt.GetSceneObject().AddComponent<Engine::Image>();
    track.color = Engine::Color32{232, 232, 236, 255}.ToColor();
    track.raycastTarget = false;

    auto& fillRt = trackRt.GetSceneObject().CreateChild("Fill").AddComponent<Engine::RectTransform>();
    fillRt.Stretch();
    auto& fill = fillRt.GetSceneObject().AddComponent<Engine::Image>();
    fill.type = Engine::Image::Type::Filled;
    fill.fillMethod = Engine::Image::FillMethod::Horizontal;
    // Starts empty to match the initial currentAmount of 0; the colour comes later from SetColor.
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    self.progressImage = &fill;

    auto& textRt = o.CreateChild("Percent").AddComponent<Engine::RectTransform>();
    // The track is 520 wide and centred at −70, so it ends at 190; text starting at 215 leaves a
    // gap of 25 units.
    textRt.Place({0.5f, 0.5f}, {0, 0.5f}, {215, 0}, {150, 50});
    auto& text = textRt.GetSceneObject().AddComponent<Engine::Text>();
    text.fontSize = 36;
    text.alignment = Engine::TextAlign::MiddleLeft;
    text.color = Engine::Color32{88, 93, 121, 255}.ToColor();
    self.progressText = &text;
    return self;
}

void ColorProgressManager::SetColor(Engine::Color32 color) {
    if (progressImage)
        progressImage->color = color.ToColor();
}

void ColorProgressManager::SetSelected() {
    GetTransform().SetAsFirstSibling();
    GetSceneObject().SetActive(true);
    if (CanvasGroup)
        CanvasGroup->alpha = 1;
    isSelected = true;
}

void ColorProgressManager::SetDeselected() {
    // Without this guard, a call on an indicator that is not selected would still reach Hide.
    if (!isSelected)
        return;
    Deselect();
    // Cleared even when Deselect left a finishing indicator visible, so isSelected does not tell
    // whether it is on screen.
    isSelected = false;
}

}  // namespace Vellumink::Coloring
