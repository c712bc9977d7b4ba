#pragma once
// ShellRuntime: what the app shell needs around the frame loop of a real run — the input
// system fed by the window (and by --script), the UI drawn into the renderer's draw list,
// the content store on the content server, a simulated cut-out, and the shell's scenes.
// (The input and render headers cannot meet in one file, so this header names neither.)

#include <memory>
#include <string>

#include "src/app/AppOptions.h"

namespace Engine {
class Application;
class Display;
}  // namespace Engine

namespace Vellumink::App {

class ShellRuntime {
public:
    ShellRuntime(Engine::Application& app, Engine::Display& display, const AppOptions& options);
    ~ShellRuntime();
    ShellRuntime(const ShellRuntime&) = delete;
    ShellRuntime& operator=(const ShellRuntime&) = delete;

    // False (with the reason) when --script could not be read.
    bool Ok() const;
    const std::string& Error() const;
    bool HasScript() const;
    int ScreenshotFailures() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Vellumink::App
