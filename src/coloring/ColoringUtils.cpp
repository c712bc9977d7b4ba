/*
 * Decides from the preference store whether a dialog is due and records that it was shown. The
 * coin dialog goes through plain calendar dates: the overloads without a date use today's local
 * date, and the stored text is written by FormatDate and read back by ParseDate.
 */
#include "src/coloring/ColoringUtils.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/storage/Preferences.h"

namespace Vellumink::Coloring {

namespace {
// Expects a real calendar date; ParseDate makes sure of that for stored text.
std::chrono::sys_days ToDays(const CivilDate& d) {
    return std::chrono::year_month_day{std::chrono::year{d.year},
                                       std::chrono::month{static_cast<unsigned>(d.month)},
                                       std::chrono::day{static_cast<unsigned>(d.day)}};
}
}  // namespace

bool ColoringUtils::ShouldShowLongtapFeatureDialog() {
    // Only a stored 1 counts as shown; a missing key reads as 0.
    return Engine::Preferences::Shared().GetInt(LongtapFeatureShownKey, 0) != 1;
}

void ColoringUtils::MarkAsShownLongtapFeatureDialog() {
    Engine::Preferences::Shared().SetInt(LongtapFeatureShownKey, 1);
}

bool ColoringUtils::ShouldShowGetCoinsDialog() {
    return ShouldShowGetCoinsDialog(Today());
}

bool ColoringUtils::ShouldShowGetCoinsDialog(const CivilDate& today) {
    auto& prefs = Engine::Preferences::Shared();
    if (!prefs.HasKey(GetCoinsForColoringKey))
        return true;
    auto stored = ParseDate(prefs.GetString(GetCoinsForColoringKey));
    if (!stored)
        return true;
    // A stored date later than today, as after the clock was set back, gives a negative number and
    // keeps the dialog hidden.
    return DaysBetween(*stored, today) > 0;
}

void ColoringUtils::MarkAsShownGetCoinsDialog() {
    MarkAsShownGetCoinsDialog(Today());
}

void ColoringUtils::MarkAsShownGetCoinsDialog(const CivilDate& today) {
    Engine::Preferences::Shared().SetString(GetCoinsForColoringKey, FormatDate(today));
}

std::string ColoringUtils::FormatDate(const CivilDate& d) {
    return fmt::format("{:04}-{:02}-{:02} 00:00:00", d.year, d.month, d.day);
}

std::optional<CivilDate> ColoringUtils::ParseDate(const std::string& text) {
    CivilDate d;
    int consumed = 0;
    // The count of consumed characters demands full padding: "2026-1-5" yields three numbers but
    // only 8 characters, so it is refused. Whatever follows the date is ignored.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &consumed) != 3 ||
        consumed != 10) {
        return std::nullopt;
    }
    std::chrono::year_month_day ymd{std::chrono::year{d.year},
                                    std::chrono::month{static_cast<unsigned>(d.month)},
                                    std::chrono::day{static_cast<unsigned>(d.day)}};
    // Refuses days that do not exist, such as 2026-02-30.
    if (!ymd.ok() || d.year < 1)
        return std::nullopt;
    return d;
}

long ColoringUtils::DaysBetween(const CivilDate& from, const CivilDate& to) {
    return static_cast<long>((ToDays(to) - ToDays(from)).count());
}

CivilDate ColoringUtils::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace Vellumink::Coloring
