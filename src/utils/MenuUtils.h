#pragma once
// MenuUtils: the menu's once-a-day get-coins dialog and the seasonal event dialogs.

#include <cstdint>
#include <string>

namespace Vellumink::Utils {

enum class EventDialogType : std::int32_t { None = 0, christmas = 1, valentine = 2, patrick = 3, easter = 4 };

std::string EventDialogTypeName(EventDialogType type);

class MenuUtils {
public:
    static constexpr const char* EventDialogShownKeyPrefix = "EventDialogShownKey_";
    static constexpr const char* GetCoinsForLaunchAppKey = "GetCoinsForLaunchAppKey";

    // Inside the event's window (strictly after the start, strictly before the end): true
    // unless marked. Outside: false, and a mark is removed.
    static bool ShouldShowEventDialog(EventDialogType type);
    static void MarkAsShownEventDialog(EventDialogType type);
    static void RemoveMarkWasShowedEventDialog(EventDialogType type);
    // True when never shown, or when today's midnight is at least one day after the stored one.
    static bool ShouldShowGetCoinsDialog();
    // The same once-a-calendar-day rule for the date stored under any key (the coin dialogs of
    // the menu and of the coloring scene); a text that does not parse is the earliest date.
    static bool ShouldShowGetCoinsDialog(const std::string& key);
    static void MarkAsShownGetCoinsDialog();
};

}  // namespace Vellumink::Utils
