/*
 * Builds the common pieces of a dialog as nested rectangles with images, texts and buttons.
 * MakeFrame makes the inactive root with its dimming image, panel and column; the other helpers
 * then add rows to a column, in call order from top to bottom. Title, Body, IconBadge and Space
 * all go through Row, which fixes the height, while MakeButton sets its own. The returned
 * references and the pointers in Frame refer to parts of the scene and own nothing.
 */
#include "src/dialogs/DialogLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"

namespace Vellumink::Dialogs::Layout {

using namespace Engine;
namespace Art = DialogArt;

Frame MakeFrame(SceneObject& parent, std::string_view name, float panelHeight, float panelWidth) {
    auto& skin = UiSkin::Default();
    Frame f;
    f.root = &Ui::Stretch(parent, name);
    auto& back = Ui::Stretch(*f.root, "Back");
    f.back = &Ui::AddImage(back, Color{0.11f, 0.09f, 0.18f, 0});  // takes every tap behind the panel
    f.panel = &Ui::Place(*f.root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {panelWidth, panelHeight});
    // The shadow, then the card, then the content: all inside the panel, so they pop together.
    auto& shadow = Ui::Stretch(*f.panel, "Shadow", {-30, -50}, {-30, 10});
    Ui::AddImage(shadow, skin.shadowColor, skin.shadow).raycastTarget = false;
    Ui::AddImage(Ui::Stretch(*f.panel, "Card"), skin.surface, skin.rounded, 0.6f);
    f.column = &Ui::Stretch(*f.panel, "Column");
    // The panel height is fixed and doesn't follow the content, so the rows have to fit it. The
    // download dialog's rows take 200 + 84 + 60 + 10 + 36 + 70 = 460, plus five gaps of 22 = 570,
    // within the 700 - 2 * 56 = 588 available.
    MakeColumn(*f.column, {56, 56, 56, 56}, 22);
    // Left inactive so that a component added to the root wakes only when the dialog is shown,
    // after its references are set.
    f.root->GetSceneObject().SetActive(false);
    return f;
}

VerticalLayoutGroup& MakeColumn(RectTransform& rt, RectOffset padding, float spacing) {
    auto& group = rt.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group.padding = padding;
    group.spacing = spacing;
    group.childAlignment = TextAlign::UpperCenter;
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = true;
    // Spare height stays below the last row instead of being shared out among the rows.
    group.childForceExpandHeight = false;
    return group;
}

RectTransform& Row(RectTransform& column, std::string_view name, float height) {
    auto& row = Ui::Node(column, name);
    // No width is asked for, as the column stretches its rows to its own width.
    Ui::PreferredSize(row, -1, height);
    return row;
}

RectTransform& Space(RectTransform& column, float height) {
    return Row(column, "Space", height);
}

Text& Title(RectTransform& column, std::string_view text, float height) {
    auto& row = Row(column, "Title", height);
    auto& t = Ui::AddText(row, text, 58, Art::Ink, TextAlign::MiddleCenter, TextWrap::Words);
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 36;
    t.resizeTextMaxSize = 58;
    return t;
}

Text& Body(RectTransform& column, std::string_view text, float height, float fontSize, Color color) {
    auto& row = Row(column, "Text", height);
    auto& t = Ui::AddText(row, text, fontSize, color, TextAlign::MiddleCenter, TextWrap::Words);
    t.lineSpacing = 1.15f;
    return t;
}

Image& IconBadge(RectTransform& column, Art::Icon icon, Color tint, Color badge, float size) {
    auto& row = Row(column, "Badge", size);
    auto& disc = Ui::Place(row, "Disc", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size, size});
    Ui::AddImage(disc, badge, UiSkin::Default().circle).raycastTarget = false;
    // The icon takes 56% of the disc: 112 on a badge of 200.
    auto& mark = Ui::Place(disc, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    auto& image = Ui::AddImage(mark, tint, Art::IconSprite(icon));
    image.raycastTarget = false;
    // This is the icon's image, not the disc's; BuildDownloadDialog relies on that and reaches the
    // disc as its parent.
    return image;
}

Button& MakeButton(RectTransform& parent, std::string_view name, std::string_view label, ButtonLook look,
                   float width) {
    auto& skin = UiSkin::Default();
    auto& rt = Ui::Node(parent, name);
    // Without a width the rectangle starts at 600 and a column then stretches it; a parent with no
    // layout group has to size it itself, as the consent page does.
    rt.sizeDelta = {width > 0 ? width : 600, ButtonHeight};
    Ui::PreferredSize(rt, width, ButtonHeight);
    Color fill = look == ButtonLook::Primary ? Art::Accent
                 : look == ButtonLook::Soft  ? Art::AccentSoft
                                             : Color::Clear();
    // The Plain look keeps an image, clear and without a sprite, because the button's
    // targetGraphic points to it.
    auto& image = Ui::AddImage(rt, fill, look == ButtonLook::Plain ? nullptr : skin.pill, 1.35f);
    auto& button = Ui::AddButton(rt);
    button.targetGraphic.Reset(&image);
    button.pressedColor = {0.85f, 0.85f, 0.9f, 1};
    Color text = look == ButtonLook::Primary ? Color::White()
                 : look == ButtonLook::Soft  ? Art::Accent
                                             : Art::InkSoft;
    float size = look == ButtonLook::Plain ? 40 : 46;
    auto& t = Ui::Label(rt, "Label", label, size, text);
    // A long label (some languages) shrinks to fit its button.
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 26;
    t.resizeTextMaxSize = size;
    return button;
}

Button& CloseButton(RectTransform& panel) {
    auto& rt = Ui::Place(panel, "Close", {1, 1}, {1, 1}, {-24, -24}, {104, 104});
    // Keeps the button in its corner even if the panel has a layout group.
    rt.GetSceneObject().AddComponent<LayoutElement>().ignoreLayout = true;
    auto& hit = Ui::AddImage(rt, Art::Track, UiSkin::Default().circle);
    auto& icon = Ui::Place(rt, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52});
    Ui::AddImage(icon, Art::InkSoft, Art::IconSprite(Art::Icon::Close)).raycastTarget = false;
    auto& button = Ui::AddButton(rt);
    button.targetGraphic.Reset(&hit);
    return button;
}

}  // namespace Vellumink::Dialogs::Layout
