#pragma once
// The SDL2 side of input: turns one SDL event into queued input events. The platform layer
// (the window's event pump) calls it for every event it polls.

union SDL_Event;

namespace Engine {

class InputSystem;

// Returns true when the event was input (pointer, key, text, window size or focus).
bool QueueSdl2Event(InputSystem& input, const SDL_Event& event);

}  // namespace Engine
