#pragma once
// AppSession: one run of the app without its frame loop — the display (a window, or
// offscreen with --headless), input and --script, the shell's content side, every scene, and
// the device settings the data controller asks for applied to the display and the loop. The
// first scene is loaded when it opens. RunApp drives it on a clock; tests step it.

#include <memory>

#include "engine/core/Application.h"
#include "engine/render/Display.h"
#include "src/app/AppInput.h"
#include "src/app/AppOptions.h"
#include "src/app/ShellRuntime.h"

namespace Vellumink::App {

class AppSession {
public:
    // Null, after printing why, when the display cannot open or a flag is unusable;
    // `exitCode` then holds the program's exit code.
    static std::unique_ptr<AppSession> Open(const AppOptions& options, int& exitCode);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    Engine::Application& App() { return _app; }
    Engine::Display& Screen() { return *_display; }
    AppInput& Input() { return *_input; }

private:
    AppSession() = default;

    Engine::Application _app;
    std::unique_ptr<Engine::Display> _display;
    std::unique_ptr<AppInput> _input;
    std::unique_ptr<ShellRuntime> _shell;
};

}  // namespace Vellumink::App
