/*
 * Builds the two booster panels of the colouring scene: the daily gift at the upper right and the
 * offer button that waits past the left edge. Each panel is put together from plain UI pieces,
 * then its manager component receives references to the parts it drives and to the search and
 * mode-switch buttons. Those two buttons are read from the shared scene objects, so they have to
 * be stored there first; the finished managers are stored back in the same place.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/boosters/AddBoostersManager.h"
#include "src/boosters/GiftBoostersManager.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/ToolsRectOffset.h"
#include "src/coloring/scene/FrameWidgets.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/configs/GameConfig.h"
#include "src/ui/LocalizedText.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

constexpr Vec2 GiftSize{520, 184};
constexpr float OfferSize = 176;

// One "+N icon" pair of the gift panel.
void GiftLine(RectTransform& row, Common::Icon icon, int count) {
    // Both nodes go straight into the row, with no container of their own, so the row's stack
    // spaces counts and icons alike.
    auto& text = Ui::Node(row, "Count");
    text.sizeDelta = {84, 64};
    Ui::AddText(text, "+" + std::to_string(count), 44, FrameColors::Ink, TextAlign::MiddleRight);
    auto& disc = Ui::Node(row, "Booster");
    disc.sizeDelta = {64, 64};
    Ui::AddImage(disc, icon == Common::Icon::Search ? FrameColors::Accent : FrameColors::Coral,
                 UiSkin::Default().circle)
        .raycastTarget = false;
    auto& glyph = Ui::Stretch(disc, "Icon", {13, 13}, {13, 13});
    Ui::AddImage(glyph, Color::White(), Common::IconSprite(icon)).raycastTarget = false;
}

// The counts shown are read from the manager while the panel is being built; the labels are not
// tied to later changes of those fields.
void BuildGift(RectTransform& canvas, ColoringSceneObjects& s) {
    // The manager's own place is where the panel rests; it waits HiddenOffset further right.
    auto& anchor = Ui::Place(canvas, "Gift", {1, 1}, {1, 1}, {-24, -TopBarHeight - 150}, GiftSize);
    auto& gift = anchor.GetSceneObject().AddComponent<Boosters::GiftBoostersManager>();
    // The right edge starts at HiddenOffset + 496 from the canvas's right side (-24 + 520), and
    // the left edge, 520 units back, at HiddenOffset - 24.
    auto& panel = Ui::Place(
        canvas, "GiftPanel", {1, 1}, {1, 1},
        {-24 + Boosters::GiftBoostersManager::HiddenOffset + GiftSize.x, -TopBarHeight - 150}, GiftSize);
    AddShadow(panel, 24, false);
    Ui::AddImage(Ui::Stretch(panel, "Face"), Color::White(), UiSkin::Default().rounded).raycastTarget = false;
    auto& icon = Ui::Place(panel, "Icon", {0, 0.5f}, {0, 0.5f}, {22, 0}, {128, 128});
    Ui::AddImage(icon, Color::White(), Common::IconSprite(Common::Icon::Gift)).raycastTarget = false;
    // A negative width is taken off the panel's: 520 - 188 leaves 332, so the title runs from 168
    // to 500, clear of the icon, which ends at 150.
    auto& title = Ui::Rect(panel, "Title", {0, 1}, {1, 1}, {0, 1}, {168, -22}, {-188, 60});
    Ui::AddText(title, Common::LocalizedText("Coloring/Gift/Title", "Daily gift"), 44, FrameColors::Ink);
    auto& row = Ui::Rect(panel, "Boosters", {0, 0}, {1, 0}, {0, 0}, {150, 24}, {-170, 72});
    Ui::Stack(row, Ui::Direction::Horizontal, 8, {}, TextAlign::MiddleLeft);
    // The two lines need 84 + 64 + 84 + 64 plus three gaps of 8, 320 in all, and the row is 520 -
    // 170 = 350 wide.
    GiftLine(row, Common::Icon::Search, gift.giftHintsCount);
    GiftLine(row, Common::Icon::Brush, gift.giftBrushesCount);
    panel.GetSceneObject().SetActive(false);
    gift.movableView.Reset(&panel);
    gift.searchBoosterButton.Reset(s.searchButton);
    gift.switchModesButton.Reset(s.switchModesButton);
    s.gift = &gift;
}

// With its left edge at -216 and a width of 176, the button ends 40 units outside the canvas,
// which leaves room for its shadow.
void BuildOffer(RectTransform& canvas, ColoringSceneObjects& s) {
    auto& skin = UiSkin::Default();
    // Hidden just past the left edge; shown at endPosX.
    auto& rt = Ui::Place(canvas, "AddBoosters", {0, 0.5f}, {0, 0.5f}, {-OfferSize - 40, 120},
                         {OfferSize, OfferSize});
    AddShadow(rt, 22);
    Ui::AddImage(Ui::Stretch(rt, "Face"), Color::White(), skin.circle).raycastTarget = false;
    // Invisible but still hit by touches: the images drawn over it have raycastTarget off, so this
    // one circle takes the press for the whole button.
    auto& hit = Ui::AddImage(rt, Color::Clear(), skin.circle);
    auto& button = Ui::AddButton(rt);
    button.targetGraphic.Reset(&hit);
    button.transition = Selectable::Transition::Scale;
    auto& ring = Ui::Stretch(rt, "Progress", {8, 8}, {8, 8});
    Ui::AddImage(ring, FrameColors::Track, skin.ring).raycastTarget = false;
    auto& fillRt = Ui::Stretch(ring, "Fill");
    auto& fill = Ui::AddImage(fillRt, FrameColors::Accent, skin.ring);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = 2;
    // The ring starts empty; the manager gets this image as its progress.
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    auto& disc = Ui::Place(rt, "Booster", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 14}, {92, 92});
    Ui::AddImage(disc, FrameColors::Accent, skin.circle).raycastTarget = false;
    auto& glyph = Ui::Stretch(disc, "Icon", {18, 18}, {18, 18});
    auto& iconImage = Ui::AddImage(glyph, Color::White());
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    auto& label = Ui::Rect(rt, "Amount", {0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {0, 48});
    auto& text = Ui::AddText(label, "+2", 40, FrameColors::Ink, TextAlign::MiddleCenter);
    auto& ad = Ui::Place(rt, "AdIcon", {1, 1}, {0.5f, 0.5f}, {-14, -14}, {60, 46});
    Ui::AddImage(ad, FrameColors::Coral, skin.pill).raycastTarget = false;

    auto& offer = rt.GetSceneObject().AddComponent<Boosters::AddBoostersManager>();
    // Without an active configuration the manager keeps its own default for byNumbersConfig.
    if (const auto* config = Configs::GameConfig::Active())
        offer.byNumbersConfig = config->coloringByNumbersConfig;
    offer.progress.Reset(&fill);
    offer.icon.Reset(&iconImage);
    offer.adIcon.Reset(&ad.GetSceneObject());
    offer.addBoostersText.Reset(&text);
    offer.button.Reset(&button);
    offer.boosters.push_back({Common::IconSprite(Common::Icon::Search), 0, s.searchButton});
    offer.boosters.push_back({Common::IconSprite(Common::Icon::Brush), 1, s.switchModesButton});
    s.addBoosters = &offer;
}

}  // namespace

// Needs s.canvas, and the search button made by BuildByNumbersPanel, so it runs after that.
void BuildBoosterOffers(ColoringSceneObjects& s) {
    auto& canvas = *s.canvas->GetComponent<RectTransform>();
    BuildOffer(canvas, s);
    // The gift hangs below the top bar, so it moves with it below the top cut-out.
    auto& belowTopBar = Ui::Stretch(canvas, "BelowTopBar");
    belowTopBar.GetSceneObject().AddComponent<ToolsRectOffset>();
    BuildGift(belowTopBar, s);
}

}  // namespace Vellumink::Coloring::ScenePart
