/*
 * Builds the frame's reusable widgets: shadows, round buttons, the count pill and the booster
 * face. Each lays a shadow as the first child, a visible face over it, and then icons and text.
 * The element's sizeDelta must be set before these helpers run, because shapes, insets and font
 * sizes are worked out from it once and do not follow later changes.
 */
#include "src/coloring/scene/FrameWidgets.h"

#include <algorithm>

#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/boosters/BoosterButton.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void AddShadow(RectTransform& rt, float spread, bool fullyRound) {
    const auto& skin = UiSkin::Default();
    if (fullyRound) {
        // A disc or a pill casts its own shape, a little larger and lower: the soft panel
        // shadow's corners cannot round a small element.
        float grow = std::min(spread * 0.3f, 8.0f);
        // Negative insets push the edges outward. With the default spread of 18, grow is 5.4: the
        // sides reach out 5.4 units, the bottom 13.4, and the top is drawn in by 2.6, which lowers
        // the shadow.
        auto& shadow = Ui::Stretch(rt, "Shadow", {-grow, -grow - 8}, {-grow, -grow + 8});
        // Equal sides choose the disc sprite, anything else the pill. An element sized by its
        // anchors, with a sizeDelta of zero, would count as a disc.
        bool disc = rt.sizeDelta.x == rt.sizeDelta.y;
        Ui::AddImage(shadow, FrameColors::Shadow, disc ? skin.circle : skin.pill).raycastTarget = false;
        shadow.GetTransform().SetAsFirstSibling();
        return;
    }
    // Here a spread of 30 reaches 30 units out at the sides, 36 below and 24 above.
    auto& shadow = Ui::Stretch(rt, "Shadow", {-spread, -spread - 6}, {-spread, -spread + 6});
    Ui::AddImage(shadow, FrameColors::Shadow, skin.shadow).raycastTarget = false;
    shadow.GetTransform().SetAsFirstSibling();
}

Button& RoundButton(RectTransform& parent, std::string_view name, Common::Icon icon, float size, Color tint,
                    Color face) {
    auto& rt = Ui::Node(parent, name);
    // The size comes before AddShadow, which compares the two sides to pick its sprite.
    rt.sizeDelta = {size, size};
    AddShadow(rt, size * 0.16f);
    auto& disc = Ui::Stretch(rt, "Face");
    Ui::AddImage(disc, face, UiSkin::Default().circle).raycastTarget = false;
    // The root's image is invisible and serves as the touch area. The visible disc is a child, so
    // that it can lie over the shadow, which is a child too.
    auto& image = Ui::AddImage(rt, Color::Clear(), UiSkin::Default().circle);
    auto& button = Ui::AddButton(rt);
    button.targetGraphic.Reset(&image);
    button.transition = Selectable::Transition::Scale;
    auto& glyph = Ui::Stretch(rt, "Icon", {size * 0.24f, size * 0.24f}, {size * 0.24f, size * 0.24f});
    auto& iconImage = Ui::AddImage(glyph, tint, Common::IconSprite(icon));
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    return button;
}

Text& CountPill(RectTransform& pill, Common::Icon icon) {
    AddShadow(pill, 14);
    Ui::AddImage(Ui::Stretch(pill, "Face"), Color::White(), UiSkin::Default().pill).raycastTarget = false;
    // Everything scales with the height. At 80 the icon is 60.8 wide and starts at 9.6, so it ends
    // at 70.4; the number's area starts at 78.4, and its font size is 40.
    float h = pill.sizeDelta.y;
    auto& iconRt = Ui::Place(pill, "Icon", {0, 0.5f}, {0, 0.5f}, {h * 0.12f, 0}, {h * 0.76f, h * 0.76f});
    auto& iconImage = Ui::AddImage(iconRt, Color::White(), Common::IconSprite(icon));
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    auto& label = Ui::Stretch(pill, "Count", {h * 0.98f, 0}, {h * 0.3f, 0});
    return Ui::AddText(label, "0", h * 0.5f, FrameColors::Ink, TextAlign::MiddleCenter);
}

void BoosterFace(RectTransform& rt, Boosters::BoosterButton& button, Common::Icon icon, Color face,
                 float iconSize) {
    auto& skin = UiSkin::Default();
    Vec2 size = rt.sizeDelta;
    bool round = size.x == size.y;
    AddShadow(rt, size.y * 0.14f);
    auto& body = Ui::Stretch(rt, "Face");
    Ui::AddImage(body, face, round ? skin.circle : skin.pill).raycastTarget = false;
    // As in RoundButton, a clear image on the root takes the touches while the face and its
    // decoration ignore them.
    auto& hit = Ui::AddImage(rt, Color::Clear(), round ? skin.circle : skin.pill);
    auto& b = Ui::AddButton(rt);
    b.targetGraphic.Reset(&hit);
    b.transition = Selectable::Transition::Scale;
    button.button.Reset(&b);

    auto& iconRt = Ui::Place(rt, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {iconSize, iconSize});
    auto& iconImage = Ui::AddImage(iconRt, Color::White(), Common::IconSprite(icon));
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    button.icon.Reset(&iconRt);

    // The bubble is 40% of the height but at least 52: a height of 112 would give 44.8 and is
    // raised to 52, while 150 gives 60.
    float bubble = std::max(52.0f, size.y * 0.4f);
    // A disc's edge curves away from the corner of its square, so the bubble moves inward, by 9
    // units at size 150. On a pill it moves 6 units outward instead.
    Vec2 corner = round ? Vec2{-size.x * 0.06f, -size.y * 0.06f} : Vec2{-6, 6};
    auto& counter = Ui::Place(rt, "Counter", {1, 1}, {0.5f, 0.5f}, corner, {bubble, bubble});
    auto& ring = Ui::Stretch(counter, "Ring", {-4, -4}, {-4, -4});
    Ui::AddImage(ring, Color::White(), skin.circle).raycastTarget = false;
    Ui::AddImage(Ui::Stretch(counter, "Fill"), FrameColors::Coral, skin.circle).raycastTarget = false;
    auto& count = Ui::Label(counter, "Count", "5", bubble * 0.56f, Color::White());
    button.counterPanel.Reset(&counter);
    button.counterText.Reset(&count);

    auto& badge = Ui::Place(rt, "VideoBadge", {1, 1}, {0.5f, 0.5f}, corner, {bubble * 1.3f, bubble});
    auto& badgeRing = Ui::Stretch(badge, "Ring", {-4, -4}, {-4, -4});
    Ui::AddImage(badgeRing, Color::White(), skin.pill).raycastTarget = false;
    Ui::AddImage(Ui::Stretch(badge, "Fill"), FrameColors::Coral, skin.pill).raycastTarget = false;
    auto& play = Ui::Stretch(badge, "Play", {bubble * 0.2f, bubble * 0.16f}, {bubble * 0.2f, bubble * 0.16f});
    auto& playImage = Ui::AddImage(play, Color::White(), Common::IconSprite(Common::Icon::Video));
    playImage.preserveAspect = true;
    playImage.raycastTarget = false;
    // The badge shares the counter's corner and would cover it, so it starts hidden. The button
    // gets both objects and can swap them.
    badge.GetSceneObject().SetActive(false);
    button.adPanel.Reset(&badge.GetSceneObject());
}

}  // namespace Vellumink::Coloring::ScenePart
