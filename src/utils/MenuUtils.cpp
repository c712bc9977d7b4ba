/*
 * Decides whether the menu's dialogs are due, with the record of what was shown kept in the shared
 * Preferences. An event type's name serves twice: it finds the window in the active configuration
 * and completes the key of the mark. The checks never set a mark themselves, so a caller must do
 * that once a dialog has been shown.
 */
#include "src/utils/MenuUtils.h"

#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/base/DateTime.h"

namespace Vellumink::Utils {

namespace {
Engine::Preferences& Prefs() {
    return Engine::Preferences::Shared();
}
std::string MarkKey(EventDialogType type) {
    return MenuUtils::EventDialogShownKeyPrefix + EventDialogTypeName(type);
}
}  // namespace

std::string EventDialogTypeName(EventDialogType type) {
    switch (type) {
        case EventDialogType::None:
            return "None";
        case EventDialogType::christmas:
            return "christmas";
        case EventDialogType::valentine:
            return "valentine";
        case EventDialogType::patrick:
            return "patrick";
        case EventDialogType::easter:
            return "easter";
    }
    // A value outside the enum gives its number, so 9 becomes "9" and its key stays apart from the
    // named ones.
    return std::to_string(static_cast<std::int32_t>(type));
}

bool MenuUtils::ShouldShowEventDialog(EventDialogType type) {
    // Without an active configuration both ends stay equal, and no time lies strictly between
    // them, so nothing is shown.
    std::pair<DateTime, DateTime> window{DateTime::MinValue(), DateTime::MinValue()};
    if (const Configs::GameConfig* config = Configs::GameConfig::Active()) {
        window = config->GetEventDateTime(EventDialogTypeName(type));
    }
    DateTime now = DateTime::Now();
    bool inside = now > window.first && now < window.second;
    bool marked = Prefs().HasKey(MarkKey(type));
    if (inside)
        return !marked;
    // Dropping the old mark here is what lets the dialog show again next season.
    if (marked)
        RemoveMarkWasShowedEventDialog(type);
    return false;
}

void MenuUtils::MarkAsShownEventDialog(EventDialogType type) {
    Prefs().SetString(MarkKey(type), DateTime::Now().ToText());
}

void MenuUtils::RemoveMarkWasShowedEventDialog(EventDialogType type) {
    Prefs().DeleteKey(MarkKey(type));
}

bool MenuUtils::ShouldShowGetCoinsDialog() {
    return ShouldShowGetCoinsDialog(GetCoinsForLaunchAppKey);
}

bool MenuUtils::ShouldShowGetCoinsDialog(const std::string& key) {
    if (!Prefs().HasKey(key))
        return true;
    DateTime stored = DateTime::ParseOrMin(Prefs().GetString(key)).Date();
    // Both sides are midnights: stored 12/24 against today 12/25 gives exactly 86400, even if only
    // a minute has passed.
    return DateTime::Today().TotalSeconds() - stored.TotalSeconds() >= 86400;
}

void MenuUtils::MarkAsShownGetCoinsDialog() {
    Prefs().SetString(GetCoinsForLaunchAppKey, DateTime::Today().ToText());
}

}  // namespace Vellumink::Utils
