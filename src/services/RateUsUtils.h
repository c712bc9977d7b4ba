#pragma once
// RateUsUtils: when the app asks the store's review flow to let the user rate it, and
// RateUsInfo, the small record it keeps. Never before the sixth finished picture; once
// handled, again only after 60 days (367 outside Google Play), on a weekend, from 14:00.
// ReviewRequester asks the store; on a desktop the request is a line in the data folder and
// the scene's rate-us dialog stands in for the store's flow.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/storage/JsonRecord.h"
#include "src/base/DateTime.h"

namespace Vellumink::Core {

struct RateUsInfo {
    std::string dateStr;
    std::int32_t showsCount = 0;

    static constexpr auto JsonFields() {
        return std::make_tuple(VK_JSON_FIELD(RateUsInfo, dateStr), VK_JSON_FIELD(RateUsInfo, showsCount));
    }
};

class RateUsUtils {
public:
    static constexpr const char* RateUsShownKey = "RateUsShown";
    static constexpr const char* RateUsInfoKey = "RateUsInfoKey";
    static constexpr int FinishedPicturesBeforePrompt = 5;
    static constexpr int GooglePlayDayDelay = 60;
    static constexpr int OtherMarketDayDelay = 367;
    static constexpr int EarliestHour = 14;

    static bool ShouldShowRateUs();
    // Records a prompt: now, one more show, and handled.
    static void UpdateRateUsInfo();
    // The prompt is handled (never, or the store or the mail was chosen).
    static void MarkAsShown();
    static std::int32_t GetRateUsShowsCount();
    static bool IsPossibleDate(const Utils::DateTime& previous);
    static int GetDayCountDelay();
    // 0 Monday … 6 Sunday.
    static int DayOfWeek(const Utils::DateTime& date);
};

class ReviewRequester : public Engine::Component {
public:
    static ReviewRequester* Current() { return _current.Get(); }
    static void SetCurrent(ReviewRequester* requester) { _current.Reset(requester); }

    // The review flow of a platform without a store's own: the app's rate-us dialog, shown by
    // the scene, which runs `done` once the user has answered it.
    using Flow = std::function<void(std::function<void()> done)>;

    // Asks the store for its review flow (or runs `flow` when given); onComplete runs only
    // after a successful flow.
    static void Request(std::function<void()> onComplete, const Flow& flow = {});
    // What the finish screen does: when the prompt is due, ask, and once it succeeded record
    // the prompt (unless the dialog's answer recorded it already) and let the next
    // interstitial be skipped.
    static void RequestIfDue(const Flow& flow = {});

private:
    static inline Engine::Ref<ReviewRequester> _current;
};

}  // namespace Vellumink::Core
