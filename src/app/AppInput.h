#pragma once
// The app's input and UI plumbing: the input system fed by the display, the UI drawn into
// the display's 2-D list, the simulated safe area, and the script player of --script.

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "src/app/AppOptions.h"

namespace Vellumink::App {

class AppInput {
public:
    // Made after the display opened, so its events reach the input system in the same
    // frame. Null, with the reason in `error`, when the script cannot be read.
    static std::unique_ptr<AppInput> Create(Engine::Application& app, Engine::Display& display,
                                            const AppOptions& options, std::string& error);
    ~AppInput();
    AppInput(const AppInput&) = delete;
    AppInput& operator=(const AppInput&) = delete;

    Engine::InputSystem& Input() { return _input; }
    bool HasScript() const { return _player != nullptr; }
    // A screenshot the script asked for could not be written.
    bool Failed() const { return _failed; }

private:
    AppInput(Engine::Application& app, Engine::Display& display);

    Engine::Display& _display;
    Engine::InputSystem _input;
    Engine::InputPlatformListener _listener{_input};
    std::unique_ptr<Engine::ScriptPlayer> _player;
    Engine::ListenerId _uiDrawing = 0, _resized = 0, _present = 0;
    std::string _pendingShot;
    bool _failed = false;
};

}  // namespace Vellumink::App
