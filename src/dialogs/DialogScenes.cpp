/*
 * Builds the app's dialogs in code and wires them to their components. Most builders take the same
 * path: MakeFrame makes the inactive frame, Attach puts the component on its root, rows are added
 * from top to bottom, and click handlers are bound through a Ref to the dialog. The consent page
 * and the settings panel lay out their own root instead. BuildSharedDialogs, BuildMenuDialogs and
 * BuildColoringDialogs each build one set on a canvas and return plain pointers to it, and the
 * first two also connect their set to the managers that use it.
 */
#include "src/dialogs/DialogScenes.h"

#include "src/dialogs/DialogLayout.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/common/CommonUiManager.h"
#include "src/remote/ContentStoreUtils.h"
#include "src/services/SoundsVibroManager.h"

namespace Vellumink::Dialogs {

using namespace Engine;
namespace Art = DialogArt;
using Layout::ButtonLook;
using Layout::MakeButton;

namespace {

// The lookup happens while a dialog is being built, so a label holds the text of the language
// current at that moment until something sets it again.
std::string T(const std::string& key) {
    return Localization::Current().Get(key);
}

// The frame's parts handed to the dialog component on the frame's root.
template <class D>
D& Attach(const Layout::Frame& frame) {
    // The root is inactive at this point, so backImage is in place before Awake reads its colour.
    auto& dialog = frame.root->GetSceneObject().AddComponent<D>();
    dialog.backImage.Reset(frame.back);
    dialog.panel.Reset(frame.panel);
    return dialog;
}

// The main button runs the dialog's right-button action (with the click, then hides).
template <class D>
Button& MainButton(D& dialog, RectTransform& column, const std::string& label) {
    // Goes through OnRightButtonCLick, so a caller adds its action to the dialog's
    // onRightButtonClick and not to this button; the click sound and the hiding come with it.
    auto& button = MakeButton(column, "MainButton", label);
    Ref<D> ref(&dialog);
    button.onClick.Add([ref] {
        if (ref)
            ref->OnRightButtonCLick();
    });
    return button;
}

// Closes without running onRightButtonClick, which sets it apart from MainButton.
template <class D>
void CloseOnClick(D& dialog, Button& button) {
    Ref<D> ref(&dialog);
    button.onClick.Add([ref] {
        if (ref)
            ref->CloseDialog();
    });
}

// A stage of a dialog with several: a canvas group over the panel with a column of its own.
CanvasGroup& Stage(RectTransform& panel, std::string_view name, RectTransform*& column) {
    auto& rt = Ui::Stretch(panel, name);
    auto& group = rt.GetSceneObject().AddComponent<CanvasGroup>();
    // The column is the stage's own rectangle, not a child: an image added to it becomes the
    // background of the whole stage, and the canvas group on the same object shows or hides
    // everything together.
    column = &rt;
    Layout::MakeColumn(rt, {56, 56, 64, 56}, 22);
    return group;
}

// A horizontal progress bar: a track and a filled image over it.
Image& ProgressBar(RectTransform& column, float height = 36) {
    auto& skin = UiSkin::Default();
    auto& row = Layout::Row(column, "Progress", height);
    auto& track = Ui::Stretch(row, "Track", {40, 0}, {40, 0});
    Ui::AddImage(track, Art::Track, skin.pill, 4.0f).raycastTarget = false;
    auto& fill = Ui::Stretch(track, "Fill");
    auto& image = Ui::AddImage(fill, Art::Accent, skin.pill, 4.0f);
    // The fill keeps the full size of the track and is cut at fillAmount, so the pill isn't
    // squeezed at low values. It starts at 0.
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillAmount = 0;
    image.raycastTarget = false;
    return image;
}

// ---- The shared dialogs ----

DownloadingBundleDialog& BuildDownloadDialog(SceneObject& canvas) {
    auto frame = Layout::MakeFrame(canvas, "DownloadDialog", 700);
    auto& dialog = Attach<DownloadingBundleDialog>(frame);
    auto& col = *frame.column;
    auto& badge = Layout::IconBadge(col, Art::Icon::Download, Art::Accent);
    // The empty icon under the one that fills with the progress.
    auto* mark = badge.GetComponent<RectTransform>();
    // IconBadge returns the icon's image, whose parent is the round disc. The empty icon goes on
    // that disc with the same size, 112 for a badge of 200, so that the two shapes cover each
    // other exactly.
    auto& disc = *mark->GetSceneObject().Parent()->GetComponent<RectTransform>();
    auto& empty = Ui::Place(disc, "Empty", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, mark->sizeDelta);
    Ui::AddImage(empty, Color{0.78f, 0.75f, 0.96f, 1}, Art::IconSprite(Art::Icon::Download)).raycastTarget =
        false;
    // The empty icon was added last and would cover the filling one, so it is moved to the front
    // of the child list.
    empty.GetSceneObject().SetSiblingIndex(0);
    badge.type = Image::Type::Filled;
    badge.fillMethod = Image::FillMethod::Vertical;
    badge.fillAmount = 0;
    dialog.progressIcon.Reset(&badge);
    Layout::Title(col, T("Dialogs/Download/Title"));
    Layout::Body(col, T("Dialogs/Download/MainText"), 60);
    Layout::Space(col, 10);
    dialog.progressImage.Reset(&ProgressBar(col));
    auto& percent = Layout::Row(col, "Percent", 70);
    dialog.progressText.Reset(&Ui::AddText(percent, "0%", 48, Art::Accent, TextAlign::MiddleCenter));

    // The failure stage covers the progress with its message and a retry.
    RectTransform* stageColumn = nullptr;
    auto& stage = Stage(*frame.panel, "NotLoaded", stageColumn);
    // The stage lies over the panel's column and needs a background of its own, or the progress
    // would show through.
    Ui::AddImage(*stageColumn, UiSkin::Default().surface, UiSkin::Default().rounded, 0.6f);
    Layout::IconBadge(*stageColumn, Art::Icon::Warning, Art::Coral, Color{1.0f, 0.91f, 0.89f, 1});
    Layout::Title(*stageColumn, T("Dialogs/Download/FailedTitle"));
    dialog.errorText.Reset(&Layout::Body(*stageColumn, T("Dialogs/Download/FailedText"), 130));
    auto& retry = MakeButton(*stageColumn, "Retry", T("Dialogs/Download/Retry"));
    // No click handler is added here; the dialog is handed the button instead. Cancel below is
    // wired at once, because it just closes.
    dialog.retryButton.Reset(&retry);
    auto& close = MakeButton(*stageColumn, "Cancel", T("Common/Close"), ButtonLook::Plain);
    CloseOnClick(dialog, close);
    // Hidden through the group and not by deactivating the object. The last two fields matter as
    // much as the alpha: an invisible stage would otherwise still take the taps.
    stage.alpha = 0;
    stage.interactable = false;
    stage.blocksRaycasts = false;
    dialog.notLoadedStage.Reset(&stage);
    return dialog;
}

RewardedVideoClosedDialog& BuildRewardedVideoClosedDialog(SceneObject& canvas) {
    auto frame = Layout::MakeFrame(canvas, "RewardedVideoClosedDialog", 800);
    auto& dialog = Attach<RewardedVideoClosedDialog>(frame);
    auto& col = *frame.column;
    Layout::IconBadge(col, Art::Icon::Video, Art::Accent);
    Layout::Title(col, T("Dialogs/RVClosed/Title"));
    // One text per kind of reward; SetDialogState shows one.
    auto& states = Layout::Row(col, "States", 140);
    // The three texts are stretched over the same row, so they would be drawn on top of each other
    // if more than one were active. The objects are returned, not the Text components, so that a
    // state is switched as a whole.
    auto state = [&](const char* name, const char* key) {
        auto& rt = Ui::Stretch(states, name);
        Ui::AddText(rt, T(key), 42, Art::InkSoft, TextAlign::MiddleCenter, TextWrap::Words);
        return &rt.GetSceneObject();
    };
    dialog.hintsState.Reset(state("Hints", "Dialogs/RVClosed/Hint"));
    dialog.brushesState.Reset(state("Brushes", "Dialogs/RVClosed/Brush"));
    dialog.picturesState.Reset(state("Pictures", "Dialogs/RVClosed/Picture"));
    // Gives the dialog a valid state from the start, with one text showing, before a caller picks
    // the kind of reward.
    dialog.SetDialogState(RewardedVideoClosedDialog::DialogState::Hint);
    MainButton(dialog, col, T("Dialogs/RVClosed/Button"));
    CloseOnClick(dialog, Layout::CloseButton(*frame.panel));
    return dialog;
}

RewardedVideoNotLoaded& BuildRewardedVideoNotLoaded(SceneObject& canvas) {
    auto frame = Layout::MakeFrame(canvas, "RewardedVideoNotLoaded", 760);
    auto& dialog = Attach<RewardedVideoNotLoaded>(frame);
    auto& col = *frame.column;
    Layout::IconBadge(col, Art::Icon::Video, Art::InkSoft, Art::Track);
    Layout::Title(col, T("Dialogs/RVNotLoaded/Title"));
    // The boosters text is just the starting one; the dialog holds the Text and can replace it.
    // MainButton is the one way out that is built here, as there is no close button.
    dialog.topText.Reset(&Layout::Body(col, T(RewardedVideoNotLoaded::BoostersTopKey), 140));
    MainButton(dialog, col, T("Common/Ok"));
    return dialog;
}

UpdateAvailableDialog& BuildUpdateAvailableDialog(SceneObject& canvas) {
    auto frame = Layout::MakeFrame(canvas, "UpdateAvailableDialog", 820);
    auto& dialog = Attach<UpdateAvailableDialog>(frame);
    auto& col = *frame.column;
    Layout::IconBadge(col, Art::Icon::Update, Art::Mint, Color{0.87f, 0.97f, 0.94f, 1});
    Layout::Title(col, T("Dialogs/Update/Title"));
    Layout::Body(col, T("Dialogs/Update/MainText"), 120);
    auto& update = MakeButton(col, "Update", T("Dialogs/Update/Button"));
    Ref<UpdateAvailableDialog> ref(&dialog);
    // Bound straight to GoToMarket, so neither onRightButtonClick nor the hiding in
    // OnRightButtonCLick takes part; what happens to the dialog after the tap is up to GoToMarket.
    update.onClick.Add([ref] {
        if (ref)
            ref->GoToMarket();
    });
    CloseOnClick(dialog, MakeButton(col, "Later", T("Dialogs/Update/Later"), ButtonLook::Plain));
    return dialog;
}

// Lays out a full-screen page instead of a centred panel, so it doesn't use MakeFrame and repeats
// its steps by hand: the clear dimming image, the component with its backImage and panel, and the
// inactive root at the end. onAccept may be empty.
AdultConsentDialog& BuildConsentDialog(SceneObject& canvas, std::function<void()> onAccept) {
    auto& skin = UiSkin::Default();
    auto& root = Ui::Stretch(canvas, "AdultConsentDialog");
    auto& back = Ui::AddImage(Ui::Stretch(root, "Back"), Color{0.11f, 0.09f, 0.18f, 0});
    auto& page = Ui::Stretch(root, "Page");
    Ui::AddImage(page, skin.background);
    auto& dialog = root.GetSceneObject().AddComponent<AdultConsentDialog>();
    dialog.backImage.Reset(&back);
    dialog.panel.Reset(&page);

    // The texts scroll above the accept button where the screen is too short for them.
    auto& viewport = Ui::Stretch(page, "Viewport", {70, 248}, {70, 90});
    // The clear image gives a drag between the texts something to hit.
    Ui::AddImage(viewport, Color::Clear());
    viewport.GetSceneObject().AddComponent<RectMask2D>();
    // Pinned to the viewport's top edge with a height of 0: the size fitter takes the height from
    // the column's rows, and the top pivot makes the content grow downwards, which is the part
    // that scrolls.
    auto& common = Ui::Rect(viewport, "Common", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    Layout::MakeColumn(common, {0, 0, 0, 0}, 30);
    common.GetSceneObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = viewport.GetSceneObject().AddComponent<ScrollRect>();
    scroll.content.Reset(&common);
    scroll.horizontal = false;
    dialog.commonVerticalLayoutGroupRect.Reset(&common);
    Layout::IconBadge(common, Art::Icon::Shield, Art::Accent, Art::AccentSoft, 220);
    auto& header = Layout::Title(common, T("Dialogs/Consent/Header"), 110);
    // Title turns best fit on; without it the header stays at 58, however long the text is.
    header.resizeTextForBestFit = false;
    dialog.consentHeader.Reset(&header);

    // The columns are nested: common holds the badge, the header and this body, the body holds the
    // update notice and the rows, and the rows hold the texts and links. The dialog gets
    // references to each level, so changes to the nesting have to be matched there.
    auto& body = Layout::Row(common, "Body", 1060);
    dialog.bodyVerticalLayoutGroupRect.Reset(&body);
    auto& bodyGroup = Layout::MakeColumn(body, {0, 0, 50, 100}, 30);
    dialog.bodyVerticalLayoutGroup.Reset(&bodyGroup);
    auto& update = Layout::Body(body, T("Dialogs/Consent/Update"), 170, 44, Art::Coral);
    // Keeps the object, not the Text, so the notice can be switched as a whole.
    dialog.updateText.Reset(&update.GetSceneObject());
    auto& rows = Layout::Row(body, "Rows", 820);
    dialog.rowsVerticalLayoutGroupRect.Reset(&rows);
    Layout::MakeColumn(rows, {0, 0, 0, 0}, 26);
    // The return type is written out because plain deduction would drop the reference and return a
    // Text by value, while the dialog needs to point at the one in the scene.
    auto text = [&](const char* key, float height) -> Text& {
        auto& t = Layout::Body(rows, T(key), height, 44, Art::Ink);
        t.alignment = TextAlign::MiddleLeft;
        return t;
    };
    dialog.privacyPolicyText.Reset(&text("Dialogs/Consent/PrivacyPolicy", 250));
    dialog.termsOfUseText.Reset(&text("Dialogs/Consent/TermsOfUse", 160));
    dialog.ageText.Reset(&text("Dialogs/Consent/Age", 110));
    auto link = [&](const char* name, const char* key) -> Button& {
        auto& b = MakeButton(rows, name, T(key), ButtonLook::Soft);
        return b;
    };
    auto& privacy = link("PrivacyPolicy", "Dialogs/Consent/PrivacyPolicyButton");
    // Finds the label because it is the only Text that MakeButton puts in a button; another Text
    // placed before it would be picked up instead.
    dialog.privacyPolicyButtonText.Reset(privacy.GetSceneObject().GetComponentInChildren<Text>());
    auto& terms = link("TermsOfUse", "Dialogs/Consent/TermsOfUseButton");
    dialog.termsOfUseButtonText.Reset(terms.GetSceneObject().GetComponentInChildren<Text>());
    Ref<AdultConsentDialog> ref(&dialog);
    privacy.onClick.Add([ref] {
        if (ref)
            ref->OnPrivacyPolicyClick();
    });
    terms.onClick.Add([ref] {
        if (ref)
            ref->OnTermsOfUseClick();
    });

    // A child of the page and not of the viewport, so the button stays in place while the texts
    // scroll.
    auto& acceptRow = Ui::Place(page, "Accept", {0.5f, 0}, {0.5f, 0}, {0, 80}, {900, Layout::ButtonHeight});
    auto& accept = MakeButton(acceptRow, "Button", T("Dialogs/Consent/Accept"));
    // This row has no layout group to size its child, so the button would keep its default width
    // of 600; stretching makes it fill the 900 of the row.
    accept.GetComponent<RectTransform>()->Stretch();
    // The tap only passes the choice on. The dialog isn't closed here, so that is left to
    // onAccept, and with an empty callback nothing happens.
    accept.onClick.Add([onAccept = std::move(onAccept)] {
        if (onAccept)
            onAccept();
    });
    root.GetSceneObject().SetActive(false);
    return dialog;
}

// ---- The menu's dialogs ----

GetCoinsDialog& BuildGetCoinsDialog(SceneObject& canvas, GetCoinsDialog::DialogType type) {
    // The type changes the object's name, the body text and the dialogType the component sees; the
    // layout is the same for the menu and for coloring.
    auto frame = Layout::MakeFrame(
        canvas, type == GetCoinsDialog::DialogType::ForColoring ? "GetCoinsForColoring" : "GetCoinsDialog",
        940);
    auto& dialog = Attach<GetCoinsDialog>(frame);
    dialog.dialogType = type;
    // The group sits on the panel, not on the root, so the panel can be faded without touching the
    // dimming image behind it.
    auto& group = frame.panel->GetSceneObject().AddComponent<CanvasGroup>();
    dialog.canvasGroup.Reset(&group);
    auto& col = *frame.column;
    Layout::Title(col, T("Dialogs/GetCoins/Title"));
    // The coin rests on a soft glow; the flying coin is made at the spawn point.
    auto& coinRow = Layout::Row(col, "Coin", 300);
    auto& glow = Ui::Place(coinRow, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    Ui::AddImage(glow, Color{1.0f, 0.94f, 0.75f, 1}, UiSkin::Default().circle).raycastTarget = false;
    // A point without size at the glow's centre, used as a position only.
    auto& spawn = Ui::Place(coinRow, "SpawnPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    dialog.spawnPoint.Reset(&spawn);
    // Stored to be run later on an object made by the dialog. It captures nothing from this
    // function, so it stays valid after the builder returns. The white tint leaves the colours of
    // the coin's face as they are drawn.
    dialog.coinTemplate = [](SceneObject& coin) {
        auto& rt = coin.AddComponent<RectTransform>();
        rt.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 220});
        Ui::AddImage(rt, Color::White(), Art::CoinFace()).raycastTarget = false;
    };
    auto& count = Layout::Row(col, "Count", 110);
    auto& countText = Ui::AddText(count, "+1", 88, Art::CoinDark, TextAlign::MiddleCenter);
    dialog.countText.Reset(&countText);
    Layout::Body(col,
                 T(type == GetCoinsDialog::DialogType::ForColoring ? "Dialogs/GetCoins/ColoringText"
                                                                   : "Dialogs/GetCoins/MainText"),
                 120);
    auto& collect = MakeButton(col, "Collect", T("Dialogs/GetCoins/Button"));
    Ref<GetCoinsDialog> ref(&dialog);
    // Collecting has its own method and doesn't go through the right-button action, so handlers on
    // onRightButtonClick don't run for this tap.
    collect.onClick.Add([ref] {
        if (ref)
            ref->OnGetCoinsClick();
    });
    return dialog;
}

EventDialog& BuildEventDialog(SceneObject& canvas, Utils::EventDialogType type, const MenuHooks& hooks) {
    struct Look {
        Art::Icon icon;
        Color tint, badge;
    };
    // The snowflake look is the starting value, so it serves christmas and also a type that has no
    // branch below. A new event needs a branch here and its own texts.
    Look look{Art::Icon::Snowflake, {0.306f, 0.690f, 0.741f, 1}, {0.88f, 0.96f, 0.97f, 1}};
    if (type == Utils::EventDialogType::valentine)
        look = {Art::Icon::Heart, Art::Coral, {1.0f, 0.91f, 0.90f, 1}};
    else if (type == Utils::EventDialogType::patrick)
        look = {Art::Icon::Clover, {0.40f, 0.72f, 0.36f, 1}, {0.90f, 0.97f, 0.88f, 1}};
    else if (type == Utils::EventDialogType::easter)
        look = {Art::Icon::Egg, {0.976f, 0.62f, 0.25f, 1}, {1.0f, 0.95f, 0.86f, 1}};
    // One name gives both the object's name and the text keys: the title is looked up as
    // "Dialogs/Event/" + name + "/Title", so renaming a type means renaming its keys too.
    std::string name = Utils::EventDialogTypeName(type);
    auto frame = Layout::MakeFrame(canvas, name + "Dialog", 860);
    auto& dialog = Attach<EventDialog>(frame);
    dialog.type = type;
    // The callbacks are copied into the dialog, so the caller's hooks may go away after the call,
    // as the gallery's local ones do.
    dialog.getTabByXmlTitle = hooks.getTabByXmlTitle;
    dialog.scrollToTab = hooks.scrollToTab;
    auto& col = *frame.column;
    Layout::IconBadge(col, look.icon, look.tint, look.badge, 230);
    Layout::Title(col, T("Dialogs/Event/" + name + "/Title"));
    Layout::Body(col, T("Dialogs/Event/" + name + "/MainText"), 130);
    // The button and the cross both end in the virtual CloseDialog; nothing at this point tells
    // the dialog which of them was tapped.
    CloseOnClick(dialog, MakeButton(col, "Go", T("Dialogs/Event/Button")));
    CloseOnClick(dialog, Layout::CloseButton(*frame.panel));
    return dialog;
}

// Puts four stages on one panel, on top of each other, and leaves the frame's own column empty.
// The stars stage starts visible and the other three hidden; the dialog gets a reference to each
// stage and moves between them. A stage added here also has to join the loop that hides them.
RateUsDialog& BuildRateUsDialog(SceneObject& canvas) {
    auto frame = Layout::MakeFrame(canvas, "RateUsDialog", 820);
    auto& dialog = Attach<RateUsDialog>(frame);
    Ref<RateUsDialog> ref(&dialog);
    // Turns a member function into a click handler that first checks that the dialog still exists.
    // The pointer and the Ref are copied into each handler, so the handlers don't depend on this
    // function's locals.
    auto on = [ref](void (RateUsDialog::*action)()) {
        return [ref, action] {
            if (ref)
                (ref.Get()->*action)();
        };
    };

    // Shared by the four stages: each Stage call points it at the newest one, so the rows that
    // follow land there. Moving a row past the next Stage call would put it on another stage.
    RectTransform* col = nullptr;
    auto& starsGroup = Stage(*frame.panel, "Stars", col);
    auto& stars = starsGroup.GetSceneObject().AddComponent<StarsStage>();
    stars.canvasGroup.Reset(&starsGroup);
    Layout::Title(*col, T("Dialogs/RateUs/Title"));
    Layout::Body(*col, T("Dialogs/RateUs/StarsText"), 80);
    Layout::Space(*col, 20);
    auto& row = Layout::Row(*col, "StarsRow", 160);
    // Five stars of 140 with four gaps of 14 take 756, within the 920 - 2 * 56 = 808 that the
    // column leaves.
    Ui::Stack(row, Ui::Direction::Horizontal, 14);
    for (int i = 0; i < 5; ++i) {
        auto& star = Ui::Node(row, "Star");
        Ui::PreferredSize(star, 140, 140);
        star.sizeDelta = {140, 140};
        auto& fill =
            Ui::AddImage(Ui::Stretch(star, "Fill"), Color::White(), Art::IconSprite(Art::Icon::Star));
        auto& coloured = Ui::AddImage(Ui::Stretch(star, "Outline"), Color::White(),
                                      Art::IconSprite(Art::Icon::StarOutline));
        // The coloured outline is the star's first child; the fill is shown once chosen.
        coloured.GetSceneObject().SetSiblingIndex(0);
        fill.GetSceneObject().SetActive(false);
        auto& button = Ui::AddButton(star);
        // Passes the index from 0, so the third star reports 2. The index is copied, as the loop
        // variable is gone by the time of the tap.
        button.onClick.Add([ref, i] {
            if (ref)
                ref->OnStarClick(i);
        });
        // The stars are pushed in the order of their indices, so position i in the list is the
        // star that reports i.
        stars.starsPanel.push_back({Ref<Image>(&fill), Ref<Image>(&coloured)});
    }
    Layout::Space(*col, 30);
    MakeButton(*col, "NotNow", T("Dialogs/RateUs/Later"), ButtonLook::Plain)
        .onClick.Add(on(&RateUsDialog::OnBackClick));
    dialog.starsPanel.Reset(&stars);

    auto& rate = Stage(*frame.panel, "RateUs", col);
    Layout::IconBadge(*col, Art::Icon::Star, Art::Coin, Color{1.0f, 0.95f, 0.80f, 1});
    dialog.rateUsText.Reset(&Layout::Body(*col, "", 180, 44, Art::Ink));
    MakeButton(*col, "Rate", T("Dialogs/RateUs/RateButton")).onClick.Add(on(&RateUsDialog::OnGoToMarket));
    MakeButton(*col, "Later", T("Dialogs/RateUs/Later"), ButtonLook::Plain)
        .onClick.Add(on(&RateUsDialog::OnLaterButtonClick));
    dialog.rateUsStage.Reset(&rate);

    auto& email = Stage(*frame.panel, "Email", col);
    Layout::IconBadge(*col, Art::Icon::Mail, Art::Accent);
    Layout::Title(*col, T("Dialogs/RateUs/EmailTitle"));
    Layout::Body(*col, T("Dialogs/RateUs/EmailText"), 120);
    MakeButton(*col, "Write", T("Dialogs/RateUs/EmailButton"))
        .onClick.Add(on(&RateUsDialog::OnSendEmailButtonClick));
    MakeButton(*col, "Later", T("Dialogs/RateUs/Later"), ButtonLook::Plain)
        .onClick.Add(on(&RateUsDialog::OnLaterButtonClick));
    dialog.emailStage.Reset(&email);

    auto& postpone = Stage(*frame.panel, "Postpone", col);
    Layout::IconBadge(*col, Art::Icon::StarOutline, Art::Accent);
    Layout::Title(*col, T("Dialogs/RateUs/PostponeTitle"));
    Layout::Body(*col, T("Dialogs/RateUs/PostponeText"), 100);
    MakeButton(*col, "Later", T("Dialogs/RateUs/Later")).onClick.Add(on(&RateUsDialog::OnLaterButtonClick));
    MakeButton(*col, "Never", T("Dialogs/RateUs/Never"), ButtonLook::Plain)
        .onClick.Add(on(&RateUsDialog::OnNeverButtonClick));
    dialog.postponeStage.Reset(&postpone);

    // Stages are made visible, so without this the four would show at once. SetStageVisible is
    // used on the groups and the objects stay in place.
    for (auto* stage : {&rate, &email, &postpone})
        SetStageVisible(stage, false);
    // Made after the stages, which cover the whole panel, so that it lies above them and can be
    // tapped on each one. It does the same as the first stage's "NotNow" button.
    Layout::CloseButton(*frame.panel).onClick.Add(on(&RateUsDialog::OnBackClick));
    return dialog;
}

}  // namespace

// Builds the five dialogs that scenes share, gives four of them to the UI manager and routes
// download requests to the first. The consent dialog is only returned, so showing it is up to the
// caller.
SharedDialogs BuildSharedDialogs(SceneObject& canvas, Common::CommonUiManager& uiManager,
                                 std::function<void()> onConsentAccepted) {
    SharedDialogs d;
    d.download = &BuildDownloadDialog(canvas);
    d.rewardedVideoClosed = &BuildRewardedVideoClosedDialog(canvas);
    d.rewardedVideoNotLoaded = &BuildRewardedVideoNotLoaded(canvas);
    d.updateAvailable = &BuildUpdateAvailableDialog(canvas);
    d.consent = &BuildConsentDialog(canvas, std::move(onConsentAccepted));
    uiManager.downloadDialog.Reset(d.download);
    uiManager.rewardedVideoDialog.Reset(d.rewardedVideoClosed);
    uiManager.rewardedVideoNotLoadedDialog.Reset(d.rewardedVideoNotLoaded);
    uiManager.updateAvailableDialog.Reset(d.updateAvailable);

    Ref<DownloadingBundleDialog> download(d.download);
    // The callback belongs to ContentStoreUtils and not to this canvas, so a later call of this
    // function replaces it, and it can outlive the dialog. The Ref makes a request do nothing once
    // the dialog is gone.
    Remote::ContentStoreUtils::showDownloadDialog = [download](const std::string& key, long long,
                                                               Remote::DownloadDialogState state) {
        if (!download)
            return;
        // The dialog is shown before either branch, so the download or the failure stage starts on
        // one that is already open.
        download->ShowDialog();
        // Only ReadyToDownload starts a download; any other state shows the failure stage for the
        // key. The size argument isn't used.
        if (state == Remote::DownloadDialogState::ReadyToDownload) {
            download->DownloadAsset(key);
        } else {
            download->ShowNotLoadedStage(key);
        }
    };
    return d;
}

// Builds the settings on a root of its own, with no DialogManager behind it: there is no fade or
// pop, and the dimming has its final alpha of 0.65 from the start. The rows, the links, the cross
// and the tap outside the panel all call methods of SettingsManager.
SettingsManager& BuildSettingsPanel(SceneObject& canvas) {
    auto& skin = UiSkin::Default();
    auto& root = Ui::Stretch(canvas, "Settings");
    auto& back = Ui::Stretch(root, "Back");
    Ui::AddImage(back, Color{0.11f, 0.09f, 0.18f, 0.65f});
    auto& settings = root.GetSceneObject().AddComponent<SettingsManager>();
    Ref<SettingsManager> ref(&settings);
    auto on = [ref](void (SettingsManager::*action)()) {
        return [ref, action] {
            if (ref)
                (ref.Get()->*action)();
        };
    };
    // A tap beside the panel closes it. The card's image keeps taking taps, so one that misses the
    // controls inside the panel doesn't reach this button.
    Ui::AddButton(back).onClick.Add(on(&SettingsManager::HideSettings));

    const float rowHeight = 150;
    auto& panel = Ui::Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {Layout::PanelWidth, 1090});
    settings.mainPanel.Reset(&panel);
    auto& shadow = Ui::Stretch(panel, "Shadow", {-30, -50}, {-30, 10});
    Ui::AddImage(shadow, skin.shadowColor, skin.shadow).raycastTarget = false;
    auto& card = Ui::Stretch(panel, "Card");
    // The card is the header's colour; the white body below the header keeps its round
    // bottom corners, and the hat (a soft disc) shows inside the header, clear of the corners.
    Ui::AddImage(card, Art::AccentSoft, skin.rounded, 0.6f);
    // Tied to the card's bottom edge and 240 shorter than it: 1090 - 240 = 850 of white, with the
    // header's colour left above.
    auto& body = Ui::Rect(card, "Body", {0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -240});
    Ui::AddImage(body, skin.surface, skin.rounded, 0.6f).raycastTarget = false;
    // This square strip covers the body's rounded upper corners, so the header and the body meet
    // in a straight line.
    auto& bodyTop = Ui::Rect(body, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});
    Ui::AddImage(bodyTop, skin.surface).raycastTarget = false;
    auto& hatArea = Ui::Rect(card, "HatArea", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-128, 240});
    // The hat's radius is 550 and its centre lies 60 above the card's top, so it reaches down to
    // 490. The mask cuts it at 240; otherwise it would cover part of the white body.
    hatArea.GetSceneObject().AddComponent<RectMask2D>();
    auto& hat = Ui::Place(hatArea, "Hat", {0.5f, 1}, {0.5f, 0.5f}, {0, 60}, {1100, 1100});
    Ui::AddImage(hat, Art::AccentSoft, skin.circle).raycastTarget = false;
    settings.hat.Reset(&hat);
    auto& gear = Ui::Place(card, "Gear", {0.5f, 1}, {0.5f, 1}, {0, -52}, {84, 84});
    Ui::AddImage(gear, Art::Accent, Art::IconSprite(Art::Icon::Gear)).raycastTarget = false;
    auto& title = Ui::Place(card, "Title", {0.5f, 1}, {0.5f, 1}, {0, -144}, {700, 80});
    Ui::AddText(title, T("Settings/Title"), 58, Art::Ink, TextAlign::MiddleCenter);

    // The four rows fill 260 to 860 from the card's top. The links start at 1090 - 44 - 128 = 918,
    // which leaves 58 between; a fifth row of 150 would need a taller panel.
    auto& rows = Ui::Rect(card, "Rows", {0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {-112, 4 * rowHeight});
    Layout::MakeColumn(rows, {0, 0, 0, 0}, 0);
    // Builds one row and returns its toggle with its separator, or null when there is none. The
    // click goes to the settings manager and not to the toggle, which is only told what to show.
    auto row = [&](const char* name, const char* key, Art::Icon icon, void (SettingsManager::*click)(),
                   bool separator) -> std::pair<SettingsToggle*, SceneObject*> {
        auto& rt = Layout::Row(rows, name, rowHeight);
        // A clear image over the full row is the button's graphic, so a tap on the row counts and
        // not just one on the switch.
        auto& hit = Ui::AddImage(rt, Color::Clear());
        auto& button = Ui::AddButton(rt);
        button.targetGraphic.Reset(&hit);
        button.onClick.Add(on(click));
        auto& iconRt = Ui::Place(rt, "Icon", {0, 0.5f}, {0, 0.5f}, {8, 0}, {72, 72});
        Ui::AddImage(iconRt, Art::InkSoft, Art::IconSprite(icon)).raycastTarget = false;
        // In a row of 808 the label runs from 112 to 660, as its width is 808 - 260 = 548. The
        // switch starts at 808 - 4 - 122 = 682, so a long label ends before it.
        auto& label = Ui::Rect(rt, "Label", {0, 0}, {1, 1}, {0, 0.5f}, {112, 0}, {-260, 0});
        Ui::AddText(label, T(key), 46, Art::Ink, TextAlign::MiddleLeft);
        // The switch: a track and its knob.
        auto& track = Ui::Place(rt, "Switch", {1, 0.5f}, {1, 0.5f}, {-4, 0}, {122, 64});
        auto& trackImage = Ui::AddImage(track, Color::White(), skin.pill, 3.0f);
        trackImage.raycastTarget = false;
        auto& knob = Ui::Place(track, "Knob", {0, 0.5f}, {0, 0.5f}, {11, 0}, {50, 50});
        Ui::AddImage(knob, Color::White(), skin.circle).raycastTarget = false;
        auto& toggle = rt.GetSceneObject().AddComponent<SettingsToggle>();
        toggle.back.Reset(&trackImage);
        toggle.circle.Reset(&knob);
        toggle.SetStateImmediate(false);  // the panel sets the stored state when it wakes
        SceneObject* line = nullptr;
        if (separator) {
            auto& sep = Ui::Rect(rt, "Separator", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 3});
            Ui::AddImage(sep, Art::Track).raycastTarget = false;
            line = &sep.GetSceneObject();
        }
        return {&toggle, line};
    };
    settings.music.Reset(
        row("Music", "Settings/Music", Art::Icon::Music, &SettingsManager::OnMusicClick, true).first);
    settings.sound.Reset(
        row("Sounds", "Settings/Sounds", Art::Icon::Sound, &SettingsManager::OnSoundClick, true).first);
    // The one row whose separator is kept: the settings get it next to the toggle, so both can be
    // changed together.
    auto [vibro, vibroLine] =
        row("Vibration", "Settings/Vibration", Art::Icon::Vibration, &SettingsManager::OnVibroClick, true);
    settings.vibro.Reset(vibro);
    settings.vibroSeparator.Reset(vibroLine);
    settings.notifications.Reset(row("Notifications", "Settings/Notifications", Art::Icon::Bell,
                                     &SettingsManager::OnNotificationsClick, false)
                                     .first);

    auto& links = Ui::Rect(card, "Links", {0, 0}, {1, 0}, {0.5f, 0}, {0, 44}, {-112, Layout::ButtonHeight});
    // Two buttons of 380 and a gap of 24 take 784 of the 808 available, so a wider button would
    // need a smaller gap or margin.
    Ui::Stack(links, Ui::Direction::Horizontal, 24);
    MakeButton(links, "TermsOfUse", T("Settings/TermsOfUse"), ButtonLook::Soft, 380)
        .onClick.Add(on(&SettingsManager::OnTermOfUseClick));
    MakeButton(links, "PrivacyPolicy", T("Settings/PrivacyPolicy"), ButtonLook::Soft, 380)
        .onClick.Add(on(&SettingsManager::OnPrivacyPolicyClick));
    Layout::CloseButton(panel).onClick.Add(on(&SettingsManager::HideSettings));
    // Comes last, once the references are set; the settings button turns the panel on again.
    root.GetSceneObject().SetActive(false);
    return settings;
}

// Builds the menu's dialogs, its settings button and panel, and the manager that picks among the
// launch dialogs. The order matters for what covers what: the settings panel comes after the
// dialogs. Without a topBar the button goes on the canvas, which must then have a RectTransform.
MenuDialogs BuildMenuDialogs(SceneObject& canvas, const MenuHooks& hooks, RectTransform* topBar) {
    MenuDialogs d;
    d.getCoins = &BuildGetCoinsDialog(canvas, GetCoinsDialog::DialogType::ForLaunchApp);
    d.getCoins->profileButtonRect.Reset(hooks.profileButton);
    // The order fixes the meaning of d.events: the manager's four references below and the
    // gallery's names use the same indices, so a change here must be made in all three.
    const Utils::EventDialogType types[] = {Utils::EventDialogType::christmas,
                                            Utils::EventDialogType::valentine,
                                            Utils::EventDialogType::patrick, Utils::EventDialogType::easter};
    for (int i = 0; i < 4; ++i)
        d.events[i] = &BuildEventDialog(canvas, types[i], hooks);
    d.rateUs = &BuildRateUsDialog(canvas);

    // The settings button, then the panel above everything of the menu.
    RectTransform& bar = topBar ? *topBar : *canvas.GetComponent<RectTransform>();
    auto& gear =
        Ui::IconButton(bar, "SettingsButton", Art::IconSprite(Art::Icon::Gear), {96, 96}, Art::InkSoft);
    auto* gearRt = gear.GetComponent<RectTransform>();
    gearRt->Place({1, 1}, {1, 1}, {-40, -48}, {96, 96});
    d.settingsButton = &gear;
    d.settings = &BuildSettingsPanel(canvas);
    Ref<SettingsManager> settings(d.settings);
    // The sound is played here because the panel is opened by activating it directly, not through
    // a dialog's button. With no sound manager the panel still opens.
    gear.onClick.Add([settings] {
        if (!settings)
            return;
        if (auto* sounds = Core::SoundsVibroManager::Current())
            sounds->PlayClick();
        settings->SetActive(true);
    });

    // The manager sits on its own object and gets the dialogs it handles before this function
    // returns, so the caller can still disable it, as the gallery does. The rating dialog isn't
    // among them.
    auto& managerObject = canvas.CreateChild("MenuDialogsManager");
    auto& manager = managerObject.AddComponent<MenuDialogsManager>();
    manager.christmasDialog.Reset(d.events[0]);
    manager.valentineDialog.Reset(d.events[1]);
    manager.patrickDialog.Reset(d.events[2]);
    manager.easterDialog.Reset(d.events[3]);
    manager.getCoinsDialog.Reset(d.getCoins);
    manager.onFirstDataRecycled = hooks.onFirstDataRecycled;
    d.manager = &manager;
    return d;
}

// Builds the dialogs of the coloring screen: four of one plain pattern through a shared helper,
// the progress dialog with its two previews, and the coins, rating and avatar dialogs from their
// own builders.
ColoringDialogs BuildColoringDialogs(SceneObject& canvas) {
    ColoringDialogs d;
    // The tag is a null pointer that carries just the dialog's type and is never read through:
    // decltype gives RestartDialog*, and removing the pointer gives the D for Attach. The prefix
    // supplies the three text keys. The rows need 200 + 84 + 120 + 128, three gaps of 22 and 112
    // of padding, 710 in all, so a height of 780 holds them.
    auto simple = [&](auto* tag, const char* name, Art::Icon icon, const std::string& prefix, float height) {
        using D = std::remove_pointer_t<decltype(tag)>;
        auto frame = Layout::MakeFrame(canvas, name, height);
        auto& dialog = Attach<D>(frame);
        Layout::IconBadge(*frame.column, icon, Art::Accent);
        Layout::Title(*frame.column, T(prefix + "/Title"));
        Layout::Body(*frame.column, T(prefix + "/MainText"), 120);
        MainButton(dialog, *frame.column, T(prefix + "/Button"));
        CloseOnClick(dialog, Layout::CloseButton(*frame.panel));
        return &dialog;
    };
    d.restart = simple(static_cast<RestartDialog*>(nullptr), "RestartDialog", Art::Icon::Restart,
                       "Dialogs/Restart", 780);
    d.boosters = simple(static_cast<BoostersDialog*>(nullptr), "BoostersDialog", Art::Icon::Lightning,
                        "Dialogs/Boosters", 780);
    d.notifications = simple(static_cast<NotificationsDialog*>(nullptr), "NotificationsDialog",
                             Art::Icon::Bell, "Dialogs/Notifications", 800);
    d.colorSelector = simple(static_cast<ColorSelectorDialog*>(nullptr), "ColorSelectorDialog",
                             Art::Icon::Palette, "Dialogs/ColorSelector", 780);

    // The rows take 84 + 70 + 420 + 128 = 702; with three gaps of 22 and 112 of padding that makes
    // 880 of the 900, so there is little room for more.
    auto frame = Layout::MakeFrame(canvas, "SaveProgressDialog", 900);
    auto& save = Attach<SaveProgressDialog>(frame);
    Layout::Title(*frame.column, T("Dialogs/SaveProgress/Title"));
    Layout::Body(*frame.column, T("Dialogs/SaveProgress/MainText"), 70);
    auto& previews = Layout::Row(*frame.column, "Previews", 420);
    Ui::Stack(previews, Ui::Direction::Horizontal, 40);
    // Each cell is 420 high: the square frame of 340 hangs from the top and the label of 70 stands
    // at the bottom, which leaves 10 between. Two cells and the gap of 40 take 720 of the 808 wide
    // row.
    auto preview = [&](const char* name, const char* key) {
        auto& cell = Ui::Node(previews, name);
        cell.sizeDelta = {340, 420};
        Ui::PreferredSize(cell, 340, 420);
        auto& frameRt = Ui::Place(cell, "Frame", {0.5f, 1}, {0.5f, 1}, {0, 0}, {340, 340});
        Ui::AddImage(frameRt, Art::Track, UiSkin::Default().rounded, 1.5f).raycastTarget = false;
        // The inset of 14 leaves a picture of 312 inside the frame's border. The image is returned
        // without a texture, and the dialog holds it to set one.
        auto& image =
            Ui::Stretch(frameRt, "Image", {14, 14}, {14, 14}).GetSceneObject().AddComponent<RawImage>();
        auto& label = Ui::Place(cell, "Label", {0.5f, 0}, {0.5f, 0}, {0, 0}, {340, 70});
        Ui::AddText(label, T(key), 38, Art::InkSoft, TextAlign::MiddleCenter);
        return &image;
    };
    save.byNumbersPreview.Reset(preview("ByNumbers", "Dialogs/SaveProgress/ByNumbers"));
    save.freeModePreview.Reset(preview("FreeMode", "Dialogs/SaveProgress/FreeMode"));
    MainButton(save, *frame.column, T("Common/Ok"));
    d.saveProgress = &save;

    // The same builder as the menu's coins dialog, with the coloring text and type. Unlike in
    // BuildMenuDialogs, no profile button is set here.
    d.getCoins = &BuildGetCoinsDialog(canvas, GetCoinsDialog::DialogType::ForColoring);
    d.rateUs = &BuildRateUsDialog(canvas);
    d.setAvatar = &BuildSetAvatarDialog(canvas);
    return d;
}

}  // namespace Vellumink::Dialogs
