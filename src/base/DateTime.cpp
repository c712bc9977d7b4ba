/*
 * Converts between date texts, calendar fields and second counts, using day numbers counted from
 * 1970 as the common ground. Parse tries the US form and then ISO, each walking the text with its
 * own Scanner and succeeding only when nothing is left over and IsValid agrees. Zoned ISO texts
 * pass through Unix seconds and LocalFromUnix, the same way Now reads the system clock. An
 * override given to SetNowForTesting is shared by the whole process and holds until it is cleared
 * with nullopt.
 */
#include "src/base/DateTime.h"

#include <cctype>
#include <ctime>

namespace Vellumink::Utils {

namespace {

std::optional<DateTime>& NowOverride() {
    static std::optional<DateTime> now;
    return now;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end of a year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468,
    // so the result is 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same March-based years; the last line moves January and
// February back into the next civil year.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, so the era's last day, 146096, gives 145999
    // / 365 = 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The day number of 1/1/0001, which is -719162; subtracting it makes TotalSeconds start at 0
// there.
const std::int64_t MinDays = DaysFromCivil(1, 1, 1);

// A small cursor over the text.
struct Scanner {
    std::string_view s;
    std::size_t i = 0;
    bool End() const { return i >= s.size(); }
    // The end reads as a zero character, so Eat with a separator fails there without a check of
    // its own.
    char Peek() const { return End() ? '\0' : s[i]; }
    bool Eat(char c) {
        if (Peek() != c)
            return false;
        ++i;
        return true;
    }
    void Spaces() {
        while (!End() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
    }
    // minDigits..maxDigits decimal digits.
    std::optional<int> Number(int minDigits, int maxDigits) {
        // Digits beyond maxDigits stay in the text for the next step to refuse. On failure the
        // cursor has already moved, so callers give up rather than try another form from there.
        int v = 0, n = 0;
        while (n < maxDigits && !End() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n < minDigits)
            return std::nullopt;
        return v;
    }
    bool EatWordNoCase(std::string_view w) {
        // Only the text is folded, so w must be in upper case. The cursor moves only on a full
        // match, which lets the caller try AM and then PM from the same place.
        if (s.size() - i < w.size())
            return false;
        for (std::size_t k = 0; k < w.size(); ++k) {
            if (std::toupper(static_cast<unsigned char>(s[i + k])) != w[k])
                return false;
        }
        i += w.size();
        return true;
    }
};

// "h:mm[:ss] [AM|PM]" or "H:mm[:ss]".
bool ParseUsTime(Scanner& sc, DateTime& t) {
    auto h = sc.Number(1, 2);
    if (!h || !sc.Eat(':'))
        return false;
    auto m = sc.Number(2, 2);
    if (!m)
        return false;
    int s = 0;
    if (sc.Eat(':')) {
        auto sec = sc.Number(2, 2);
        if (!sec)
            return false;
        s = *sec;
    }
    sc.Spaces();
    int hour = *h;
    if (sc.EatWordNoCase("AM") || sc.EatWordNoCase("PM")) {
        // Both words have two letters, so the character two places back is the A or the P.
        bool pm = std::toupper(static_cast<unsigned char>(sc.s[sc.i - 2])) == 'P';
        if (hour < 1 || hour > 12)
            return false;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Minutes, seconds and a 24-hour clock's hour are not range-checked here; ParseUs does that
    // through IsValid.
    t.hour = hour;
    t.minute = *m;
    t.second = s;
    return true;
}

std::optional<DateTime> ParseUs(std::string_view text) {
    Scanner sc{text};
    sc.Spaces();
    auto mo = sc.Number(1, 2);
    if (!mo || !sc.Eat('/'))
        return std::nullopt;
    auto d = sc.Number(1, 2);
    if (!d || !sc.Eat('/'))
        return std::nullopt;
    auto y = sc.Number(4, 4);
    if (!y)
        return std::nullopt;
    DateTime t{*y, *mo, *d, 0, 0, 0};
    sc.Spaces();
    if (!sc.End() && !ParseUsTime(sc, t))
        return std::nullopt;
    sc.Spaces();
    if (!sc.End() || !DateTime::IsValid(t.year, t.month, t.day, t.hour, t.minute, t.second))
        return std::nullopt;
    return t;
}

DateTime LocalFromUnix(std::int64_t unixSeconds) {
    std::time_t tt = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // A leap second, 60, is brought down to 59, because IsValid refuses 60.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
}

std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner sc{text};
    sc.Spaces();
    auto y = sc.Number(4, 4);
    if (!y || !sc.Eat('-'))
        return std::nullopt;
    auto mo = sc.Number(2, 2);
    if (!mo || !sc.Eat('-'))
        return std::nullopt;
    auto d = sc.Number(2, 2);
    if (!d)
        return std::nullopt;
    DateTime t{*y, *mo, *d, 0, 0, 0};
    std::optional<int> zoneMinutes;
    // A zone is read only after a time, so a bare date followed by Z is refused as leftover text.
    if (sc.Eat('T') || sc.Eat(' ')) {
        auto h = sc.Number(2, 2);
        if (!h || !sc.Eat(':'))
            return std::nullopt;
        auto m = sc.Number(2, 2);
        if (!m)
            return std::nullopt;
        t.hour = *h;
        t.minute = *m;
        if (sc.Eat(':')) {
            auto s = sc.Number(2, 2);
            if (!s)
                return std::nullopt;
            t.second = *s;
            if (sc.Eat('.') || sc.Eat(',')) {
                // The fraction must have digits but its value is dropped; a tenth digit would be
                // left over and fail the parse.
                if (!sc.Number(1, 9))
                    return std::nullopt;
            }
        }
        if (sc.Eat('Z') || sc.Eat('z')) {
            zoneMinutes = 0;
        } else if (sc.Peek() == '+' || sc.Peek() == '-') {
            int sign = sc.Peek() == '-' ? -1 : 1;
            ++sc.i;
            auto zh = sc.Number(2, 2);
            if (!zh)
                return std::nullopt;
            // The colon is optional: +0200 and +02:00 mean the same.
            sc.Eat(':');
            auto zm = sc.Number(2, 2);
            if (!zm || *zh > 23 || *zm > 59)
                return std::nullopt;
            zoneMinutes = sign * (*zh * 60 + *zm);
        }
    }
    sc.Spaces();
    // This must come before the conversion below, since DaysFromCivil would quietly run February
    // 30 on into March.
    if (!sc.End() || !DateTime::IsValid(t.year, t.month, t.day, t.hour, t.minute, t.second))
        return std::nullopt;
    if (zoneMinutes) {
        // The offset is subtracted to reach UTC: 15:05 at +02:00 is 13:05 UTC.
        std::int64_t unix =
            (DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second) -
            std::int64_t{*zoneMinutes} * 60;
        return LocalFromUnix(unix);
    }
    return t;
}

}  // namespace

DateTime DateTime::Now() {
    if (NowOverride())
        return *NowOverride();
    return LocalFromUnix(static_cast<std::int64_t>(std::time(nullptr)));
}

void DateTime::SetNowForTesting(std::optional<DateTime> now) {
    NowOverride() = now;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month must be checked before it is used as an index into days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int inMonth = days[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= inMonth && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
           second < 60;
}

std::int64_t DateTime::TotalSeconds() const {
    return (DaysFromCivil(year, month, day) - MinDays) * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromTotalSeconds(std::int64_t seconds) {
    // Division truncates toward zero, so a negative count would give negative time fields; it
    // becomes MinValue instead.
    if (seconds < 0)
        return MinValue();
    DateTime t;
    CivilFromDays(seconds / 86400 + MinDays, t.year, t.month, t.day);
    std::int64_t rest = seconds % 86400;
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string DateTime::ToText() const {
    // Hours 0 and 12 are both written as 12, and only AM or PM tells them apart.
    int h12 = hour % 12 == 0 ? 12 : hour % 12;
    char buf[48];
    // The year is padded to four digits because ParseUs requires exactly four.
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", month, day, year, h12, minute, second,
                  hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // No text fits both forms: one needs a slash after one or two digits, the other a hyphen after
    // four.
    if (auto us = ParseUs(text))
        return us;
    return ParseIso(text);
}

}  // namespace Vellumink::Utils
