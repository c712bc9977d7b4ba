#pragma once
// HorizontalScrollSnapPalette: the page-snapping scroller that can also turn its pages on
// its own, every timeBetweenPagesSwiping seconds while nobody holds it; with the wrap of
// NextScreen the pages cycle.

#include "engine/core/Coroutine.h"
#include "src/ui/ScrollSnapBase.h"

namespace Vellumink::Common {

class HorizontalScrollSnapPalette : public ScrollSnapBase {
public:
    float timeBetweenPagesSwiping = 1.0f;

    // Starts the automatic paging (again, when it already runs).
    void StartAutoScrollingPages();
    void StopAutoScrollingPages();
    bool IsAutoScrolling() const { return _autoScroll != 0 && IsCoroutineRunning(_autoScroll); }
    void SetTimeBetweenPagesSwiping(float time) { timeBetweenPagesSwiping = time; }

private:
    Engine::Task<> AutoScrollPages();
    Engine::CoroutineId _autoScroll = 0;
};

}  // namespace Vellumink::Common
