/*
 * Hands the catalogue's categories to the page list and fits the list's rectangle between the top
 * cut-out and the banner. Pages are queued once, either directly on enabling or when the tags
 * event arrives. The top edge follows the safe area, the bottom edge the safe area plus the
 * banner, and both are recomputed whenever the screen, safe area or banner changes. Subscriptions
 * made in OnEnable are dropped in OnDisable.
 */
#include "src/menu/CategoriesManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManager.h"
#include "src/menu/CategoriesGridAdapter.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"

namespace Vellumink::Menu {

using namespace Engine;
using Struct::GameSessionData;

void CategoriesManager::Awake() {
    if (listRect) {
        // The scene's own offsets are the base for every later adjustment. Adding to the current
        // offsets instead would make repeated calls pile up.
        _offsetMin = listRect->OffsetMin();
        _offsetMax = listRect->OffsetMax();
    }
}

void CategoriesManager::OnEnable() {
    Ref<CategoriesManager> self(this);
    auto* gm = Core::GameManager::Instance();
    // A menu shown before in this run reads the catalogue again when it wakes (MenuManager);
    // its pages wait for that new root rather than keep the one about to be replaced.
    if (GameSessionData::wasTagsDeserialised && !GameSessionData::MenuWasLoaded) {
        LoadCategories();
    } else if (gm) {
        gm->onTagsDeserialized.Add(
            [self] {
                if (self)
                    self->LoadCategories();
            },
            this);
    }
    if (auto* config = Configs::GameConfig::Active())
        config->onOffsetChange.Add(
            [self](float size) {
                if (self)
                    self->SetBannerAdOffset(size);
            },
            this);
    if (gm && gm->remoteDataUpdater)
        gm->remoteDataUpdater->onDataRecycled.Add(
            [self] {
                if (self)
                    self->ShowRefreshButton();
            },
            this);
    // This event and the next belong to no object this component holds, so they can outlive it;
    // the owner argument is what lets OnDisable take the handlers off again.
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [self](bool isTablet) {
            if (self)
                self->UpdateAfterResolutionScreenChanged(isTablet);
        },
        this);
    Common::SafeAreaDetection::OnSafeAreaChanged.Add(
        [self] {
            if (self)
                self->OnSafeAreaChanged();
        },
        this);
}

// RemoveOwner matches the owner passed as the last argument of each Add. Without it, disabling and
// enabling the menu would register every handler twice.
void CategoriesManager::OnDisable() {
    if (auto* gm = Core::GameManager::Instance()) {
        gm->onTagsDeserialized.RemoveOwner(this);
        if (gm->remoteDataUpdater)
            gm->remoteDataUpdater->onDataRecycled.RemoveOwner(this);
    }
    if (auto* config = Configs::GameConfig::Active())
        config->onOffsetChange.RemoveOwner(this);
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
    Common::SafeAreaDetection::OnSafeAreaChanged.RemoveOwner(this);
}

void CategoriesManager::Start() {
    SetNotchOffset();
    auto* config = Configs::GameConfig::Active();
    SetBannerAdOffset(config ? config->currentOffset : 0.0f);
}

void CategoriesManager::LoadCategories() {
    // The pages are made once per menu; a second report of the same tags changes nothing.
    if (_loaded || !categoriesGridAdapter)
        return;
    auto root = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
    if (!root)
        return;
    // Set only once a catalogue has been found, so a call that came too early does not block a
    // later one.
    _loaded = true;
    for (std::size_t i = 0; i < root->categories.size(); ++i) {
        const auto& category = root->categories[i];
        // The loop index becomes the category id and is also the page's position in the list,
        // which the adapter relies on when it looks a model up by id.
        categoriesGridAdapter->CreateNewCategory(static_cast<std::int32_t>(i), category->categoryTitle,
                                                 category);
    }
    categoriesGridAdapter->StartFirstFill();
}

// Turns screen pixels into canvas units when used as a divisor. A missing canvas or a factor of 0
// or less yields 1, which keeps the divisions defined.
float CategoriesManager::ScaleFactor() const {
    Canvas* canvas = listRect ? listRect->RootCanvas() : nullptr;
    float s = canvas ? canvas->scaleFactor : 1.0f;
    return s > 0 ? s : 1.0f;
}

void CategoriesManager::SetNotchOffset() {
    if (!listRect)
        return;
    // With a 120 px cut-out and scale 2, move is 60, or 20 on a tablet after the allowance of 40.
    // A tablet without a cut-out gets −40, which makes the upper offset larger than the scene's.
    float move = Common::SafeAreaDetection::topOffsetPx / ScaleFactor();
    auto* config = Configs::GameConfig::Active();
    if (config && config->isTablet)
        move -= TabletNotchAllowance;
    listRect->SetOffsetMax({_offsetMax.x, _offsetMax.y - move});
}

void CategoriesManager::SetBannerAdOffset(float bannerAdSize) {
    if (!listRect)
        return;
    // The banner size is added to a pixel value, so it must be in pixels too: 60 px of safe area
    // and a 140 px banner at scale 2 lift the lower edge by 100 units.
    float move = (Common::SafeAreaDetection::bottomOffsetPx + bannerAdSize) / ScaleFactor();
    listRect->SetOffsetMin({_offsetMin.x, _offsetMin.y + move});
}

void CategoriesManager::ShowRefreshButton() {
    auto* gm = Core::GameManager::Instance();
    if (!gm || !gm->remoteDataUpdater || !categoriesGridAdapter)
        return;
    // A copy: showing a refresh button merges the pictures and empties the set.
    auto tabs = gm->remoteDataUpdater->categoryIdsOnDownloadedItems;
    // The adapter ignores ids outside its list, so a call before the pages exist changes nothing.
    for (std::int32_t t : tabs)
        categoriesGridAdapter->SetNeedShowRefreshButtonToCategoryModel(t);
}

void CategoriesManager::OnSafeAreaChanged() {
    SetNotchOffset();
    auto* config = Configs::GameConfig::Active();
    SetBannerAdOffset(config ? config->currentOffset : 0.0f);
}

// The argument goes unused because SetNotchOffset reads the tablet flag from the config. The
// banner offset is left to the end of the frame, after the other listeners to this event have had
// their turn.
void CategoriesManager::UpdateAfterResolutionScreenChanged(bool) {
    SetNotchOffset();
    StartCoroutine(BannerOffsetAtEndOfFrame());
    if (categoriesGridAdapter)
        categoriesGridAdapter->UpdateAfterResolutionScreenChanged();
}

Task<> CategoriesManager::BannerOffsetAtEndOfFrame() {
    co_await EndOfFrame{};
    // Fetched after the wait rather than before it, so the offset applied is the one in force at
    // the end of the frame.
    auto* config = Configs::GameConfig::Active();
    SetBannerAdOffset(config ? config->currentOffset : 0.0f);
}

}  // namespace Vellumink::Menu
