/*
 * Decides from two preference keys whether a rating prompt is due, and runs it. RateUsShownKey
 * marks the prompt as handled, and RateUsInfoKey holds the date that the next delay counts from.
 * RequestIfDue asks ShouldShowRateUs, passes its follow-up through Request, and records the prompt
 * once the flow reports back.
 */
#include "src/services/RateUsUtils.h"

#include "engine/core/Log.h"
#include "engine/services/ReviewPrompt.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/services/AdsManager.h"
#include "src/struct/Items.h"

namespace Vellumink::Core {

using Utils::DateTime;

namespace {

Engine::Preferences& Prefs() {
    return Engine::Preferences::Shared();
}

RateUsInfo ReadInfo() {
    RateUsInfo info;
    if (Prefs().HasKey(RateUsUtils::RateUsInfoKey))
        (void)Engine::Json::FromText(Prefs().GetString(RateUsUtils::RateUsInfoKey), info,
                                     RateUsUtils::RateUsInfoKey);
    return info;
}

Configs::BuildMarket Market() {
    const auto* config = Configs::GameConfig::Active();
    // Without an active config the Google Play rules apply.
    return config ? config->GetBuildMarket() : Configs::BuildMarket::GooglePlay;
}

}  // namespace

bool RateUsUtils::ShouldShowRateUs() {
    if (Prefs().GetInt(RateUsShownKey, 0) != 1) {
        // Until the prompt is handled only the count matters, not the date: 5 finished pictures
        // are too few, 6 are enough.
        auto items = Struct::Items::Current();
        return items && items->GetFinishedItemsCount() > FinishedPicturesBeforePrompt;
    }
    if (Prefs().HasKey(RateUsInfoKey)) {
        auto previous = DateTime::Parse(ReadInfo().dateStr);
        // A stored date that cannot be parsed means not due.
        return previous && IsPossibleDate(*previous);
    }
    // Handled but with no date yet: this check itself writes one, so the delay starts now.
    UpdateRateUsInfo();
    return false;
}

void RateUsUtils::UpdateRateUsInfo() {
    RateUsInfo info;
    if (Prefs().HasKey(RateUsInfoKey)) {
        info = ReadInfo();
        info.showsCount += 1;
    }
    info.dateStr = DateTime::Now().ToText();
    MarkAsShown();
    Prefs().SetString(RateUsInfoKey, Engine::Json::ToText(info));
}

void RateUsUtils::MarkAsShown() {
    Prefs().SetInt(RateUsShownKey, 1);
}

std::int32_t RateUsUtils::GetRateUsShowsCount() {
    return Prefs().HasKey(RateUsInfoKey) ? ReadInfo().showsCount : 0;
}

bool RateUsUtils::IsPossibleDate(const DateTime& previous) {
    DateTime now = DateTime::Now();
    // Days are fractional: after a prompt at 15:00, 14:30 on the sixtieth day is about 59.98 and
    // still too early.
    double days = static_cast<double>(now.TotalSeconds() - previous.TotalSeconds()) / 86400.0;
    int weekday = DayOfWeek(now);
    return days >= GetDayCountDelay() && (weekday == 5 || weekday == 6) && now.hour >= EarliestHour;
}

int RateUsUtils::GetDayCountDelay() {
    return Market() == Configs::BuildMarket::GooglePlay ? GooglePlayDayDelay : OtherMarketDayDelay;
}

int RateUsUtils::DayOfWeek(const DateTime& date) {
    // 1 January of the year 1 was a Monday.
    return static_cast<int>((date.Date().TotalSeconds() / 86400) % 7);
}

void ReviewRequester::Request(std::function<void()> onComplete, const Flow& flow) {
    if (Market() != Configs::BuildMarket::GooglePlay) {
        Engine::Log::Warning("No AppGallery review request logic!");
        // onComplete is dropped here, so RequestIfDue records nothing on other markets.
        return;
    }
    // The desktop's review service records the request.
    Engine::ReviewPrompt::Current().Request();
    if (flow)
        flow(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void ReviewRequester::RequestIfDue(const Flow& flow) {
    if (!RateUsUtils::ShouldShowRateUs())
        return;
    // Copied into the callback because the flow may finish after this method has returned; a
    // changed text then shows that the answer was already recorded.
    std::string before = Prefs().GetString(RateUsUtils::RateUsInfoKey);
    Request(
        [before] {
            // "Later" and back record the prompt themselves; it counts once.
            if (Prefs().GetString(RateUsUtils::RateUsInfoKey) == before)
                RateUsUtils::UpdateRateUsInfo();
            if (auto* ads = AdsManager::Current())
                ads->HideNextInterstitial();
        },
        flow);
}

}  // namespace Vellumink::Core
