/*
 * Times the span between the long-tap manager's started and finished events and passes on a
 * formatted report if it was long enough. Subscriptions are made with this object as owner, which
 * lets OnDestroy remove them before the captured pointer goes stale.
 */
#include "src/coloring/LongtapStopwatch.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Time.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/LongTapManager.h"

namespace Vellumink::Coloring {

void LongtapStopwatch::Awake() {
    if (auto* m = longTapManager.Get()) {
        m->onLongTapStarted.Add([this] { StartTimer(); }, this);
        m->onLongTapFinished.Add([this] { StopTimer(); }, this);
    }
}

void LongtapStopwatch::OnDestroy() {
    if (auto* m = longTapManager.Get()) {
        m->onLongTapStarted.RemoveOwner(this);
        m->onLongTapFinished.RemoveOwner(this);
    }
}

void LongtapStopwatch::StartTimer() {
    // A second start during a run keeps the first start time.
    if (_running)
        return;
    _running = true;
    _startedAt = Engine::Time::TimeSinceStart();
}

void LongtapStopwatch::StopTimer() {
    // A finish without a start gives 0 seconds, which yields no text and so no report.
    double elapsed = _accumulated + (_running ? Engine::Time::TimeSinceStart() - _startedAt : 0.0);
    _running = false;
    _accumulated = 0;
    auto text = ReportText(elapsed);
    if (!text || ColoringUtils::longTapLoggedToday)
        return;
    // Set only once a text exists, so short taps do not use up the single report.
    ColoringUtils::longTapLoggedToday = true;
    if (reportLongTap)
        reportLongTap(*text, elapsed);
}

std::optional<std::string> LongtapStopwatch::ReportText(double elapsedSeconds) {
    // The small addition keeps a product just under a whole millisecond from being floored to the
    // one below. 62.005 s becomes 62005 ms, which splits into 1 min, 2 s and 5 ms.
    auto totalMs = static_cast<long long>(std::floor(elapsedSeconds * 1000.0 + 1e-6));
    long long minutes = totalMs / 60000;
    long long seconds = (totalMs / 1000) % 60;
    long long millis = totalMs % 1000;
    // The whole elapsed time counts: a tap of 1 min 2 s is long, whatever its seconds part.
    if (totalMs < 3000)
        return std::nullopt;
    return fmt::format("min: {:02}: sec: {:02}: msec: {:02}", minutes, seconds, millis);
}

}  // namespace Vellumink::Coloring
