/*
 * Feeds waiting picture files to the importer and shows on an overlay how each import goes. Update
 * starts a request when the importer is idle and the gallery is ready, then shows its progress;
 * the importer's events, subscribed in Start, open the panel, show a refusal, or close it and pass
 * the new page on. The component and its importer live on an object beside the overlay, so hiding
 * the overlay does not switch them off.
 */
#include "src/menu/ImportPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Ui.h"
#include "src/menu/MenuArt.h"
#include "src/menu/MenuSounds.h"
#include "src/ui/LocalizedText.h"
#include "src/userpictures/PictureImporter.h"

namespace Vellumink::Menu {

using namespace Engine;
namespace Ui = Engine::Ui;

// The importer must be set before this runs, or nothing is subscribed. BuildImportPanel sets it
// right after adding both components.
void ImportPanel::Start() {
    auto* work = importer.Get();
    if (!work)
        return;
    Ref<ImportPanel> self(this);
    work->onStarted.Add(
        [self] {
            // The message starts empty because Update writes the percentage into it.
            if (self)
                self->Show(Common::LocalizedText("Import/Working", "Making your picture…"), "", true);
        },
        this);
    work->onFailed.Add(
        [self](const std::string& why) {
            // The importer's own reason goes under the heading, and the OK button is shown so the
            // user can dismiss it.
            if (self)
                self->Show(Common::LocalizedText("Import/Refused", "This file cannot be coloured"), why,
                           false);
        },
        this);
    work->onImported.Add(
        [self](std::int32_t collectionId, const std::string& name) {
            if (!self)
                return;
            // Closed first, so the overlay is not in the way when the menu shows the new page.
            self->Close();
            if (self->onImported)
                self->onImported(collectionId, name);
        },
        this);
}

void ImportPanel::Update() {
    auto* work = importer.Get();
    if (!work)
        return;
    // TakeRequest comes last, so a request stays waiting while an import runs or the gallery is
    // not ready. An unset ready counts as not ready.
    if (!work->Busy() && UserPictures::PictureImporter::HasRequests() && ready && ready())
        work->Import(UserPictures::PictureImporter::TakeRequest());
    // Asked again because Import above may just have started; its progress then shows in this same
    // frame.
    if (!work->Busy())
        return;
    const float progress = work->Progress();
    if (auto* fill = progressFill.Get())
        fill->fillAmount = progress;
    // Rounded to the nearest whole number: 0.426 gives "43 %".
    if (auto* text = message.Get())
        text->text = fmt::format("{} %", static_cast<int>(std::lround(progress * 100)));
}

void ImportPanel::OnImportEntryClick() {
    // A click during an import is ignored, as the hint would replace the progress display.
    if (auto* work = importer.Get(); work && work->Busy())
        return;
    Show(Common::LocalizedText("Import/Title", "Import a picture"),
         Common::LocalizedText("Import/DropHint",
                               "Drop an SVG file on this window to make it a colouring page."),
         false);
}

// Hides the overlay and nothing more; it does not stop an import.
void ImportPanel::Close() {
    if (auto* p = panel.Get())
        p->SetActive(false);
}

// One card serves three states: hint, progress and refusal. The progress flag picks either the bar
// or the OK button.
void ImportPanel::Show(const std::string& titleText, const std::string& messageText, bool progress) {
    if (auto* p = panel.Get())
        p->SetActive(true);
    if (auto* t = title.Get())
        t->text = titleText;
    if (auto* m = message.Get())
        m->text = messageText;
    if (auto* bar = progressBar.Get())
        bar->SetActive(progress);
    if (auto* fill = progressFill.Get())
        fill->fillAmount = 0;
    // No way out while the page is being made: it is short, and it must not be left half done.
    if (auto* ok = okButton.Get())
        ok->SetActive(!progress);
}

ImportPanel* BuildImportPanel(RectTransform& parent) {
    auto& skin = UiSkin::Default();
    auto& holder = Ui::Node(parent, "PictureImport");
    auto& importPanel = holder.GetSceneObject().AddComponent<ImportPanel>();
    auto& work = holder.GetSceneObject().AddComponent<UserPictures::PictureImporter>();
    importPanel.importer.Reset(&work);

    auto& root = Ui::Stretch(parent, "ImportPanel");
    Ui::AddImage(root, Color{0.10f, 0.08f, 0.16f, 0.55f});
    Ui::AddButton(root).transition = Selectable::Transition::None;  // touches stay on the panel
    auto& card = Ui::Place(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {820, 520});
    Ui::AddImage(card, Color::White(), skin.rounded);
    auto& titleRect = Ui::Place(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -50}, {740, 90});
    auto& title = Ui::AddText(titleRect, "", 46, MenuArt::Ink, TextAlign::MiddleCenter);
    title.raycastTarget = false;
    auto& messageRect = Ui::Place(card, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {720, 170});
    auto& message =
        Ui::AddText(messageRect, "", 36, MenuArt::InkSoft, TextAlign::MiddleCenter, TextWrap::Words);
    message.raycastTarget = false;

    auto& bar = Ui::Place(card, "ProgressBar", {0.5f, 0}, {0.5f, 0}, {0, 90}, {640, 44});
    Ui::AddImage(bar, Color{0.165f, 0.133f, 0.227f, 0.18f}, skin.pill).raycastTarget = false;
    // Inset by 4 on each side: in a bar of 640 by 44 the fill is 632 by 36 when full.
    auto& fillRect = Ui::Stretch(bar, "Fill", {4, 4}, {-4, -4});
    auto& fill = Ui::AddImage(fillRect, MenuArt::Accent, skin.pill);
    // The filled type lets fillAmount cut the image from the side, so the rect need not be resized
    // as progress grows.
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;

    // Takes up the same strip of the card as the progress bar, so Show has to keep one of them
    // hidden.
    auto& ok = Ui::Place(card, "OkButton", {0.5f, 0}, {0.5f, 0}, {0, 50}, {360, 110});
    Ui::AddImage(ok, MenuArt::Accent, skin.pill);
    Ui::Label(ok, "Text", Common::LocalizedText("Common/Ok", "OK"), 40, Color::White());
    auto& okButton = Ui::AddButton(ok);
    okButton.transition = Selectable::Transition::Scale;
    Ref<ImportPanel> ref(&importPanel);
    okButton.onClick.Add([ref] {
        MenuSounds::Click();
        if (ref)
            ref->Close();
    });

    importPanel.title.Reset(&title);
    importPanel.message.Reset(&message);
    importPanel.progressFill.Reset(&fill);
    importPanel.progressBar.Reset(&bar.GetSceneObject());
    importPanel.okButton.Reset(&ok.GetSceneObject());
    // The overlay is what Show and Close switch, not the object that carries this component.
    importPanel.panel.Reset(&root.GetSceneObject());
    root.GetSceneObject().SetActive(false);
    return &importPanel;
}

}  // namespace Vellumink::Menu
