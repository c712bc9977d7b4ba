/*
 * Runs the daily grant as a coroutine: Start checks the stored day, then GiftCo waits, grants,
 * slides the panel in and finally calls HidePanel. The grant comes before the animation and does
 * not depend on movableView, so a missing panel costs only the show. HidePanel may also be called
 * earlier from elsewhere; alreadyHiding lets just the first call through.
 */
#include "src/boosters/GiftBoostersManager.h"

#include "engine/core/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "src/boosters/BoosterButton.h"
#include "src/boosters/SceneServices.h"
#include "src/configs/GameConfig.h"
#include "src/struct/CommonStrings.h"
#include "src/utils/CommonUtils.h"
#include "src/base/DateTime.h"
#include "src/base/DateTimeUtils.h"

namespace Vellumink::Boosters {

using Struct::CommonStrings;

void GiftBoostersManager::Start() {
    auto* config = Configs::GameConfig::Active();
    // Without an active config the stored stamp is compared directly, with -1 standing for a day
    // that was never stored.
    bool givenToday = config ? config->BoostersReceivedToday()
                             : Utils::DateTimeUtils::IsStampOfToday(
                                   Engine::Preferences::Shared().GetInt(CommonStrings::BoostersKey, -1),
                                   Utils::DateTime::Now());
    if (!givenToday)
        StartCoroutine(GiftCo());
}

// This object's own x is the panel's shown position, and HiddenOffset is added to it for the
// hidden one: an x of 20 gives 20 shown and 320 hidden.
float GiftBoostersManager::OwnX() const {
    auto* own = GetComponent<Engine::RectTransform>();
    return own ? own->anchoredPosition.x : 0.0f;
}

Engine::Task<> GiftBoostersManager::GiftCo() {
    co_await Engine::WaitForSeconds{WaitBeforeGift};
    GetGiftBoosters();
    if (auto* view = movableView.Get()) {
        view->GetSceneObject().SetActive(true);
        Engine::Ref<Engine::RectTransform> v = view;
        Engine::Tweens::To<float>([v] { return v ? v->anchoredPosition.x : 0.0f; },
                                  [v](float x) {
                                      if (v)
                                          v->anchoredPosition.x = x;
                                  },
                                  OwnX(), MoveTime)
            ->SetTarget(*view);
    }
    // The slide-in is not awaited, so ShowingTime counts from its start: of the 5 s, 1 s is
    // movement and 4 s are rest.
    co_await Engine::WaitForSeconds{ShowingTime};
    HidePanel();
}

void GiftBoostersManager::GetGiftBoosters() {
    auto& prefs = Engine::Preferences::Shared();
    // The day is stored together with the grant, not in Start, so a coroutine that ends during the
    // first wait leaves the gift still due.
    prefs.SetInt(CommonStrings::BoostersKey, Utils::DateTimeUtils::DayStamp(Utils::DateTime::Now()));
    Utils::CommonUtils::AddBoosters(CommonStrings::BoostersKeys.at(Struct::BoosterType::Hint),
                                    giftHintsCount);
    Utils::CommonUtils::AddBoosters(CommonStrings::BoostersKeys.at(Struct::BoosterType::Brush),
                                    giftBrushesCount);
    if (auto* config = Configs::GameConfig::Active())
        config->UpdateBoosters();
}

void GiftBoostersManager::HidePanel() {
    if (alreadyHiding)
        return;
    alreadyHiding = true;
    // This stands before the panel check, so the buttons play their animation even when no panel
    // is bound.
    PlayGiftAnimation();
    auto* view = movableView.Get();
    if (!view)
        return;
    Engine::Ref<Engine::RectTransform> v = view;
    Engine::Tweens::To<float>([v] { return v ? v->anchoredPosition.x : 0.0f; },
                              [v](float x) {
                                  if (v)
                                      v->anchoredPosition.x = x;
                              },
                              OwnX() + HiddenOffset, MoveTime)
        ->SetTarget(*view)
        .OnComplete([v] {
            // The panel is switched off only once the slide is complete; doing it earlier would
            // make it vanish in place.
            if (v)
                v->GetSceneObject().SetActive(false);
        });
}

void GiftBoostersManager::PlayGiftAnimation() {
    if (auto* b = searchBoosterButton.Get())
        b->PlayPunchScaleAnimation();
    if (auto* b = switchModesButton.Get())
        b->PlayPunchScaleAnimation();
    SceneServices::PlayMagic();
}

}  // namespace Vellumink::Boosters
