/*
 * Takes a click on a picture cell to an opened colouring. OnPreviewClick logs the click, stores
 * the place to return to and picks a path: OpenPath directly, or CoinPath, whose successful
 * purchase ends in the same OpenPath. OpenPath records the unlock and hands over to Open, which
 * opens now or after a download. The purchase result comes back through events on the shared
 * GameConfig, so handlers are registered before the purchase call.
 */
#include "src/menu/PictureOpener.h"

#include "engine/core/Log.h"
#include "src/configs/GameConfig.h"
#include "src/core/CoinsManager.h"
#include "src/core/GameManager.h"
#include "src/dialogs/DownloadingBundleDialog.h"
#include "src/menu/MenuSessionData.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/remote/ContentStoreUtils.h"
#include "src/remote/Pathes.h"
#include "src/services/AnalyticsManager.h"
#include "src/struct/Items.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Menu {

using Struct::ItemType;

void PictureOpener::CheckInternet() {
    if (auto* gm = Core::GameManager::Instance(); gm && gm->internetChecker)
        gm->internetChecker->CheckInternetAccess();
}

void PictureOpener::OnPreviewClick(const ImageCellModel& model) {
    if (model.isImportEntry)
        return;  // not a picture: the gallery's import panel answers it
    Engine::Log::Info("OnPreviewClick: category Id - {0}; picName - {1}; tabName - {2}", model.categoryId,
                      model.picName, model.tabName);
    auto* analytics = Core::AnalyticsManager::Current();
    // An event click is logged only when the cell's tab bears that event's name; clicks on other
    // tabs log nothing here.
    for (auto type : {Utils::EventDialogType::christmas, Utils::EventDialogType::valentine,
                      Utils::EventDialogType::patrick}) {
        if (analytics && model.tabName == Utils::EventDialogTypeName(type))
            analytics->LogOnEventPreviewClick(type, model.picName);
    }
    // Stored before a path is chosen, so the return point is set even if the coin dialog is closed
    // without a purchase.
    MenuSessionData::previousCollection = model.tabId;
    MenuSessionData::previousItem = model.xmlItem;
    if (model.picType == ItemType::Coins) {
        CheckInternet();
        if (analytics)
            analytics->LogOnPreviewClick(model.picName, model.picType, model.categoryId);
        auto root = Struct::Items::Current();
        // A coin picture that is already unlocked opens without the dialog and is not charged
        // again. Without loaded items it counts as still locked and goes to the dialog.
        if (root && root->HasUnlockedItem(model.categoryId, model.picName, model.picType)) {
            OpenPath(model.categoryId, model.picName, model.picType, model.tabName);
            return;
        }
        CoinPath(coinDialog.Get(), model.categoryId, model.picName, model.picType, model.price, model.picUrl,
                 model.tabName);
        return;
    }
    OpenPath(model.categoryId, model.picName, model.picType, model.tabName);
}

void PictureOpener::OpenPath(std::int32_t collectionId, const std::string& picName, ItemType type,
                             const std::string& place) {
    // The unlock is recorded before the content is fetched, so it does not depend on how the
    // download ends.
    if (auto root = Struct::Items::Current())
        root->SetUnlockedItem(collectionId, picName, type);
    Open(collectionId, picName, place);
}

void PictureOpener::Open(std::int32_t collectionId, const std::string& picName, const std::string& place) {
    // The arguments are captured by value because the action may run after a download, when the
    // caller's references are gone.
    auto open = [collectionId, picName, place] {
        Utils::CommonUtils::LoadColoring(collectionId, picName, place);
    };
    // A picture that must be downloaded first opens when the download dialog succeeds.
    if (auto* gm = Core::GameManager::Instance(); gm && gm->uiManager) {
        if (auto* download =
                dynamic_cast<Dialogs::DownloadingBundleDialog*>(gm->uiManager->downloadDialog.Get()))
            download->onSuccessDownloaded = open;
    }
    Remote::ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded(
        Remote::Pathes::GetPictureAddressablePath(collectionId, picName), open);
}

void PictureOpener::CoinPath(PurchasePictureForCoinsDialog* dialog, std::int32_t collectionId,
                             const std::string& picName, ItemType type, std::int32_t price,
                             const std::string& previewKey, const std::string& place) {
    if (!dialog) {
        Engine::Log::Warning("OnPreviewClick: no coin dialog for {}/{}", collectionId, picName);
        return;
    }
    Engine::Ref<PurchasePictureForCoinsDialog> ref(dialog);
    // The buy action outlives this call, so it keeps copies of the picture's data and a Ref to the
    // dialog that is tested before use.
    dialog->buyAction = [ref, collectionId, picName, type, price, place] {
        auto* config = Configs::GameConfig::Active();
        auto* coins = Core::CoinsManager::Current();
        if (!config || !coins)
            return;
        // One purchase at a time: the previous registrations are replaced, never added to.
        config->onBuyPictureForCoinsSuccess.Clear();
        config->onBuyPictureForCoinsFailed.Clear();
        config->onBuyPictureForCoinsSuccess.Add([ref, collectionId, picName, type, price, place] {
            // Coins leave the balance only in the success handler; a failed purchase takes nothing
            // and shows the dialog's no-internet state.
            if (auto* c = Core::CoinsManager::Current())
                c->SubtractCoins(price);
            MenuSounds::CoinsSubtract();
            if (ref)
                ref->Close();
            OpenPath(collectionId, picName, type, place);
        });
        config->onBuyPictureForCoinsFailed.Add([ref] {
            if (ref)
                ref->ShowNoInternet();
            CheckInternet();
        });
        coins->BuyPictureForCoins();
        // Both events are emptied again right after the call, so a later purchase raised elsewhere
        // cannot open this picture.
        config->onBuyPictureForCoinsSuccess.Clear();
        config->onBuyPictureForCoinsFailed.Clear();
    };
    dialog->Show(previewKey, price);
}

}  // namespace Vellumink::Menu
