/*
 * Fills bare objects with the parts of a grid cell, a category page and a tab. Each Build function
 * dereferences the RectTransform of the object it is given, so the caller must add one first. They
 * nest: a page installs the cell builder as its grid's template, and cells are made when the grid
 * asks for them. Nothing is returned, so parts not wired to a component here can be told apart
 * only by their place and name in the hierarchy.
 */
#include "src/menu/MenuTemplates.h"

#include "engine/services/Localization.h"
#include "engine/ui/Ui.h"
#include "src/menu/CategoryGridAdapter.h"
#include "src/menu/CategoryTab.h"
#include "src/menu/LoadingCircle.h"
#include "src/menu/MenuArt.h"
#include "src/menu/RemoteImageBehaviour.h"
#include "src/ui/LocalizedText.h"

namespace Vellumink::Menu::MenuTemplates {

using namespace Engine;
namespace Ui = Engine::Ui;

namespace {

// The anchor also serves as the pivot, so the position moves the badge's own matching corner: {1,
// 1} with {-28, -28} puts its top right corner 28 in from the cell's top and right edges.
RectTransform& Badge(RectTransform& parent, std::string_view name, Vec2 anchor, Vec2 position, Vec2 size,
                     Color color, std::string_view text, float fontSize) {
    auto& skin = UiSkin::Default();
    auto& badge = Ui::Place(parent, name, anchor, anchor, position, size);
    Ui::AddImage(badge, color, skin.pill).raycastTarget = false;
    Ui::Label(badge, "Text", text, fontSize, Color::White());
    return badge;
}

}  // namespace

void BuildImageCell(SceneObject& root) {
    auto& skin = UiSkin::Default();
    auto& rt = *root.GetComponent<RectTransform>();
    // The card sits inside its slot, with room for its shadow.
    auto& shadow = Ui::Stretch(rt, "Shadow", {2, -6}, {-2, -10});
    Ui::AddImage(shadow, MenuArt::Shadow, skin.shadow).raycastTarget = false;
    auto& card = Ui::Stretch(rt, "Card");
    auto& face = Ui::AddImage(card, Color::White(), skin.rounded);
    auto& button = root.AddComponent<Button>();
    button.targetGraphic.Reset(&face);
    button.transition = Selectable::Transition::Scale;
    button.pressedScale = 0.96f;

    // Only insets what it holds by 14 on each side; a slot 480 wide leaves 452 for the preview.
    auto& mask = Ui::Stretch(rt, "Mask", {14, 14}, {-14, -14});
    auto& preview = Ui::Stretch(mask, "Preview");
    auto& raw = preview.GetSceneObject().AddComponent<RawImage>();
    raw.raycastTarget = false;
    auto& remote = preview.GetSceneObject().AddComponent<RemoteImageBehaviour>();
    remote.rawImage.Reset(&raw);
    // Holding both textures here keeps MenuArt's weak pointers alive, so further cells share them
    // instead of painting new ones.
    remote.loadingTexture = MenuArt::LoadingTexture();
    remote.errorTexture = MenuArt::ErrorTexture();
    remote.cornerRadius = 0.05f;
    auto& overlay = Ui::Stretch(mask, "OverlayImage");
    Ui::AddImage(overlay, Color::White(), skin.rounded).raycastTarget = false;

    // The gallery's import entry shows this instead of a preview.
    auto& importFace = Ui::Stretch(mask, "ImportFace");
    Ui::AddImage(importFace, Color{0.988f, 0.925f, 0.957f, 1}, skin.rounded).raycastTarget = false;
    auto& plus = Ui::Rect(importFace, "Plus", {0, 0.42f}, {1, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Ui::AddText(plus, "+", 150, MenuArt::Accent, TextAlign::MiddleCenter).raycastTarget = false;
    auto& caption = Ui::Rect(importFace, "Caption", {0, 0.08f}, {1, 0.42f}, {0.5f, 0.5f}, {0, 0}, {-24, 0});
    Ui::AddText(caption, Common::LocalizedText("Import/Title", "Import a picture"), 34, MenuArt::Ink,
                TextAlign::MiddleCenter, TextWrap::Words)
        .raycastTarget = false;
    // A new cell starts as an ordinary picture; the import entry has to switch this face on.
    importFace.GetSceneObject().SetActive(false);

    // Stretched to the cell's width less 80, so 40 stay free on each side; it covers the heights
    // from 30 to 70.
    auto& bar = Ui::Rect(rt, "ProgressBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-80, 40});
    Ui::AddImage(bar, Color{0.165f, 0.133f, 0.227f, 0.55f}, skin.pill).raycastTarget = false;
    auto& fill = Ui::Stretch(bar, "ProgressFilled", {4, 4}, {-4, -4});
    auto& fillImage = Ui::AddImage(fill, MenuArt::Accent, skin.pill);
    // A filled image draws just a share of its width, so progress can be shown without resizing
    // the rect.
    fillImage.type = Image::Type::Filled;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.raycastTarget = false;
    auto& text = Ui::Rect(bar, "ProgressBarText", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Ui::AddText(text, "", 26, Color::White(), TextAlign::MiddleCenter).raycastTarget = false;

    Badge(rt, "NewIcon", {0, 1}, {28, -28}, {112, 48}, MenuArt::Accent,
          Localization::Current().Get("Menu/New"), 28);
    Badge(rt, "SpecialIcon", {1, 1}, {-28, -28}, {56, 56}, MenuArt::Coin, "\u2605", 34);
    // This badge and the next sit 84 up, which clears the progress bar's top at 70 by 14.
    Badge(rt, "BrushIcon", {1, 0}, {-28, 84}, {60, 60}, MenuArt::Mint, "\u270E", 34);
    Badge(rt, "FeaturedIcon", {0, 0}, {28, 84}, {60, 60}, Color{0.427f, 0.490f, 0.859f, 1}, "\u2726", 34);
}

void BuildCategoryPage(SceneObject& root, int columns) {
    auto& skin = UiSkin::Default();
    auto& rt = *root.GetComponent<RectTransform>();
    auto& gridRect = Ui::Stretch(rt, "CategoryGrid");
    // The invisible image takes touches, so a drag can begin in the gaps between cells.
    auto& hit = Ui::AddImage(gridRect, Color::Clear());
    hit.raycastTarget = true;
    gridRect.GetSceneObject().AddComponent<RectMask2D>();
    auto& scroll = gridRect.GetSceneObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    // The content first, so that the refresh button and the loading ring draw above it.
    auto& content = Ui::Node(gridRect, "Content");
    scroll.content.Reset(&content);
    auto& grid = gridRect.GetSceneObject().AddComponent<CategoryGridAdapter>();
    grid.orientation = ListView::Orientation::Vertical;
    grid.itemsPerRow = columns;
    grid.spacing = GridSpacing;
    grid.padding = {GridSidePadding, GridSidePadding, 24, 120};
    // Cells get their RectTransform here because BuildImageCell uses it at once.
    grid.itemTemplate = [](SceneObject& cell) {
        cell.AddComponent<RectTransform>();
        BuildImageCell(cell);
    };

    auto& refresh = Ui::Place(gridRect, "RefreshButton", {0.5f, 1}, {0.5f, 1}, {0, -24}, {440, 88});
    Ui::AddImage(refresh, MenuArt::Accent, skin.pill);
    Ui::Label(refresh, "Text", Localization::Current().Get("Menu/NewPictures"), 36, Color::White());
    auto& group = refresh.GetSceneObject().AddComponent<CanvasGroup>();
    // The button is hidden but stays active. Opacity 0 alone would still let it take touches, so
    // both input flags are off as well, and showing it means setting all three.
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    auto& refreshButton = refresh.GetSceneObject().AddComponent<Button>();
    refreshButton.transition = Selectable::Transition::Scale;

    auto& loading = Ui::Place(gridRect, "LoadingCircle", {0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto& ring = Ui::AddImage(loading, MenuArt::Accent, skin.ring);
    // The ring lies over the grid, so it must let touches through to the cells and the scrolling.
    ring.raycastTarget = false;
    loading.GetSceneObject().AddComponent<LoadingCircle>();
}

void BuildTab(SceneObject& root) {
    auto& rt = *root.GetComponent<RectTransform>();
    auto& tab = root.AddComponent<CategoryTab>();
    // Clear, so the strip's handle shows through from behind, yet still a touch surface for the
    // button.
    auto& back = Ui::AddImage(rt, Color::Clear());
    auto& element = root.AddComponent<LayoutElement>();
    element.preferredHeight = 96;
    // The strip's layout controls its children's widths, so this value, not the size of the rect,
    // is what it reads.
    element.preferredWidth = 200;
    auto& title = Ui::Label(rt, "Title", "", 38, MenuArt::InkSoft);
    auto& button = root.AddComponent<Button>();
    button.targetGraphic.Reset(&back);
    // No press effect of the button's own, so it does not alter the clear background.
    button.transition = Selectable::Transition::None;
    tab.back.Reset(&back);
    tab.title.Reset(&title);
    tab.button.Reset(&button);
}

}  // namespace Vellumink::Menu::MenuTemplates
