#include "src/app/AppRunner.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Core.h"
#include "engine/render/Readback.h"
#include "src/app/AppSession.h"
#include "src/common/SceneNames.h"
#include "src/common/SplashScreenManager.h"
#include "src/menu/MenuScene.h"
#include "src/userpictures/PictureImporter.h"

namespace Vellumink::App {

using namespace Engine;

int RunApp(const AppOptions& options) {
    int exitCode = 0;
    auto session = AppSession::Open(options, exitCode);
    if (!session)
        return exitCode;
    Application& app = session->App();
    // A user's picture to import: from the flag, or dropped on the window; the menu takes it.
    if (!options.importFile.empty())
        UserPictures::PictureImporter::Request(options.importFile);
    session->Screen().onFileDropped.Add(
        [](const std::string& path) { UserPictures::PictureImporter::Request(path); });
    World& world = app.GetWorld();
    // When the menu first shows, on both clocks: how long a start took, whatever the network did.
    const auto started = std::chrono::steady_clock::now();
    bool menuShown = false;
    app.AddSystem(FramePhase::Present, [&] {
        if (menuShown || !Common::IsSceneLoaded(Menu::MenuSceneName))
            return;
        // The menu loads under the splash; it shows when the splash starts to leave.
        auto* splash = world.FindObjectOfType<Common::SplashScreenManager>(true);
        if (splash && !splash->isHidden)
            return;
        menuShown = true;
        std::chrono::duration<double> real = std::chrono::steady_clock::now() - started;
        Log::Info("The menu shows {:.2f} s after the start ({:.2f} s on the app's clock)", real.count(),
                  Time::TimeSinceStart());
        if (options.quitAtMenu)
            app.Quit();
    });

    int frames = 0;  // outlives the frame loop that reads it
    if (!options.screenshot.empty()) {
        session->Screen().onBeforePresent.Add([&] {
            if (++frames != ScreenshotFrame)
                return;
            std::string writeError;
            if (!WritePng(options.screenshot, ReadScreenPixels(PixelFormat::RGB), &writeError)) {
                std::fprintf(stderr, "vellumink: %s\n", writeError.c_str());
                exitCode = 1;
            }
            app.Quit();
        });
    } else if (options.headless && !session->Input().HasScript() && !options.quitAtMenu) {
        app.Step(1.0 / 60.0);
        return 0;
    }
    app.Run(options.fixedDt || options.headless ? Application::Clock::Fixed : Application::Clock::Real);
    return session->Input().Failed() ? 1 : exitCode;
}

}  // namespace Vellumink::App
