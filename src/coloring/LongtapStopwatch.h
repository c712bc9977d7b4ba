#pragma once
// LongtapStopwatch: measures how long a long tap lasts, for a statistic sent at most once
// per run of the app (for taps of at least 3 s in all, minutes included). It runs on the
// frame clock, which is monotonic (and virtual under tests).

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace Vellumink::Coloring {

class LongTapManager;

class LongtapStopwatch : public Engine::Component {
public:
    Engine::Ref<LongTapManager> longTapManager;
    // Where the statistic goes (the analytics manager's long-tap event): the text and the
    // elapsed seconds. Skipped when empty.
    std::function<void(const std::string&, double)> reportLongTap;

    void Awake() override;
    void OnDestroy() override;
    void StartTimer();
    void StopTimer();

    // "min: 01: sec: 04: msec: 250" for 64.25 s; none below 3 s.
    static std::optional<std::string> ReportText(double elapsedSeconds);

private:
    bool _running = false;
    double _startedAt = 0;
    double _accumulated = 0;
};

}  // namespace Vellumink::Coloring
