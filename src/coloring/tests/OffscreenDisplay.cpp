#include "src/coloring/tests/OffscreenDisplay.h"

#include "engine/render/Display.h"

namespace Vellumink::Coloring::Test {

std::shared_ptr<void> OpenOffscreenDisplay(Engine::Application& app, int width, int height,
                                           std::string* error) {
    Engine::DeviceOptions o;
    o.width = width;
    o.height = height;
    o.surface = Engine::SurfaceKind::Offscreen;
    auto display = Engine::Display::Open(app, o, error);
    return std::shared_ptr<Engine::Display>(std::move(display));
}

}  // namespace Vellumink::Coloring::Test
