/*
 * Runs a coroutine loop that turns one page after each wait; a start stops the loop in progress
 * first, so two never turn pages together.
 */
#include "src/ui/HorizontalScrollSnapPalette.h"

namespace Vellumink::Common {

using namespace Engine;

void HorizontalScrollSnapPalette::StartAutoScrollingPages() {
    StopAutoScrollingPages();
    _autoScroll = StartCoroutine(AutoScrollPages());
}

void HorizontalScrollSnapPalette::StopAutoScrollingPages() {
    if (_autoScroll != 0)
        StopCoroutine(_autoScroll);
    _autoScroll = 0;
}

Task<> HorizontalScrollSnapPalette::AutoScrollPages() {
    for (;;) {
        co_await WaitForSeconds{timeBetweenPagesSwiping};
        // A turn that falls due during a hold is dropped.
        if (!IsPointerDown())
            NextScreen();
    }
}

}  // namespace Vellumink::Common
