#include "src/app/AppRunner.h"

#include <cstdio>
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Display.h"
#include "engine/render/Readback.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/WidgetGallery.h"
#include "src/app/AppInput.h"
#include "src/app/DevelopmentScenes.h"
#include "src/coloring/ColoringScene.h"

namespace Vellumink::App {

using namespace Engine;

int RunApp(const AppOptions& options) {
    if (!options.dataDir.empty())
        DataFolder::Set(options.dataDir);
    Application app;
    DeviceOptions device;
    device.width = options.width;
    device.height = options.height;
    device.surface = options.headless ? SurfaceKind::Offscreen : SurfaceKind::Window;
    std::string error;
    auto display = Display::Open(app, device, &error);
    if (!display) {
        std::fprintf(stderr, "vellumink: cannot open the display: %s\n", error.c_str());
        return 1;
    }
    // Until a scene handles the back key, Escape closes the window.
    display->SetQuitOnEscape(!options.headless);

    std::string scriptError;
    auto input = AppInput::Create(app, *display, options, scriptError);
    if (!input) {
        std::fprintf(stderr, "vellumink: %s\n", scriptError.c_str());
        return 2;
    }

    World& world = app.GetWorld();
    RegisterDevelopmentScenes(world, options.picture);
    RegisterWidgetGallery(world);
    Coloring::RegisterColoringScene(world);
    if (options.scene == Coloring::ColoringSceneName && !options.picture.empty() &&
        !Coloring::SelectPicture(options.picture)) {
        std::fprintf(stderr, "vellumink: --picture wants ID/NAME, not '%s'\n", options.picture.c_str());
        return 2;
    }
    std::string first = options.scene.empty() ? PictureSceneName : options.scene;
    if (!world.HasScene(first)) {
        std::fprintf(stderr, "vellumink: unknown scene '%s' (known: %s, %s, %s)\n", first.c_str(),
                     PictureSceneName, WidgetGallerySceneName, Coloring::ColoringSceneName);
        return 2;
    }
    world.LoadSceneNow(first);

    // Both outlive the frame loop that the screenshot listener runs in.
    int exitCode = 0;
    int frames = 0;
    if (!options.screenshot.empty()) {
        display->onBeforePresent.Add([&] {
            if (++frames != ScreenshotFrame)
                return;
            std::string writeError;
            if (!WritePng(options.screenshot, ReadScreenPixels(PixelFormat::RGB), &writeError)) {
                std::fprintf(stderr, "vellumink: %s\n", writeError.c_str());
                exitCode = 1;
            }
            app.Quit();
        });
    } else if (options.headless && !input->HasScript()) {
        app.Step(1.0 / 60.0);
        return 0;
    }
    app.Run(options.fixedDt || options.headless ? Application::Clock::Fixed : Application::Clock::Real);
    if (input->Failed())
        exitCode = 1;
    return exitCode;
}

}  // namespace Vellumink::App
