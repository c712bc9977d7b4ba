/*
 * Builds the coloring scene's dialogs and connects them to the controls that open them.
 * BuildColoringDialogs creates the manager first, because the long-tap card's OK button refers to
 * it, then the small dialogs, and binds those last. The tabs, the mode-switch button and the
 * controller must already be in the scene's objects, since the binding reads them here.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/boosters/SceneServices.h"
#include "src/coloring/ColoringDialogsManager.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/scene/FrameWidgets.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/coloring/ui/TabsManager.h"
#include "src/dialogs/DialogScenes.h"
#include "src/ui/LocalizedText.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// The long-tap introduction: a card over a dimmed scene, with a ring like the one a long
// press draws, and one button.
SceneObject& BuildLongTapDialog(RectTransform& canvas, ColoringDialogsManager& manager) {
    auto& skin = UiSkin::Default();
    auto& dialog = Ui::Stretch(canvas, "LongtapFeatureDialog");
    Ui::AddImage(dialog, {0.08f, 0.06f, 0.14f, 0.6f});  // takes every touch behind the card
    auto& card = Ui::Place(dialog, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {880, 700});
    AddShadow(card, 30, false);
    // Decoration in this dialog gives up its raycast target, so touches pass through it to the
    // button or the dimmed backdrop.
    Ui::AddImage(Ui::Stretch(card, "Face"), Color::White(), skin.rounded).raycastTarget = false;

    auto& art = Ui::Place(card, "Art", {0.5f, 1}, {0.5f, 1}, {0, -56}, {190, 190});
    Ui::AddImage(art, FrameColors::Track, skin.circle).raycastTarget = false;
    auto& ring = Ui::Stretch(art, "Ring", {28, 28}, {28, 28});
    auto& ringImage = Ui::AddImage(ring, FrameColors::Accent, skin.ring);
    ringImage.type = Image::Type::Filled;
    ringImage.fillMethod = Image::FillMethod::Radial360;
    ringImage.fillOrigin = 2;
    // A fixed 0.72 of a full turn, about 259 degrees, shows the ring part way through filling.
    ringImage.fillAmount = 0.72f;
    ringImage.raycastTarget = false;
    auto& dot = Ui::Place(art, "Finger", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {54, 54});
    Ui::AddImage(dot, FrameColors::Accent, skin.circle).raycastTarget = false;

    auto& title = Ui::Rect(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -272}, {-80, 70});
    Ui::AddText(title, Common::LocalizedText("Coloring/LongTap/Title", "Paint with a long press"), 52,
                FrameColors::Ink, TextAlign::MiddleCenter);
    auto& text = Ui::Rect(card, "Text", {0, 1}, {1, 1}, {0.5f, 1}, {0, -352}, {-120, 150});
    Ui::AddText(
        text,
        Common::LocalizedText("Coloring/LongTap/Text",
                              "Hold your finger on a region until the ring fills, then slide over the "
                              "picture to colour everything of the chosen number on the way."),
        36, FrameColors::InkSoft, TextAlign::UpperCenter, TextWrap::Words);

    auto& ok = Ui::Place(card, "Ok", {0.5f, 0}, {0.5f, 0}, {0, 48}, {420, 112});
    Ui::AddImage(ok, FrameColors::Accent, skin.pill);
    auto& okButton = Ui::AddButton(ok);
    okButton.transition = Selectable::Transition::Scale;
    Ui::Label(ok, "Label", Common::LocalizedText("Common/Ok", "OK"), 46, Color::White());
    // The handler keeps a Ref and tests it, so a click after the manager is gone just plays the
    // sound.
    Ref<ColoringDialogsManager> m = &manager;
    okButton.onClick.Add([m] {
        Boosters::SceneServices::PlayClick();
        if (m)
            m->MarkAsShownLongtapFeatureDialog();
    });
    // The dialog starts inactive and is reached later through the manager's longtapFeatureDialog
    // field.
    dialog.GetSceneObject().SetActive(false);
    return dialog.GetSceneObject();
}

// The save-progress dialog: shown by the free-mode tab and by the mode-switch button of an
// unlocked picture in the by-numbers mode (the data is saved by then); OK enters free mode.
// The booster offer dialog: its main button runs the booster's rewarded video.
void BindSmallDialogs(ColoringSceneObjects& s) {
    Ref<Dialogs::SaveProgressDialog> save = s.smallDialogs.saveProgress;
    Ref<GeneralColoringManager> controller = s.controller;
    // Without this dialog both showSaveProgressDialog callbacks stay as they were, so their
    // callers must cope with an unset one.
    if (save) {
        // The mode is tested when OK is pressed, not when the dialog opens, so SwitchModes(false)
        // is skipped if by-numbers mode has already been left.
        save->onRightButtonClick.Add([controller] {
            if (controller && controller->IsByNumbersMode())
                controller->SwitchModes(false);
        });
        auto show = [save] {
            if (save)
                save->ShowDialog();
        };
        s.tabs->showSaveProgressDialog = show;
        s.switchModesButton->showSaveProgressDialog = show;
    }
    Ref<Dialogs::BoostersDialog> offer = s.smallDialogs.boosters;
    if (offer) {
        s.switchModesButton->showOfferDialog = [offer](Struct::BoosterType, std::function<void()> watch) {
            if (!offer)
                return;
            // One dialog serves every offer, so the previous handler is dropped first. Otherwise a
            // second opening would leave two handlers, and one press would run both the old watch
            // callback and the new one.
            offer->onRightButtonClick.Clear();
            offer->onRightButtonClick.Add(std::move(watch));
            offer->ShowDialog();
        };
    }
}

}  // namespace

void BuildColoringDialogs(ColoringSceneObjects& s) {
    auto& object = s.canvas->CreateChild("ColoringDialogs");
    s.dialogs = &object.AddComponent<ColoringDialogsManager>();
    s.dialogs->longtapFeatureDialog.Reset(
        &BuildLongTapDialog(*s.canvas->GetComponent<RectTransform>(), *s.dialogs));
    // This must come before BindSmallDialogs, which reads the result and skips a dialog that is
    // null.
    s.smallDialogs = Dialogs::BuildColoringDialogs(*s.canvas);
    BindSmallDialogs(s);
}

}  // namespace Vellumink::Coloring::ScenePart
