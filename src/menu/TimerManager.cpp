/*
 * Counts down to the next midnight from one clock reading plus the frame times added up since. The
 * clock is read only in Reset, which runs on waking, on resuming and once the count falls below
 * zero. Update rewrites the text only after more than a second of counted time.
 */
#include "src/menu/TimerManager.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Vellumink::Menu {

using Utils::DateTime;

std::string TimerManager::Format(long long seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TimerManager::Awake() {
    Reset();
}

void TimerManager::OnApplicationPause(bool paused) {
    if (!paused)
        Reset();
}

void TimerManager::Reset() {
    _setAt = DateTime::Now();
    _midnight = _setAt.Date().AddDays(1);
    _counted = 0;
    _countedAtUpdate = 0;
    Show((_midnight.TotalSeconds() - _setAt.TotalSeconds()));
}

void TimerManager::Show(long long seconds) {
    _shown = Format(seconds);
    if (timerText)
        timerText->text = _shown;
}

void TimerManager::Update() {
    _counted += Engine::Time::DeltaTime();
    // The countdown shows whole seconds: the next frame it needs is at the next one.
    Engine::RequestRedrawIn(std::max(0.0, 1.0 - (_counted - _countedAtUpdate)) + 0.001);
    if (_counted - _countedAtUpdate <= 1.0)
        return;
    _countedAtUpdate = _counted;
    long long left = (_midnight.TotalSeconds() - _setAt.TotalSeconds()) - static_cast<long long>(_counted);
    if (left >= 0) {
        Show(left);
        return;
    }
    // A rest of zero is still shown, so only a negative one gets here. Resetting first lets
    // handlers find the new countdown already running.
    Reset();
    onDayChange.Invoke();
}

}  // namespace Vellumink::Menu
