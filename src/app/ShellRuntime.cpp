#include "src/app/ShellRuntime.h"

#include <cstdio>

#include "core/ContentServerConfig.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/net/Net.h"
#include "engine/render/Screen.h"
#include "src/app/DisplayGlue.h"
#include "src/app/DrawListPainter.h"
#include "src/app/InputBridgeSdl2.h"
#include "src/app/ShellScenes.h"
#include "utils/DeviceUtils.h"

namespace Vellumink::App {

using namespace Engine;

struct ShellRuntime::Impl {
    Impl(Application& a, Display& d, const AppOptions& options)
        : app(a),
          display(d),
          input(a, {static_cast<float>(options.width), static_cast<float>(options.height)}),
          web(a) {}

    Application& app;
    Display& display;
    InputSystem input;
    WebClient web;
    std::unique_ptr<InputBridge> bridge;
    DrawListPainter painter;
    std::unique_ptr<ContentStore> store;
    std::unique_ptr<ScriptPlayer> player;
    std::string pendingScreenshot;
    std::uint64_t presentListener = 0;
    int screenshotFailures = 0;
    std::string error;
};

ShellRuntime::ShellRuntime(Application& app, Display& display, const AppOptions& options)
    : _impl(std::make_unique<Impl>(app, display, options)) {
    Impl& s = *_impl;
    if (options.safeTop > 0 || options.safeBottom > 0)
        s.input.SetSimulatedSafeArea(options.safeTop, options.safeBottom);
    s.bridge = ForwardPlatformInput(s.input);
    Utils::DeviceUtils::SetScreenSizeSource([] {
        return Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    });

    Core::ContentServerConfig::SetServerOverride(options.contentServer);
    auto server = Core::ContentServerConfig::Load();
    s.store = std::make_unique<ContentStore>(ContentStoreSettings::Default(server.ContentUrl()));
    RegisterShellScenes(app.GetWorld(), server);

    // Screenshots are read just before the frame is shown, so they hold the whole frame.
    Impl* impl = _impl.get();
    s.presentListener = AddBeforePresent(display, [impl] {
        if (!impl->pendingScreenshot.empty()) {
            std::string error;
            if (!WriteScreenPng(impl->pendingScreenshot, error)) {
                std::fprintf(stderr, "vellumink: %s\n", error.c_str());
                ++impl->screenshotFailures;
            }
            impl->pendingScreenshot.clear();
        }
        // A script that has played out ends the run.
        if (impl->player && impl->player->Finished())
            impl->app.Quit();
    });

    if (!options.script.empty()) {
        auto script = LoadInputScript(options.script);
        if (!script.ok) {
            s.error = script.error;
            return;
        }
        ScriptPlayer::Hooks hooks;
        hooks.screenshot = [impl](const std::string& path) {
            impl->pendingScreenshot = path;
            return true;
        };
        hooks.quit = [impl] { impl->app.Quit(); };
        s.player = std::make_unique<ScriptPlayer>(s.input, std::move(script.commands), std::move(hooks));
    }
}

ShellRuntime::~ShellRuntime() {
    RemoveBeforePresent(_impl->display, _impl->presentListener);
    Utils::DeviceUtils::SetScreenSizeSource(nullptr);
    Core::ContentServerConfig::SetServerOverride({});
}

bool ShellRuntime::Ok() const {
    return _impl->error.empty();
}

const std::string& ShellRuntime::Error() const {
    return _impl->error;
}

bool ShellRuntime::HasScript() const {
    return _impl->player != nullptr;
}

int ShellRuntime::ScreenshotFailures() const {
    return _impl->screenshotFailures + (_impl->player ? _impl->player->ScreenshotFailures() : 0);
}

}  // namespace Vellumink::App
