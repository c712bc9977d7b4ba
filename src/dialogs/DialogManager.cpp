/*
 * Runs the show and hide cycle that the dialogs share. ShowDialog starts the fade and the pop and
 * activates the object; HideDialog leaves the deactivation to a coroutine one frame later, and
 * _hiding is non-zero just while that is pending. Both ways of closing end in Deactivate, which
 * stops the tweens and restores the look.
 */
#include "src/dialogs/DialogManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "src/services/SoundsVibroManager.h"

namespace Vellumink::Dialogs {

using Engine::Tweens::Kill;

// Takes the colour once; a later call must not store a half-faded one as the original.
void DialogManager::Awake() {
    if (backImage && !_hasInitColor) {
        _initColor = backImage->color;
        _hasInitColor = true;
    }
}

bool DialogManager::ObjectActive() const {
    return GetSceneObject().ActiveSelf();
}

void DialogManager::ShowDialog() {
    // Awake of a dialog built inactive runs only once it shows; the colour is taken first.
    Awake();
    isActive = true;
    // Shown again before a pending hide ran: without the stop, the next frame would close the
    // reopened dialog.
    if (_hiding) {
        StopCoroutine(_hiding);
        _hiding = 0;
    }
    if (backImage) {
        Engine::Image& back = *backImage;
        Kill(back);
        Engine::Ref<Engine::Image> ref(&back);
        // Fades from the present alpha, so showing again in mid-fade doesn't jump.
        Engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                           [ref](float a) {
                               if (ref)
                                   ref->color.a = a;
                           },
                           BackAlpha, BackFadeTime)
            ->SetEase(Engine::Ease::OutQuad)
            .SetTarget(back);
    }
    if (panel) {
        Engine::RectTransform& p = *panel;
        Kill(p);
        Engine::Ref<Engine::RectTransform> ref(&p);
        Engine::Tweens::FromTo<float>(
            [ref](float s) {
                if (ref)
                    ref->localScale = {s, s};
            },
            PanelPopFromScale, 1.0f, PanelPopTime)
            ->SetEase(Engine::Ease::OutBack)
            .SetTarget(p);
    }
    GetSceneObject().SetActive(true);
}

void DialogManager::HideDialog() {
    if (!ObjectActive() || _hiding)
        return;
    _hiding = StartCoroutine(HideNextFrame());
}

Engine::Task<> DialogManager::HideNextFrame() {
    co_await Engine::NextFrame{};
    // The wait is over, so the dialog no longer counts as hiding.
    _hiding = 0;
    Deactivate();
}

void DialogManager::CloseDialog() {
    if (!ObjectActive())
        return;
    isActive = false;
    PlayClick();
    HideDialog();
}

void DialogManager::CloseDialogInstantly() {
    if (!ObjectActive())
        return;
    isActive = false;
    if (_hiding) {
        StopCoroutine(_hiding);
        _hiding = 0;
    }
    Deactivate();
}

void DialogManager::Deactivate() {
    GetSceneObject().SetActive(false);
    RestoreBack();
}

void DialogManager::RestoreBack() {
    if (backImage) {
        // The tween goes first, or it could write over the restored colour.
        Kill(*backImage);
        if (_hasInitColor)
            backImage->color = _initColor;
    }
    if (panel) {
        Kill(*panel);
        panel->localScale = {1, 1};
    }
}

void DialogManager::PlayClick() {
    if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayClick();
}

void DialogManager::OnRightButtonCLick() {
    PlayClick();
    // Handlers run while the dialog is still active; if one hides it, the HideDialog below does
    // nothing more.
    onRightButtonClick.Invoke();
    HideDialog();
}

void DialogManager::OnRightButtonClickDontHide() {
    PlayClick();
    onRightButtonClick.Invoke();
}

void DialogManager::OnRightButtonClickWithoutSound() {
    onRightButtonClick.Invoke();
    HideDialog();
}

bool AnyDialogShowing(const Engine::World& world) {
    for (const auto* dialog : world.FindObjectsOfType<Common::DialogSeam>())
        if (dialog->IsShowing())
            return true;
    // The settings panel is looked up separately, by its kind.
    for (const auto* panel : world.FindObjectsOfType<Common::BackClosablePanel>())
        if (panel->kind == Common::BackClosablePanel::Kind::Settings && panel->IsActiveAndEnabled())
            return true;
    return false;
}

}  // namespace Vellumink::Dialogs
