#pragma once
// CameraToggle: a development control of the coloring scene that switches the touch camera
// on and off; switching off also asks the camera for its finishing move.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vellumink::Common {

class CameraToggle : public Engine::Component {
public:
    Engine::Ref<Engine::Component> touchCamera;
    // The camera's finishing move (FinishColoring with no completion action); set in the scene.
    std::function<void()> finishColoring;
    bool state = true;

    // One press: flips the state.
    void Toggle();
};

}  // namespace Vellumink::Common
