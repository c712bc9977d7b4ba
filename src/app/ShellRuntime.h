#pragma once
// ShellRuntime: what the app shell needs around the frame loop of a real run — the web
// client, the content store on the content server, the screen size for the device form, and
// the shell's scenes. Input, --script and UI drawing are AppInput's.

#include <memory>

#include "src/app/AppOptions.h"

namespace Engine {
class Application;
}  // namespace Engine

namespace Vellumink::App {

class ShellRuntime {
public:
    ShellRuntime(Engine::Application& app, const AppOptions& options);
    ~ShellRuntime();
    ShellRuntime(const ShellRuntime&) = delete;
    ShellRuntime& operator=(const ShellRuntime&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Vellumink::App
