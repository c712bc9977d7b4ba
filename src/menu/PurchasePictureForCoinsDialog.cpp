/*
 * Runs a dialog that offers one picture for coins. Show stores the price, dims the buy button
 * against the current balance and starts loading the preview; a press then either runs buyAction
 * or shows a timed notice. The code here only compares the balance with the price and leaves the
 * purchase itself to buyAction. _noticeShowing holds back presses and further notices while one is
 * on screen, and _previewSerial makes a late preview of an earlier show harmless to the current
 * one.
 */
#include "src/menu/PurchasePictureForCoinsDialog.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/CoinsManager.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/MenuTweens.h"

namespace Vellumink::Menu {

using namespace Engine;

void PurchasePictureForCoinsDialog::Awake() {
    DialogManager::Awake();
    // Without the flag each further Awake would add another listener, and one press would run
    // buyAction several times.
    if (buyButton && !_buyBound) {
        _buyBound = true;
        Ref<PurchasePictureForCoinsDialog> self(this);
        buyButton->onClick.Add(
            [self] {
                if (self)
                    self->OnBuyButtonClick();
            },
            this);
    }
}

void PurchasePictureForCoinsDialog::Show(const std::string& pathToPreview, std::int32_t price) {
    ShowDialog();
    if (infoCircle)
        infoCircle->alpha = 0;
    _noticeShowing = false;
    _price = price;
    if (priceText)
        priceText->text = std::to_string(price);
    auto* coins = Core::CoinsManager::Current();
    // A missing coins manager counts as a balance of 0. Dimming is only visual: at a price of 50,
    // a balance of 49 gives alpha 0.4, but the button still takes the press and answers with the
    // notice. A balance of exactly 50 is enough.
    int balance = coins ? coins->GetCoins() : 0;
    if (buyButtonGroup)
        buyButtonGroup->alpha = balance < price ? ShortOfCoinsAlpha : 1.0f;
    // Clears the previous picture so that it is not seen beside the new price while the load runs.
    if (previewImage)
        previewImage->texture.reset();
    // The callback keeps this number; a later Show or a close raises the counter, and the older
    // answer no longer matches.
    std::uint64_t serial = ++_previewSerial;
    auto* store = ContentStore::Current();
    if (!store) {
        Log::Error("Picture not loaded!");
        return;
    }
    Ref<PurchasePictureForCoinsDialog> self(this);
    auto handle = store->Load<ContentBytes>(pathToPreview);
    handle.GetOperation().OnCompleted([self, serial, pathToPreview, handle](const auto& op) mutable {
        if (!self || self->_previewSerial != serial)
            return;
        std::string error;
        std::shared_ptr<Texture2D> texture;
        if (op.Succeeded() && op.Result()) {
            ImageRequest request;
            request.url = pathToPreview;
            request.bytes = op.Result();
            request.cornerRadius = 0.06f;
            texture = LocalImageDownloader::Decode(request, error);
        }
        // The bytes are needed up to the end of the decode, so the handle is let go only here.
        handle.Release();
        if (!texture) {
            Log::Error("Picture not loaded!");
            if (self->previewImage)
                self->previewImage->texture = self->errorTexture;
            return;
        }
        if (self->previewImage)
            self->previewImage->texture = std::move(texture);
    });
}

void PurchasePictureForCoinsDialog::OnBuyButtonClick() {
    MenuSounds::Click();
    if (_noticeShowing)
        return;
    // The balance is read again at the press, as it may have changed since Show dimmed the button.
    auto* coins = Core::CoinsManager::Current();
    if (!coins || coins->GetCoins() < _price) {
        ShowNoCoins();
        return;
    }
    if (buyAction)
        buyAction();
}

void PurchasePictureForCoinsDialog::ShowNoCoins() {
    ShowNotice("Dialogs/PurchaseForCoins/NoCoins", true);
}

void PurchasePictureForCoinsDialog::ShowNoInternet() {
    ShowNotice("Dialogs/PurchaseForCoins/NoInternet", false);
}

// The first notice wins: a second one asked for meanwhile is dropped, not queued.
void PurchasePictureForCoinsDialog::ShowNotice(const std::string& textKey, bool noCoins) {
    if (_noticeShowing)
        return;
    _noticeShowing = true;
    if (infoText)
        infoText->text = Localization::Current().Get(textKey);
    if (noCoinsIcon)
        noCoinsIcon->SetActive(noCoins);
    if (noInternetIcon)
        noInternetIcon->SetActive(!noCoins);
    StartCoroutine(NoticeSequence());
}

Task<> PurchasePictureForCoinsDialog::NoticeSequence() {
    if (infoCircle)
        MenuTweens::FadeAlpha(*infoCircle, 1, NoticeFadeInTime);
    // The fade runs alongside this wait, so the wait covers fade and stay: 0.35 + 1.0 = 1.35 s.
    // With the 0.5 s fade-out, presses are held back for about 1.85 s.
    co_await WaitForSeconds{NoticeFadeInTime + NoticeStayTime};
    if (infoCircle)
        MenuTweens::FadeAlpha(*infoCircle, 0, NoticeFadeOutTime);
    co_await WaitForSeconds{NoticeFadeOutTime};
    _noticeShowing = false;
}

void PurchasePictureForCoinsDialog::ReleasePreview() {
    // Outdates a load still under way, which could otherwise put its picture into the closed
    // dialog.
    ++_previewSerial;
    if (previewImage)
        previewImage->texture.reset();
    _noticeShowing = false;
}

void PurchasePictureForCoinsDialog::CloseDialog() {
    ReleasePreview();
    DialogManager::CloseDialog();
}

void PurchasePictureForCoinsDialog::CloseDialogInstantly() {
    ReleasePreview();
    DialogManager::CloseDialogInstantly();
}

}  // namespace Vellumink::Menu
