/*
 * Builds the coin purchase dialog in code: a dimmed full-screen root, a panel with preview,
 * caption and buy button, and an information circle over the preview. The dialog component is
 * added early, so the close handler can refer to it, and is handed references to its parts as they
 * are made. A part left out of that wiring would be out of the dialog's reach.
 */
#include "src/menu/CoinDialogBuilder.h"

#include "engine/services/Localization.h"
#include "engine/ui/Ui.h"
#include "src/menu/MenuArt.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"

namespace Vellumink::Menu {

using namespace Engine;
namespace Ui = Engine::Ui;

PurchasePictureForCoinsDialog* BuildCoinDialog(RectTransform& parent) {
    auto& skin = UiSkin::Default();
    auto& root = Ui::Stretch(parent, "PurchasePictureForCoinsDialog");
    // The dimmed screen behind the panel takes every touch; a touch on it closes the dialog.
    auto& dim = Ui::AddImage(root, Color{0.10f, 0.08f, 0.16f, 0});  // fades in as it shows
    auto& dialog = root.GetSceneObject().AddComponent<PurchasePictureForCoinsDialog>();
    auto& dimButton = root.GetSceneObject().AddComponent<Button>();
    dimButton.targetGraphic.Reset(&dim);
    // No press effect here, as it would play over the whole screen.
    dimButton.transition = Selectable::Transition::None;
    // The handler holds a Ref, so a touch after the dialog is destroyed does nothing.
    Ref<PurchasePictureForCoinsDialog> ref(&dialog);
    dimButton.onClick.Add([ref] {
        if (ref)
            ref->Close();
    });

    auto& panel = Ui::Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {820, 1060});
    // The dim image doubles as the dialog's back image, which is why it starts at alpha 0.
    dialog.backImage.Reset(&dim);
    dialog.panel.Reset(&panel);
    Ui::AddImage(panel, Color::White(), skin.rounded);
    Ui::AddButton(panel).transition = Selectable::Transition::None;  // touches on the panel stay there
    auto& previewRect = Ui::Place(panel, "Preview", {0.5f, 1}, {0.5f, 1}, {0, -60}, {620, 620});
    auto& preview = previewRect.GetSceneObject().AddComponent<RawImage>();
    preview.raycastTarget = false;
    dialog.previewImage.Reset(&preview);
    dialog.errorTexture = MenuArt::ErrorTexture();

    auto& buy = Ui::Place(panel, "BuyButton", {0.5f, 0}, {0.5f, 0}, {0, 70}, {520, 150});
    Ui::AddImage(buy, MenuArt::Accent, skin.pill);
    auto& buyButton = Ui::AddButton(buy);
    buyButton.transition = Selectable::Transition::Scale;
    // One group covers the button's face, coin and price, so they can be faded or blocked
    // together.
    auto& buyGroup = buy.GetSceneObject().AddComponent<CanvasGroup>();
    // Coin and price sit either side of the button's middle: the coin's right edge 20 left of it,
    // the price's left edge 10 right of it, a gap of 30.
    auto& coin = Ui::Place(buy, "Coin", {0.5f, 0.5f}, {1, 0.5f}, {-20, 0}, {86, 86});
    Ui::AddImage(coin, MenuArt::Coin, skin.circle).raycastTarget = false;
    Ui::Label(coin, "Mark", "\u2605", 46, Color::White());
    auto& price = Ui::Place(buy, "Price", {0.5f, 0.5f}, {0, 0.5f}, {10, 0}, {220, 100});
    auto& priceText = Ui::AddText(price, "0", 64, Color::White(), TextAlign::MiddleLeft);
    priceText.raycastTarget = false;
    dialog.buyButton.Reset(&buyButton);
    dialog.buyButtonGroup.Reset(&buyGroup);
    dialog.priceText.Reset(&priceText);

    auto& caption = Ui::Place(panel, "Caption", {0.5f, 0}, {0.5f, 0}, {0, 250}, {740, 80});
    // The caption is looked up once, while building.
    Ui::AddText(caption, Localization::Current().Get("Dialogs/PurchaseForCoins/Title"), 40, MenuArt::InkSoft,
                TextAlign::MiddleCenter)
        .raycastTarget = false;

    // The information circle over the preview.
    auto& info = Ui::Place(panel, "InfoCircle", {0.5f, 1}, {0.5f, 0.5f}, {0, -370}, {560, 560});
    Ui::AddImage(info, Color{0.165f, 0.133f, 0.227f, 0.86f}, skin.circle).raycastTarget = false;
    auto& infoGroup = info.GetSceneObject().AddComponent<CanvasGroup>();
    // Hidden by alpha rather than by switching it off, so it can fade in. It lets touches through
    // to the panel at either alpha.
    infoGroup.alpha = 0;
    infoGroup.blocksRaycasts = false;
    auto& noCoins = Ui::Place(info, "NoCoinsIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {120, 120});
    Ui::AddImage(noCoins, MenuArt::Coin, skin.circle).raycastTarget = false;
    Ui::Label(noCoins, "Mark", "\u2605", 64, Color::White());
    // Placed exactly where the coin icon is, so the two must not be shown together.
    auto& noInternet = Ui::Place(info, "NoInternetIcon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {120, 120});
    Ui::Label(noInternet, "Mark", "\u2601", 110, Color::White());
    auto& infoTextRect = Ui::Place(info, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -50}, {440, 200});
    auto& infoText =
        Ui::AddText(infoTextRect, "", 38, Color::White(), TextAlign::MiddleCenter, TextWrap::Words);
    infoText.raycastTarget = false;
    dialog.infoCircle.Reset(&infoGroup);
    dialog.infoText.Reset(&infoText);
    dialog.noCoinsIcon.Reset(&noCoins.GetSceneObject());
    dialog.noInternetIcon.Reset(&noInternet.GetSceneObject());

    // Just the root is switched off. The children keep their own state, so activating the root
    // brings the whole dialog back, with the circle still at alpha 0.
    root.GetSceneObject().SetActive(false);
    return &dialog;
}

}  // namespace Vellumink::Menu
