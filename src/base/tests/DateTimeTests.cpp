/*
 * Checks parsing, writing and arithmetic of DateTime, and the date helpers built on it. Most cases
 * are plain values, but two tests change state shared by the process: one the TZ variable, the
 * other the override behind Now. Each puts its state back as its last step, so that later tests
 * see the real zone and clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "src/base/DateTime.h"
#include "src/base/DateTimeUtils.h"

using Vellumink::Utils::DateTime;
using Vellumink::Utils::DateTimeUtils;

TEST(DateTimeTest, AcceptedTexts) {
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    };
    // The refused rows cover impossible dates, an hour outside 1 to 12 beside AM or PM, a
    // two-digit year, dots as separators and trailing text.
    const Case cases[] = {
        {"12/24/2026 3:05:00 PM", DateTime{2026, 12, 24, 15, 5, 0}},
        {"12/24/2026 3:05 PM", DateTime{2026, 12, 24, 15, 5, 0}},
        {"1/2/2027 12:00:00 AM", DateTime{2027, 1, 2, 0, 0, 0}},
        {"1/2/2027 12:30:00 pm", DateTime{2027, 1, 2, 12, 30, 0}},
        {"12/24/2026", DateTime{2026, 12, 24, 0, 0, 0}},
        {"  12/24/2026 15:05  ", DateTime{2026, 12, 24, 15, 5, 0}},
        {"2026-12-24", DateTime{2026, 12, 24, 0, 0, 0}},
        {"2026-12-24T15:05:00", DateTime{2026, 12, 24, 15, 5, 0}},
        {"2026-12-24 15:05", DateTime{2026, 12, 24, 15, 5, 0}},
        {"2026-12-24T15:05:00.123", DateTime{2026, 12, 24, 15, 5, 0}},
        {"2/29/2028", DateTime{2028, 2, 29, 0, 0, 0}},
        {"2/29/2027", std::nullopt},
        {"13/1/2026", std::nullopt},
        {"12/24/2026 13:00 PM", std::nullopt},
        {"12/24/2026 0:00 AM", std::nullopt},
        {"12/24/26", std::nullopt},
        {"24.12.2026", std::nullopt},
        {"2026-12-24T25:00:00", std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
        {"12/24/2026 3:05:00 PM trailing", std::nullopt},
    };
    // The quoted text in the message tells which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::Parse(c.text), c.value) << '"' << c.text << '"';
}

TEST(DateTimeTest, ZonedTimesBecomeLocalTime) {
    const char* saved = std::getenv("TZ");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    std::string savedValue = saved ? saved : "";
    ::setenv("TZ", "UTC-2", 1);  // POSIX form: two hours east of UTC
    ::tzset();
    // 13:05 UTC is 15:05 on a clock two hours east.
    EXPECT_EQ(DateTime::Parse("2026-12-24T13:05:00Z"), (DateTime{2026, 12, 24, 15, 5, 0}));
    // 23:30 at one hour west is 00:30 UTC on the 25th, which is 02:30 local, so the date changes
    // too.
    EXPECT_EQ(DateTime::Parse("2026-12-24T23:30:00-01:00"), (DateTime{2026, 12, 25, 2, 30, 0}));
    // The text's zone equals the local one, so the clock reading stays the same.
    EXPECT_EQ(DateTime::Parse("2026-12-24T15:05:00+0200"), (DateTime{2026, 12, 24, 15, 5, 0}));
    // An unset TZ is not the same as an empty one, so the two cases are restored differently.
    if (saved) {
        ::setenv("TZ", savedValue.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST(DateTimeTest, WrittenInTheGeneralFormAndReadBack) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {{2026, 12, 24, 15, 5, 0}, "12/24/2026 3:05:00 PM"},
        {{2027, 1, 2, 0, 0, 9}, "1/2/2027 12:00:09 AM"},
        {{2027, 1, 2, 12, 0, 0}, "1/2/2027 12:00:00 PM"},
        {DateTime::MinValue(), "1/1/0001 12:00:00 AM"},
    };
    // Each row is checked both ways, so writing and reading cannot drift apart.
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToText(), c.text);
        EXPECT_EQ(DateTime::Parse(c.text), c.value);
    }
}

TEST(DateTimeTest, ArithmeticOnTheLocalClock) {
    DateTime t{2026, 12, 31, 23, 59, 0};
    // One minute carries through hour, day, month and year.
    EXPECT_EQ(t.AddSeconds(60), (DateTime{2027, 1, 1, 0, 0, 0}));
    // 2028 is a leap year, so February 28 is followed by the 29th.
    EXPECT_EQ((DateTime{2028, 2, 28}.AddDays(1)), (DateTime{2028, 2, 29}));
    EXPECT_EQ(DateTime::FromTotalSeconds(t.TotalSeconds()), t);
    EXPECT_EQ(DateTime::MinValue().TotalSeconds(), 0);
    EXPECT_LT(DateTime::MinValue(), t);
    EXPECT_EQ(t.Date(), (DateTime{2026, 12, 31}));
    EXPECT_EQ(DateTime::ParseOrMin("garbage"), DateTime::MinValue());
}

TEST(DateTimeTest, CurrentTimeWithAnotherDate) {
    DateTime::SetNowForTesting(DateTime{2026, 12, 24, 15, 5, 9});
    // The given 8:00 is dropped and the fixed clock's 15:05:09 takes its place.
    EXPECT_EQ(DateTimeUtils::GetCurrentDateTimeWithDate(DateTime{2027, 3, 1, 8, 0, 0}),
              (DateTime{2027, 3, 1, 15, 5, 9}));
    EXPECT_EQ(DateTimeUtils::GetCurrentDateTimeWithDate("3/1/2027 8:00 AM"),
              (DateTime{2027, 3, 1, 15, 5, 9}));
    DateTime out;
    EXPECT_TRUE(DateTimeUtils::TryParseAsUS("3/1/2027", out));
    EXPECT_EQ(out, (DateTime{2027, 3, 1}));
    EXPECT_FALSE(DateTimeUtils::TryParseAsUS("1.3.2027", out));
    // Without this, later tests in the same process would still read the fixed time.
    DateTime::SetNowForTesting(std::nullopt);
}
