#pragma once
// DateTime: a local date and time to the second, and the app's one culture for date texts.
// Texts are written in the United States English general form ("12/24/2026 3:05:00 PM").
// Reading accepts that form, the same without seconds or without the time, the 24-hour
// form ("12/24/2026 15:05"), and ISO 8601 ("2026-12-24", "2026-12-24T15:05:00", with or
// without a zone; a zoned time is converted to local time). Arithmetic is on the local
// clock, as the wall clock reads (no daylight-saving correction).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vellumink::Utils {

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // The earliest date-time (1/1/0001 12:00:00 AM): what an unreadable text counts as.
    static constexpr DateTime MinValue() { return {}; }
    // The current local time; tests replace it with SetNowForTesting.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static void SetNowForTesting(std::optional<DateTime> now);

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    // Seconds since MinValue.
    std::int64_t TotalSeconds() const;
    static DateTime FromTotalSeconds(std::int64_t seconds);
    DateTime AddSeconds(std::int64_t s) const { return FromTotalSeconds(TotalSeconds() + s); }
    DateTime AddDays(int days) const { return AddSeconds(std::int64_t{days} * 86400); }

    // "M/d/yyyy h:mm:ss AM" (United States English general form).
    std::string ToText() const;
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime ParseOrMin(std::string_view text) { return Parse(text).value_or(MinValue()); }

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace Vellumink::Utils
