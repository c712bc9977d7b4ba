/*
 * Opens a render device and hooks it into the application's input, render and present phases and
 * its idle wait. The hooks capture the display, so the destructor removes them before the device
 * goes.
 */
#include "engine/render/Display.h"

#include "engine/render/RenderPipeline.h"

namespace Engine {

namespace {
Display* gDisplay = nullptr;
}

std::unique_ptr<Display> Display::Open(Application& app, const DeviceOptions& options, std::string* error) {
    // The device comes first, so a failure leaves the application untouched.
    auto device = RenderDevice::Create(options, error);
    if (!device)
        return nullptr;
    return std::unique_ptr<Display>(new Display(app, std::move(device)));
}

Display::Display(Application& app, std::unique_ptr<RenderDevice> device)
    : _app(app), _device(std::move(device)), _previous(gDisplay) {
    // The member initialiser has already saved the earlier display in _previous, which the
    // destructor puts back.
    gDisplay = this;
    _input = _app.AddSystem(FramePhase::Input, [this] { PollEvents(); });
    _render = _app.AddSystem(FramePhase::Render, [this] { RenderPipeline::RenderFrame(_app.GetWorld()); });
    _present = _app.AddSystem(FramePhase::Present, [this] {
        onBeforePresent.Invoke();
        _device->Present();
    });
    _app.SetIdleWait([this](double seconds) { return WaitForEvents(seconds); });
}

Display::~Display() {
    _app.RemoveSystem(_input);
    _app.RemoveSystem(_render);
    _app.RemoveSystem(_present);
    _app.SetIdleWait(nullptr);
    gDisplay = _previous;
}

Display* Display::Current() {
    return gDisplay;
}

}  // namespace Engine
