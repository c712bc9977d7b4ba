/*
 * Builds the profile screen in code and stores the parts in the fields that ProfileManager and
 * ProfileAvatarSelector work with. BuildProfile creates the manager first, since later parts are
 * written into it, then the header, avatar, name row, finished count and statistic cards. The
 * avatar selector comes last because it needs both the manager and the back button. Click handlers
 * hold a Ref and test it, so a click after the target is gone does nothing. The finished tree is
 * left switched off.
 */
#include "src/menu/ProfileBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/Ui.h"
#include "src/common/SimpleNotchMover.h"
#include "src/menu/MenuArt.h"
#include "src/menu/ProfileAvatarSelector.h"
#include "src/menu/ProfileManager.h"

namespace Vellumink::Menu {

using namespace Engine;
namespace Ui = Engine::Ui;

namespace {

// The key is looked up at the moment of the call, so captions built from it hold the text of the
// localization current while the screen is built.
std::string Tr(const char* key) {
    return Localization::Current().Get(key);
}

// Places a card by its index, two to a row: index 3 gives column 1 and row 1, so it spans the
// right half and starts 330 units down. Cards are 300 high, which leaves 30 between rows. Title
// and counts start empty and are reached later through the returned component.
ProfileCategoryStatistic& StatisticCard(RectTransform& parent, int index) {
    auto& skin = UiSkin::Default();
    int column = index % 2, row = index / 2;
    auto& card = Ui::Rect(parent, "Statistic", {column * 0.5f, 1}, {column * 0.5f + 0.5f, 1}, {0.5f, 1},
                          {0, -row * 330.0f}, {-40, 300});
    Ui::AddImage(card, Color::White(), skin.rounded).raycastTarget = false;
    auto& stat = card.GetSceneObject().AddComponent<ProfileCategoryStatistic>();
    auto& title = Ui::Rect(card, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-60, 64});
    auto& titleText = Ui::AddText(title, "", 42, MenuArt::Ink, TextAlign::MiddleLeft);
    titleText.raycastTarget = false;
    stat.title.Reset(&titleText);
    const char* labels[] = {"Profile/Free", "Profile/Bonus", "Profile/Premium"};
    // The three arrays run in parallel, so their order ties each caption to its fields: r = 1
    // pairs the "Profile/Bonus" caption with defTextAds and defAdsDone. Reordering one array alone
    // would put counts beside the wrong caption.
    Ref<Text>* texts[] = {&stat.defTextFree, &stat.defTextAds, &stat.defTextPremium};
    Ref<SceneObject>* marks[] = {&stat.defFreeDone, &stat.defAdsDone, &stat.defPremiumDone};
    for (int r = 0; r < 3; ++r) {
        // The rows start 96, 158 and 220 units below the card's top; the last one ends at 276,
        // inside the card's 300.
        auto& line = Ui::Rect(card, "Row", {0, 1}, {1, 1}, {0.5f, 1}, {0, -96.0f - r * 62.0f}, {-60, 56});
        auto& label = Ui::Rect(line, "Label", {0, 0}, {0.55f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        Ui::AddText(label, Tr(labels[r]), 32, MenuArt::InkSoft, TextAlign::MiddleLeft).raycastTarget = false;
        // The count stops 60 units short of the right edge, which leaves room for the 46-unit mark
        // placed there.
        auto& count = Ui::Rect(line, "Count", {0.55f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-60, 0});
        auto& countText = Ui::AddText(count, "", 34, MenuArt::Ink, TextAlign::MiddleRight);
        countText.raycastTarget = false;
        auto& done = Ui::Place(line, "Done", {1, 0.5f}, {1, 0.5f}, {0, 0}, {46, 46});
        Ui::AddImage(done, MenuArt::Mint, skin.circle).raycastTarget = false;
        Ui::Label(done, "Mark", "\u2714", 28, Color::White());
        texts[r]->Reset(&countText);
        // The scene object is stored rather than the image, so switching it hides or shows the
        // disc and its tick together.
        marks[r]->Reset(&done.GetSceneObject());
    }
    return stat;
}

// Serves as the selector's avatarCell prefab: it equips the object of a new cell, and CreateCells
// then calls Load on it. The ProfileAvatarCell must be added here, because CreateCells destroys an
// object on which it finds none.
void BuildAvatarCell(SceneObject& object) {
    auto& skin = UiSkin::Default();
    auto& rt = object.AddComponent<RectTransform>();
    auto& cell = object.AddComponent<ProfileAvatarCell>();
    auto& frame = Ui::Stretch(rt, "Frame", {-8, -8}, {8, 8});
    Ui::AddImage(frame, MenuArt::Accent, skin.circle).raycastTarget = false;
    // The frame marks the chosen cell, so it starts off; ProfileAvatarCell::Select turns it on.
    frame.GetSceneObject().SetActive(false);
    auto& raw = object.AddComponent<RawImage>();
    // This texture and the circle below are what the cell shows until Load succeeds, which
    // replaces the one and destroys the other.
    raw.texture = MenuArt::LoadingTexture();
    auto& loading = Ui::Place(rt, "LoadCircle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    Ui::AddImage(loading, MenuArt::Accent, skin.ring).raycastTarget = false;
    cell.raw.Reset(&raw);
    cell.frame.Reset(&frame.GetSceneObject());
    cell.loadCircle.Reset(&loading.GetSceneObject());
    auto& button = object.AddComponent<Button>();
    button.transition = Selectable::Transition::Scale;
    Ref<ProfileAvatarCell> ref(&cell);
    button.onClick.Add([ref] {
        if (ref)
            ref->Select();
    });
}

ProfileAvatarCategoryButton& FilterButton(RectTransform& parent, int index, const char* key) {
    auto& rt =
        Ui::Rect(parent, "Filter", {index / 3.0f, 0}, {(index + 1) / 3.0f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Invisible, but it gives the button a touch area over the whole third and not just over the
    // caption.
    Ui::AddImage(rt, Color::Clear());
    auto& button = Ui::AddButton(rt);
    Ui::Label(rt, "Text", Tr(key), 38, MenuArt::Ink);
    auto& line = Ui::Rect(rt, "SelectedLine", {0.2f, 0}, {0.8f, 0}, {0.5f, 0}, {0, 4}, {0, 8});
    auto& lineImage = Ui::AddImage(line, MenuArt::Accent, UiSkin::Default().pill);
    lineImage.raycastTarget = false;
    // The line starts transparent; ApplyFilter fades in the one under the active filter and fades
    // out the others.
    lineImage.color.a = 0;
    auto& category = rt.GetSceneObject().AddComponent<ProfileAvatarCategoryButton>();
    category.button.Reset(&button);
    category.selectedLine.Reset(&lineImage);
    return category;
}

// Builds the selector as a full-size layer over the profile and returns it with its references
// set. The back button is passed in because Open hides it and Close brings it back, so only one
// way out is offered at a time.
ProfileAvatarSelector& BuildSelector(RectTransform& parent, ProfileManager& profile,
                                     SceneObject& backButton) {
    auto& root = Ui::Stretch(parent, "AvatarSelector");
    Ui::AddImage(root, MenuArt::Paper);
    auto& group = root.GetSceneObject().AddComponent<CanvasGroup>();
    // Until it is opened the layer is hidden through its group: alpha 0 makes it invisible, and
    // the two flags let touches reach the profile below. Open and Close switch these same three
    // values.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& header = Ui::Rect(root, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300});
    header.GetSceneObject().AddComponent<Common::SimpleNotchMover>();
    auto& title = Ui::Rect(header, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-240, 110});
    Ui::AddText(title, Tr("Profile/ChooseAvatar"), 56, MenuArt::Ink, TextAlign::MiddleCenter).raycastTarget =
        false;
    auto& close = Ui::Place(header, "Close", {0, 1}, {0, 1}, {40, -40}, {110, 110});
    Ui::AddImage(close, Color::White(), UiSkin::Default().circle);
    Ui::Label(close, "Glyph", "\u2715", 50, MenuArt::Ink);
    auto& closeButton = Ui::AddButton(close);
    auto& filters = Ui::Rect(header, "Filters", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-80, 100});
    auto& selector = root.GetSceneObject().AddComponent<ProfileAvatarSelector>();
    // The indexes set the places from left to right and follow the order of the Filter values.
    selector.allButton.Reset(&FilterButton(filters, 0, "Profile/All"));
    selector.byNumbersButton.Reset(&FilterButton(filters, 1, "Profile/ByNumbers"));
    selector.freeButton.Reset(&FilterButton(filters, 2, "Profile/FreeMode"));
    Ref<ProfileAvatarSelector> ref(&selector);
    closeButton.onClick.Add([ref] {
        if (ref)
            ref->Close();
    });

    auto& view = Ui::Rect(root, "Cells", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The list starts 320 units below the top, which clears the 300-unit header with 20 to spare.
    view.SetOffsetMax({0, -320});
    // A transparent image lets a drag that starts between two cells still reach the scroll view.
    Ui::AddImage(view, Color::Clear());
    view.GetSceneObject().AddComponent<RectMask2D>();
    auto& scroll = view.GetSceneObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // The content hangs from the top with no height of its own. The fitter below takes the height
    // from the grid, so the scroll range follows the number of cells shown.
    auto& content = Ui::Rect(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    scroll.content.Reset(&content);
    auto& grid = content.GetSceneObject().AddComponent<GridLayoutGroup>();
    // On a view 1080 units wide three columns fit: 3 * 280 for cells, 2 * 48 for gaps and 120 for
    // side padding make 1056.
    grid.cellSize = {280, 280};
    grid.spacing = {48, 48};
    grid.padding = {60, 60, 30, 80};
    grid.childAlignment = TextAlign::UpperCenter;
    auto& fit = content.GetSceneObject().AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    selector.profileManager.Reset(&profile);
    selector.canvasGroup.Reset(&group);
    selector.backToMenuButton.Reset(&backButton);
    // The builder function itself is the prefab; without it new cells would have no
    // ProfileAvatarCell to load into. rectContent is needed as well, since CreateCells stops at
    // once when it is unset.
    selector.avatarCell = BuildAvatarCell;
    selector.rectContent.Reset(&content);
    return selector;
}

}  // namespace

// Returns the manager of the new screen, never null. The screen belongs to the scene under parent,
// so the pointer is for access and not for deletion.
ProfileManager* BuildProfile(RectTransform& parent) {
    auto& skin = UiSkin::Default();
    auto& root = Ui::Stretch(parent, "Profile");
    Ui::AddImage(root, MenuArt::Paper);  // takes every touch below it
    auto& profile = root.GetSceneObject().AddComponent<ProfileManager>();

    // The disc is centred on the top edge, so only its lower half, 540 units deep, lies within the
    // screen.
    auto& hat = Ui::Rect(root, "Hat", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {1080, 1080});
    Ui::AddImage(hat, Color{0.988f, 0.886f, 0.925f, 1}, skin.circle).raycastTarget = false;
    profile.hat.Reset(&hat);

    auto& top = Ui::Rect(root, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 860});
    // The header and the statistics block below each carry a notch mover, so both need one if the
    // 20-unit gap between them is to stay the same.
    top.GetSceneObject().AddComponent<Common::SimpleNotchMover>();
    auto& back = Ui::Place(top, "BackToMenu", {0, 1}, {0, 1}, {40, -40}, {110, 110});
    Ui::AddImage(back, Color::White(), skin.circle);
    Ui::Label(back, "Glyph", "\u2190", 56, MenuArt::Ink);
    auto& backButton = Ui::AddButton(back);
    Ref<ProfileManager> ref(&profile);
    backButton.onClick.Add([ref] {
        if (ref)
            ref->CloseProfile();
    });
    auto& title = Ui::Rect(top, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-300, 110});
    Ui::AddText(title, Tr("Common/Profile"), 56, MenuArt::Ink, TextAlign::MiddleCenter).raycastTarget = false;

    // The avatar: a disc that opens the choice.
    auto& ring = Ui::Place(top, "Ring", {0.5f, 1}, {0.5f, 1}, {0, -178}, {364, 364});
    Ui::AddImage(ring, Color::White(), skin.circle).raycastTarget = false;
    Ui::Label(ring, "Placeholder", "\u263A", 220, Color{0.890f, 0.318f, 0.624f, 0.45f});
    // The avatar sits 12 units lower than the ring and is 24 units smaller, which leaves an even
    // white rim of 12 all round.
    auto& avatar = Ui::Place(top, "Avatar", {0.5f, 1}, {0.5f, 1}, {0, -190}, {340, 340});
    auto& avatarRaw = avatar.GetSceneObject().AddComponent<RawImage>();
    avatarRaw.color = Color::Clear();  // until an avatar is chosen, the placeholder shows
    profile.avatarRaw.Reset(&avatarRaw);
    auto& choose = Ui::Place(avatar, "Choose", {1, 0}, {1, 0}, {0, 0}, {96, 96});
    Ui::AddImage(choose, MenuArt::Accent, skin.circle);
    Ui::Label(choose, "Glyph", "\u270E", 46, Color::White());
    // The button sits on the avatar, not on the small pencil badge, so the picture and the badge
    // both open the choice. Its handler is added at the end, once the selector exists.
    auto& avatarButton = Ui::AddButton(avatar);
    avatarButton.transition = Selectable::Transition::Scale;

    // The name, renamed in place.
    auto& nameRow = Ui::Place(top, "Name", {0.5f, 1}, {0.5f, 1}, {0, -580}, {720, 100});
    auto& field = Ui::Rect(nameRow, "Field", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {-100, 0});
    Ui::AddImage(field, Color::Clear());
    auto& input = field.GetSceneObject().AddComponent<InputField>();
    // The name's colour is read from the manager, and the underline takes the same one, so the two
    // match from the start.
    auto& inputText = Ui::Label(field, "Text", "", 54, profile.colorNameText);
    auto& hint =
        Ui::Label(field, "Placeholder", Tr("Profile/YourName"), 54, Color{0.451f, 0.416f, 0.510f, 0.6f});
    input.textComponent.Reset(&inputText);
    input.placeholder.Reset(&hint);
    input.characterLimit = 24;
    auto& line = Ui::Rect(nameRow, "Line", {0, 0}, {1, 0}, {0.5f, 0}, {-40, 0}, {-100, 5});
    auto& lineImage = Ui::AddImage(line, profile.colorNameText, skin.pill);
    lineImage.raycastTarget = false;
    auto& rename = Ui::Place(nameRow, "Rename", {1, 0.5f}, {1, 0.5f}, {0, 0}, {90, 90});
    Ui::AddImage(rename, Color::White(), skin.circle);
    auto& renameGlyph = Ui::Label(rename, "Glyph", "\u270E", 46, MenuArt::Accent);
    auto& renameButton = Ui::AddButton(rename);
    profile.playerName.Reset(&input);
    profile.lineName.Reset(&lineImage);
    profile.renameButton.Reset(&renameButton);
    profile.renameButtonGlyph.Reset(&renameGlyph);

    auto& done = Ui::Place(top, "Done", {0.5f, 1}, {0.5f, 1}, {0, -700}, {800, 120});
    // The number is right-aligned up to 32% of the row and the caption starts at 35%. In 800 units
    // that is 256 and 280, so a gap of 24 stays between them however many digits the number has.
    auto& doneCount = Ui::Rect(done, "Count", {0, 0}, {0.32f, 1}, {1, 0.5f}, {0, 0}, {0, 0});
    auto& doneText = Ui::AddText(doneCount, "0", 84, MenuArt::Accent, TextAlign::MiddleRight);
    doneText.raycastTarget = false;
    auto& doneLabel = Ui::Rect(done, "Label", {0.35f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    Ui::AddText(doneLabel, Tr("Profile/Finished"), 40, MenuArt::InkSoft, TextAlign::MiddleLeft)
        .raycastTarget = false;
    profile.doneText.Reset(&doneText);

    // Six collections in two columns.
    auto& stats = Ui::Rect(root, "Statistics", {0, 1}, {1, 1}, {0.5f, 1}, {0, -880}, {-80, 1000});
    stats.GetSceneObject().AddComponent<Common::SimpleNotchMover>();
    // The order of this array decides the place of each collection: birds, at index 3, lands on
    // the right of the second row. The three rows need 2 * 330 + 300 = 960 units and fit the
    // block's 1000.
    Ref<ProfileCategoryStatistic>* views[] = {&profile.classicStats,  &profile.flowersStats,
                                              &profile.animalsStats,  &profile.birdsStats,
                                              &profile.geometryStats, &profile.symbolsStats};
    for (int i = 0; i < 6; ++i)
        views[i]->Reset(&StatisticCard(stats, i));

    auto& selector = BuildSelector(root, profile, back.GetSceneObject());
    Ref<ProfileAvatarSelector> selectorRef(&selector);
    // Attached only now because the handler needs the selector that was just built.
    avatarButton.onClick.Add([selectorRef] {
        if (selectorRef)
            selectorRef->Open();
    });
    // Switched off as a whole once everything is wired, so the profile stays hidden until its
    // object is activated.
    root.GetSceneObject().SetActive(false);
    return &profile;
}

}  // namespace Vellumink::Menu
