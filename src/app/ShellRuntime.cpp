/*
 * Connects a run's options to the parts that need them: the server override goes in first, the
 * server configuration is loaded next, and its addresses then feed both the content store and the
 * start scene.
 */
#include "src/app/ShellRuntime.h"

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/net/Net.h"
#include "engine/render/Screen.h"
#include "src/app/ShellScenes.h"
#include "src/core/ContentServerConfig.h"
#include "src/base/DeviceUtils.h"

namespace Vellumink::App {

using namespace Engine;

struct ShellRuntime::Impl {
    explicit Impl(Application& a) : web(a) {}
    WebClient web;
    std::unique_ptr<ContentStore> store;
};

ShellRuntime::ShellRuntime(Application& app, const AppOptions& options) : _impl(std::make_unique<Impl>(app)) {
    Utils::DeviceUtils::SetScreenSizeSource([] {
        return Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    });
    Core::ContentServerConfig::SetServerOverride(options.contentServer);
    auto server = Core::ContentServerConfig::Load();
    _impl->store = std::make_unique<ContentStore>(ContentStoreSettings::Default(server.ContentUrl()));
    RegisterShellScenes(app.GetWorld(), server);
}

// Both settings were made through static calls and would outlive this object, so they are cleared
// here for whatever runs next in the process.
ShellRuntime::~ShellRuntime() {
    Utils::DeviceUtils::SetScreenSizeSource(nullptr);
    Core::ContentServerConfig::SetServerOverride({});
}

}  // namespace Vellumink::App
