/*
 * Shows and hides the consent dialog and keeps the advertising banner hidden while it is up.
 * ShowDialog adjusts the texts and padding, lets the base class show the dialog and then rebuilds
 * the layout. HideDialog finishes one frame later in a coroutine, while CloseDialogInstantly does
 * the same work at once and cancels a hide that is waiting. The _hiding flag connects these two
 * ways out.
 */
#include "src/dialogs/ConsentDialogs.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Browser.h"
#include "engine/services/Localization.h"
#include "src/configs/GameConfig.h"
#include "src/services/AdsManager.h"

namespace Vellumink::Dialogs {

namespace {

void HideBanner(bool hide) {
    if (auto* ads = Core::AdsManager::Current())
        ads->HideBannerState(hide);
}

}  // namespace

void AdultConsentDialog::ShowDialog(bool updateNotif) {
    HideBanner(true);
    isActive = true;
    if (updateText)
        updateText->SetActive(updateNotif);
    if (bodyVerticalLayoutGroup)
        bodyVerticalLayoutGroup->padding =
            updateNotif ? Engine::RectOffset{0, 0, 0, 50} : Engine::RectOffset{0, 0, 50, 100};
    bool russian = Engine::Localization::Current().Language() == "ru";
    if (consentHeader)
        consentHeader->fontSize = russian ? RussianHeaderFontSize : FontSize;
    for (auto* text : {privacyPolicyText.Get(), termsOfUseText.Get(), ageText.Get(),
                       privacyPolicyButtonText.Get(), termsOfUseButtonText.Get()}) {
        if (text)
            text->fontSize = russian ? RussianFontSize : FontSize;
    }
    DialogManager::ShowDialog();
    // Rebuilt last, since the font sizes and padding set above change the sizes the layout works
    // with.
    for (auto* rect : {rowsVerticalLayoutGroupRect.Get(), bodyVerticalLayoutGroupRect.Get(),
                       commonVerticalLayoutGroupRect.Get()}) {
        if (rect)
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void AdultConsentDialog::HideDialog() {
    if (!ObjectActive() || _hiding)
        return;
    // Stays set until the coroutine has run, so repeated calls within the frame start only one
    // hide.
    _hiding = true;
    StartCoroutine(HideNextFrame());
}

Engine::Task<> AdultConsentDialog::HideNextFrame() {
    co_await Engine::NextFrame{};
    _hiding = false;
    HideBanner(false);
    Deactivate();
}

void AdultConsentDialog::CloseDialogInstantly() {
    if (!ObjectActive())
        return;
    HideBanner(false);
    isActive = false;
    _hiding = false;
    // A waiting HideNextFrame would otherwise still deactivate the dialog, even if it had been
    // shown again meanwhile. Once stopped it cannot reset _hiding, hence the reset above.
    StopAllCoroutines();
    Deactivate();
}

void AdultConsentDialog::OnPrivacyPolicyClick() {
    if (const auto* config = Configs::GameConfig::Active())
        Engine::Browser::Current().OpenUrl(config->appData.UrlPrivacyPolicy());
}

void AdultConsentDialog::OnTermsOfUseClick() {
    if (const auto* config = Configs::GameConfig::Active())
        Engine::Browser::Current().OpenUrl(config->appData.UrlTermsOfUse());
}

}  // namespace Vellumink::Dialogs
