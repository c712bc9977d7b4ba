#pragma once
// DateTimeUtils: the date part of a date with the current time of day; parsing with the
// United States English culture (see DateTime.h for the accepted forms).

#include <string_view>

#include "src/utils/DateTime.h"

namespace Vellumink::Utils {

class DateTimeUtils {
public:
    static DateTime GetCurrentDateTimeWithDate(const DateTime& date);
    // A text that does not parse gives today.
    static DateTime GetCurrentDateTimeWithDate(std::string_view date);
    static bool TryParseAsUS(std::string_view dateStr, DateTime& dateTime);
};

}  // namespace Vellumink::Utils
