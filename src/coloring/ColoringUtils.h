#pragma once
// Two dialog rules kept in the preference store: the long-tap feature dialog shows once
// ever, the coin reward dialog at most once a calendar day.

#include <optional>
#include <string>

namespace Vellumink::Coloring {

// A calendar date (the time of day is always zero).
struct CivilDate {
    int year = 1970, month = 1, day = 1;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

class ColoringUtils {
public:
    static constexpr const char* LongtapFeatureShownKey = "LongtapFeatureShown";
    static constexpr const char* GetCoinsForColoringKey = "GetCoinsForColoringKey";

    static bool ShouldShowLongtapFeatureDialog();
    static void MarkAsShownLongtapFeatureDialog();

    // True when the date was never stored, or stored on an earlier day than today; a stored
    // text that does not parse counts as never stored.
    static bool ShouldShowGetCoinsDialog();
    static bool ShouldShowGetCoinsDialog(const CivilDate& today);
    static void MarkAsShownGetCoinsDialog();
    static void MarkAsShownGetCoinsDialog(const CivilDate& today);

    // "2026-12-23 00:00:00" and back.
    static std::string FormatDate(const CivilDate& date);
    static std::optional<CivilDate> ParseDate(const std::string& text);
    // Whole days from `from` to `to` (negative when `to` is earlier).
    static long DaysBetween(const CivilDate& from, const CivilDate& to);
    static CivilDate Today();

    // The long-tap statistic is sent at most once per run of the app.
    static inline bool longTapLoggedToday = false;
};

}  // namespace Vellumink::Coloring
