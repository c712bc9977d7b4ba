#pragma once
// DateTimeUtils: the date part of a date with the current time of day; parsing with the
// United States English culture (see DateTime.h for the accepted forms); whole-date stamps.

#include <string_view>

#include "src/base/DateTime.h"

namespace Vellumink::Utils {

class DateTimeUtils {
public:
    static DateTime GetCurrentDateTimeWithDate(const DateTime& date);
    // A text that does not parse gives today.
    static DateTime GetCurrentDateTimeWithDate(std::string_view date);
    static bool TryParseAsUS(std::string_view dateStr, DateTime& dateTime);

    // A calendar date as one integer, yyyymmdd (20261224): how a once-a-day event stores
    // the day it last happened.
    static int DayStamp(const DateTime& date);
    // True when stored names today's date: a DayStamp of today, or a bare day of the month
    // (1 to 31, the form older versions stored) equal to today's.
    static bool IsStampOfToday(int stored, const DateTime& today);
};

}  // namespace Vellumink::Utils
