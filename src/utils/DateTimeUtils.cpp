/*
 * Joins the year, month and day of a given date with the clock's present time of day, and turns
 * the optional result of DateTime::Parse into a bool with an out parameter.
 */
#include "src/utils/DateTimeUtils.h"

namespace Vellumink::Utils {

DateTime DateTimeUtils::GetCurrentDateTimeWithDate(const DateTime& date) {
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
    // Reached only after a successful parse, so a failure leaves the caller's value as it was.
    dateTime = *parsed;
    return true;
}

}  // namespace Vellumink::Utils
