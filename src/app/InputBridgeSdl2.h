#pragma once
// Hands the window's pointer, key, text and resize events to the input system: an SDL event
// watch sees every event as the display polls it, so the display's own handling stays as it
// is. Forwarding stops when the returned handle is destroyed.

#include <memory>

namespace Engine {
class InputSystem;
}

namespace Vellumink::App {

class InputBridge {
public:
    virtual ~InputBridge() = default;
};

std::unique_ptr<InputBridge> ForwardPlatformInput(Engine::InputSystem& input);

}  // namespace Vellumink::App
