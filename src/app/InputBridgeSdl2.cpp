/*
 * Registers an SDL event watch for the bridge's lifetime and queues each event it sees into the
 * input system, which must outlive the bridge.
 */
#include "src/app/InputBridgeSdl2.h"

#include <SDL.h>

#include "engine/input/InputSdl2.h"
#include "engine/input/InputSystem.h"

namespace Vellumink::App {

namespace {

class Sdl2InputBridge : public InputBridge {
public:
    explicit Sdl2InputBridge(Engine::InputSystem& input) : _input(input) { SDL_AddEventWatch(&Watch, this); }
    // Needs the same function and pointer as the registration, or SDL finds no watch to remove.
    ~Sdl2InputBridge() override { SDL_DelEventWatch(&Watch, this); }

private:
    static int Watch(void* self, SDL_Event* event) {
        Engine::QueueSdl2Event(static_cast<Sdl2InputBridge*>(self)->_input, *event);
        // SDL ignores an event watch's return value.
        return 0;
    }
    Engine::InputSystem& _input;
};

}  // namespace

std::unique_ptr<InputBridge> ForwardPlatformInput(Engine::InputSystem& input) {
    return std::make_unique<Sdl2InputBridge>(input);
}

}  // namespace Vellumink::App
