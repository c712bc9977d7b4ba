/*
 * Saves the path of the current picture's snapshot as the avatar and plays a timed confirmation in
 * the same panel. BuildSetAvatarDialog lays out the question and the check mark and wires the
 * buttons; the yes button stores the path, hides the question and lets two chained scale tweens
 * end in CloseDialog. ShowDialog undoes that state, so the dialog can be used again.
 */
#include "src/dialogs/SetAvatarDialog.h"

#include "engine/services/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "src/dialogs/DialogLayout.h"
#include "src/remote/Pathes.h"
#include "src/struct/CommonStrings.h"

namespace Vellumink::Dialogs {

using namespace Engine;

namespace {

void ScaleIcon(RectTransform& icon, float to, float duration, float delay, std::function<void()> done) {
    Ref<RectTransform> ref(&icon);
    auto tween = Tweens::To([ref] { return ref ? ref->localScale.x : 0.0f; },
                            [ref](float s) {
                                if (ref)
                                    ref->localScale = {s, s};
                            },
                            to, duration);
    // Growing overshoots its size a little and settles, shrinking speeds up towards zero. Earlier
    // tweens are not killed here, since the grow and the shrink are queued on the same icon.
    tween->SetDelay(delay).SetEase(to > 0 ? Ease::OutBack : Ease::InQuad).SetTarget(icon);
    if (done)
        tween->OnComplete(std::move(done));
}

}  // namespace

void SetAvatarDialog::ShowDialog() {
    DialogManager::ShowDialog();
    if (common)
        common->SetActive(true);
    if (avatarChangedIcon) {
        // Tweens left from an earlier confirmation would go on scaling the icon over the question.
        Tweens::Kill(avatarChangedIcon.Get());
        avatarChangedIcon->localScale = {0, 0};
    }
}

void SetAvatarDialog::OnYesButtonClick() {
    // An unbound isByNumbersMode counts as by-numbers mode.
    bool byNumbers = !isByNumbersMode || isByNumbersMode();
    auto path = byNumbers ? Remote::Pathes::GetPathToCurrentPreviewByNumbers()
                          : Remote::Pathes::GetPathToCurrentPreviewFreeMode();
    // Stores where the snapshot lies, not the picture itself.
    Preferences::Shared().SetString(Struct::CommonStrings::PathToFileAvatar, path.string());
    if (common)
        common->SetActive(false);
    if (!avatarChangedIcon) {
        CloseDialog();
        return;
    }
    RectTransform& icon = *avatarChangedIcon;
    Tweens::Kill(&icon);
    Ref<SetAvatarDialog> self(this);
    ScaleIcon(icon, 1, IconGrowTime, 0, nullptr);
    // Both tweens start now and the delay puts them in sequence: the icon grows until 0.5 s, stays
    // until 0.5 + 1.5 = 2 s, shrinks until 2.5 s, and then the dialog closes.
    ScaleIcon(icon, 0, IconShrinkTime, IconGrowTime + IconStayTime, [self] {
        if (self)
            self->CloseDialog();
    });
}

SetAvatarDialog& BuildSetAvatarDialog(SceneObject& canvas) {
    auto& loc = Localization::Current();
    auto frame = Layout::MakeFrame(canvas, "SetAvatarDialog", 620);
    auto& dialog = frame.root->GetSceneObject().AddComponent<SetAvatarDialog>();
    dialog.backImage.Reset(frame.back);
    dialog.panel.Reset(frame.panel);

    // The question over the whole panel, so that it can hide while the confirmation shows.
    auto& common = Ui::Stretch(*frame.panel, "Common");
    Layout::MakeColumn(common, {56, 56, 64, 56}, 22);
    Layout::IconBadge(common, DialogArt::Icon::Star, DialogArt::Accent);
    Layout::Title(common, loc.Get("Dialogs/SetAvatar/Title"));
    Layout::Body(common, loc.Get("Dialogs/SetAvatar/Text"), 110);
    auto& yes = Layout::MakeButton(common, "YesButton", loc.Get("Dialogs/SetAvatar/Yes"));
    Ref<SetAvatarDialog> ref(&dialog);
    yes.onClick.Add([ref] {
        if (ref) {
            ref->PlayClick();
            ref->OnYesButtonClick();
        }
    });
    // Placed on the panel and not in the question's group, so it remains while the confirmation
    // shows.
    auto& close = Layout::CloseButton(*frame.panel);
    close.onClick.Add([ref] {
        if (ref)
            ref->CloseDialog();
    });
    dialog.common.Reset(&common.GetSceneObject());

    // The confirmation: a check mark that grows in the panel's middle.
    auto& icon = Ui::Place(*frame.panel, "AvatarChangedIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 220});
    // The disk ignores raycasts, so it does not take clicks meant for what lies beneath it.
    Ui::AddImage(icon, DialogArt::Accent, UiSkin::Default().circle).raycastTarget = false;
    Ui::Label(icon, "Mark", "\u2713", 120, Color::White());
    icon.localScale = {0, 0};
    dialog.avatarChangedIcon.Reset(&icon);

    frame.root->GetSceneObject().SetActive(false);
    return dialog;
}

}  // namespace Vellumink::Dialogs
