/*
 * Fills the promo block's pages and answers their clicks. The weekly page starts LoadWeekly from
 * OnEnable, either when the data document reports that it was read or at once if that has already
 * happened. The load picks the item, shows a snapshot kept on the device or else the store's
 * preview, and removes the page when there is no item or no picture. Clicks do nothing until
 * wasPicLoaded is set, and then use the progress values read during the load to choose where to
 * go. The recommended-app page is given its icon, name and address from outside.
 */
#include "src/menu/PromoPages.h"

#include <algorithm>

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Browser.h"
#include "engine/services/Localization.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManager.h"
#include "src/menu/CategoryTab.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/MenuTweens.h"
#include "src/menu/PictureOpener.h"
#include "src/menu/TabsManager.h"
#include "src/remote/Pathes.h"
#include "src/services/AnalyticsManager.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/ui/ScrollSnapBase.h"

namespace Vellumink::Menu {

using namespace Engine;
using Struct::GameSessionData;

namespace {

constexpr float OverlayFadeTime = 0.5f;
constexpr float PreviewCorner = 0.06f;
constexpr float IconFadeTime = 0.5f;

}  // namespace

// The listener is registered under this object as owner, which is what lets OnDisable remove it by
// owner alone. The Ref is tested inside because the event may still hold the listener when the
// page is gone.
void PromoPageWeeklyPic::OnEnable() {
    Ref<PromoPageWeeklyPic> self(this);
    if (auto* gm = Core::GameManager::Instance())
        gm->onDataDeserialized.Add(
            [self] {
                if (self)
                    self->StartCoroutine(self->LoadWeekly());
            },
            this);
    // A page made after the data document was read does not wait for the next reading.
    if (GameSessionData::wasDataDeserialised && !wasPicLoaded)
        StartCoroutine(LoadWeekly());
}

void PromoPageWeeklyPic::OnDisable() {
    if (auto* gm = Core::GameManager::Instance())
        gm->onDataDeserialized.RemoveOwner(this);
}

void PromoPageWeeklyPic::OnDestroy() {
    OnDisable();
}

// Climbs from the page to the nearest scroller above it and tells that one that a page has gone;
// scrollers further up are not told.
void PromoPageWeeklyPic::DestroyPage() {
    SceneObject& page = GetSceneObject();
    page.GetWorld().Destroy(page);
    for (SceneObject* o = page.Parent(); o; o = o->Parent()) {
        if (auto* scroller = o->GetComponent<Common::ScrollSnapBase>()) {
            scroller->UpdateAfterPromoPageRemoved();
            break;
        }
    }
}

void PromoPageWeeklyPic::ShowPreview(std::shared_ptr<Texture2D> texture) {
    if (preview)
        preview->texture = std::move(texture);
}

Task<> PromoPageWeeklyPic::LoadWeekly() {
    // Only a config with offline data skips the wait for the content catalogue; a missing config
    // waits as well.
    auto* config = Configs::GameConfig::Active();
    if (!config || !config->useOfflineData)
        co_await WaitUntil{[] { return GameSessionData::wasContentCatalogUpdated; }};
    auto root = Struct::Items::Current();
    weeklyItem = root ? root->GetLastWeeklyPic() : nullptr;
    if (!weeklyItem) {
        Log::Warning("Weekly promo page was destroyed.");
        DestroyPage();
        co_return;
    }
    Log::Info("Weekly promo page start loading.");
    const std::int32_t id = weeklyItem->categoryId;
    const std::string name = weeklyItem->itemName;
    // The snapshot comes from the mode with more progress: 30 by numbers against 45 in free mode
    // takes the free-mode file, while a tie such as 0 and 0 takes the by-numbers one.
    byNumbersProgress = root->GetByNumbersModeItemProgress(id, name);
    freeModeProgress = root->GetFreeModeItemProgress(id, name);
    auto path = byNumbersProgress < freeModeProgress ? Remote::Pathes::GetPathToPreviewFreeMode(id, name)
                                                     : Remote::Pathes::GetPathToPreviewByNumbers(id, name);
    // May run twice: a snapshot that exists but cannot be decoded leads on to the store, which
    // calls it again. Both parts are optional in the scene.
    auto done = [this] {
        if (overlayImage)
            MenuTweens::FadeAlpha(*overlayImage, 0, OverlayFadeTime);
        if (loadingCircle)
            loadingCircle->SetActive(false);
    };
    if (!path.empty() && Files::Exists(path)) {
        Log::Info("Load Weekly Preview From Cache");
        done();
        ImageRequest request;
        request.url = "file://" + path.string();
        request.cornerRadius = PreviewCorner;
        std::string error;
        // A failed decode is not final here; it is logged and the store's preview is tried next.
        if (auto texture = LocalImageDownloader::Decode(request, error)) {
            ShowPreview(std::move(texture));
            wasPicLoaded = true;
            co_return;
        }
        Log::Warning("Weekly promo page: {}", error);
    }
    auto* store = ContentStore::Current();
    if (!store) {
        DestroyPage();
        co_return;
    }
    auto handle = store->Load<ContentBytes>(Remote::Pathes::GetPreviewAddressablePath(id, name));
    co_await handle;
    done();
    std::shared_ptr<Texture2D> texture;
    if (handle.Succeeded() && handle.Shared()) {
        ImageRequest request;
        request.url = handle.Key();
        request.bytes = handle.Shared();
        request.cornerRadius = PreviewCorner;
        std::string error;
        texture = LocalImageDownloader::Decode(request, error);
    }
    // Released only after the decode, which reads the handle's bytes, and on failure as well as on
    // success.
    handle.Release();
    // A failed load, an empty result and undecodable bytes all arrive here as a null texture.
    if (!texture) {
        DestroyPage();
        co_return;
    }
    ShowPreview(std::move(texture));
    wasPicLoaded = true;
}

void PromoPageWeeklyPic::OnWeeklyPickClick() {
    MenuSounds::Click();
    if (!wasPicLoaded || !weeklyItem)
        return;
    // The further of the two modes counts, so 40 by numbers and 100 in free mode is treated as
    // finished. The values date from LoadWeekly and are not read again here.
    std::int32_t p = std::max(freeModeProgress, byNumbersProgress);
    auto root = Struct::Items::Current();
    bool unlocked =
        root && root->HasUnlockedItem(weeklyItem->categoryId, weeklyItem->itemName, weeklyItem->type());
    if (unlocked && p >= 0 && p <= 99) {
        PictureOpener::Open(weeklyItem->categoryId, weeklyItem->itemName, Struct::CommonStrings::DailyPic);
        return;
    }
    // A finished picture leads to the weekly tab whether or not the item is unlocked, since the
    // branch above stops at 99.
    if (p == 100) {
        if (categoriesGrid) {
            if (CategoryTab* tab = categoriesGrid->GetTabByXmlTitle("weekly"))
                categoriesGrid->GoToTabSmooth(tab->index);
        }
        return;
    }
    // Reached by a picture that is still locked and not finished: it is offered for coins.
    PictureOpener::CheckInternet();
    PictureOpener::CoinPath(
        coinDialog.Get(), weeklyItem->categoryId, weeklyItem->itemName, weeklyItem->type(), weeklyItem->price,
        Remote::Pathes::GetPreviewAddressablePath(weeklyItem->categoryId, weeklyItem->itemName),
        Struct::CommonStrings::DailyPic);
}

void PromoPageRecommend::Start() {
    auto* config = Configs::GameConfig::Active();
    // Every other market, and a missing config, gets the Google Play text.
    bool gallery = config && config->buildMarket == Configs::BuildMarket::AppGallery;
    if (recommendedText)
        recommendedText->text =
            Localization::Current().Get(gallery ? "Promo/AppGallery" : "Promo/GooglePlay");
}

void PromoPageRecommend::OpenPromoApp() {
    MenuSounds::Click();
    Log::Info("Recommended app opened: {}", promoUrlMarket);
    if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogClickOnRecommendApp();
    Browser::Current().OpenUrl(promoUrlMarket);
}

// Changes only the alpha, so the object stays active and the rest of its colour is kept.
void PromoPageRecommend::ShowBanner() {
    if (back)
        back->color.a = 1;
}

void PromoPageRecommend::HideBanner() {
    if (back)
        back->color.a = 0;
}

void PromoPageRecommend::SetPromoIcon(std::shared_ptr<Texture2D> texture) {
    if (!promoIcon)
        return;
    // Made transparent before the texture is swapped, so the new icon fades in from nothing
    // instead of appearing at full strength first.
    promoIcon->color.a = 0;
    promoIcon->texture = std::move(texture);
    MenuTweens::FadeAlpha(*promoIcon, 1, IconFadeTime);
}

void PromoPageRecommend::SetPromoName(const std::string& name) {
    if (promoName)
        promoName->text = name;
}

}  // namespace Vellumink::Menu
