/*
 * Flips the flag, applies it to the touch camera, and runs the finishing move on switching off.
 */
#include "src/common/CameraToggle.h"

namespace Vellumink::Common {

void CameraToggle::Toggle() {
    state = !state;
    if (touchCamera)
        touchCamera->SetEnabled(state);
    if (!state && finishColoring)
        finishColoring();
}

}  // namespace Vellumink::Common
