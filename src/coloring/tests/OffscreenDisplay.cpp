/*
 * Opens a display without a window for a test and ties the UI drawing hook to its lifetime. The
 * caller holds both through one untyped pointer, so it needs no display header.
 */
#include "src/coloring/tests/OffscreenDisplay.h"

#include "engine/render/Display.h"
#include "engine/ui/DrawList2DPainter.h"

namespace Vellumink::Coloring::Test {

std::shared_ptr<void> OpenOffscreenDisplay(Engine::Application& app, int width, int height,
                                           std::string* error) {
    Engine::DeviceOptions o;
    o.width = width;
    o.height = height;
    o.surface = Engine::SurfaceKind::Offscreen;
    struct Holder {
        std::unique_ptr<Engine::Display> display;
        Engine::ListenerId uiDrawing = 0;
        // The hook goes before the display whose frames it draws into. If opening failed, this
        // still runs, with the id at 0.
        ~Holder() {
            Engine::RemoveUiDrawing(uiDrawing);
            display.reset();
        }
    };
    auto holder = std::make_shared<Holder>();
    holder->display = Engine::Display::Open(app, o, error);
    if (!holder->display)
        return nullptr;
    // As the app does: the UI canvases are drawn into the screen's list every frame.
    holder->uiDrawing = Engine::InstallUiDrawing();
    return holder;
}

}  // namespace Vellumink::Coloring::Test
