/*
 * Builds on DateTime to combine a date with the current time of day and to compare whole-day
 * stamps.
 */
#include "src/base/DateTimeUtils.h"

namespace Vellumink::Utils {

DateTime DateTimeUtils::GetCurrentDateTimeWithDate(const DateTime& date) {
    // Now is read once, so hour, minute and second belong to one moment.
    DateTime now = DateTime::Now();
    return {date.year, date.month, date.day, now.hour, now.minute, now.second};
}

DateTime DateTimeUtils::GetCurrentDateTimeWithDate(std::string_view date) {
    return GetCurrentDateTimeWithDate(DateTime::Parse(date).value_or(DateTime::Now()));
}

bool DateTimeUtils::TryParseAsUS(std::string_view dateStr, DateTime& dateTime) {
    auto parsed = DateTime::Parse(dateStr);
    if (!parsed)
        return false;
    // Written only on success; a failed parse leaves the caller's value alone.
    dateTime = *parsed;
    return true;
}

int DateTimeUtils::DayStamp(const DateTime& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

bool DateTimeUtils::IsStampOfToday(int stored, const DateTime& today) {
    // The smallest stamp of a valid date is 10101, so 1 to 31 can only be a bare day.
    if (stored >= 1 && stored <= 31)
        return stored == today.day;
    return stored == DayStamp(today);
}

}  // namespace Vellumink::Utils
