#include "src/app/AppRunner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Display.h"
#include "engine/render/Readback.h"
#include "engine/services/Browser.h"
#include "engine/services/Localization.h"
#include "engine/services/ServicesFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/WidgetGallery.h"
#include "src/app/AppInput.h"
#include "src/app/DevelopmentScenes.h"
#include "src/app/ShellRuntime.h"
#include "src/app/ShellScenes.h"
#include "src/coloring/ColoringScene.h"
#include "src/common/SceneNames.h"
#include "src/common/SplashScreenManager.h"
#include "src/dialogs/DialogGallery.h"
#include "src/menu/MenuScene.h"
#include "src/tutorial/TutorialScene.h"
#include "src/userpictures/PictureImporter.h"

namespace Vellumink::App {

using namespace Engine;

int RunApp(const AppOptions& options) {
    if (!options.dataDir.empty())
        DataFolder::Set(options.dataDir);
    // Writes killed midway leave their temporary files; clear those of dead writers first.
    Files::RemoveStaleTemporaries(DataFolder::Root());
    Application app;
    SetServicesFolder(DataFolder::Root());
    if (!options.language.empty())
        Localization::Current().SetLanguage(options.language);
    DeviceOptions device;
    device.width = options.width;
    device.height = options.height;
    device.surface = options.headless ? SurfaceKind::Offscreen : SurfaceKind::Window;
    // An offscreen run has no one listening; a machine without a sound card would otherwise
    // fill the log with the sound library's complaints. An explicit driver still wins.
    if (options.headless)
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Nobody watches an offscreen run either: links it opens are logged, not launched.
    if (options.headless)
        Browser::Current().SetLaunchEnabled(false);
    std::string error;
    auto display = Display::Open(app, device, &error);
    if (!display) {
        std::fprintf(stderr, "vellumink: cannot open the display: %s\n", error.c_str());
        return 1;
    }
    // The shell's back-key handler owns Escape; development scenes still close on it.
    display->SetQuitOnEscape(!options.headless && !options.scene.empty());

    std::string scriptError;
    auto input = AppInput::Create(app, *display, options, scriptError);  // input, --script, UI drawing
    if (!input) {
        std::fprintf(stderr, "vellumink: %s\n", scriptError.c_str());
        return 2;
    }

    // A user's picture to import: from the flag, or dropped on the window; the menu takes it.
    if (!options.importFile.empty())
        UserPictures::PictureImporter::Request(options.importFile);
    display->onFileDropped.Add([](const std::string& path) { UserPictures::PictureImporter::Request(path); });

    World& world = app.GetWorld();
    ShellRuntime shell(app, options);  // the content store and the shell's scenes
    RegisterDevelopmentScenes(world, options.picture);
    RegisterWidgetGallery(world);
    Coloring::RegisterColoringScene(world);
    Tutorial::RegisterTutorialScene(world);
    Dialogs::RegisterDialogGallery(world);
    if (options.scene == Coloring::ColoringSceneName && !options.picture.empty() &&
        !Coloring::SelectPicture(options.picture)) {
        std::fprintf(stderr, "vellumink: --picture wants ID/NAME, not '%s'\n", options.picture.c_str());
        return 2;
    }
    std::string first = options.scene.empty() ? StartSceneName : options.scene;
    if (!world.HasScene(first)) {
        std::fprintf(stderr, "vellumink: unknown scene '%s' (known: %s, %s, %s, %s, %s, %sNAME)\n",
                     first.c_str(), StartSceneName, PictureSceneName, WidgetGallerySceneName,
                     Coloring::ColoringSceneName, Tutorial::DefaultTutorialSceneName,
                     Dialogs::DialogGalleryPrefix);
        return 2;
    }
    world.LoadSceneNow(first);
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

    int exitCode = 0;
    int frames = 0;  // outlives the frame loop that reads it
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
    } else if (options.headless && !input->HasScript() && !options.quitAtMenu) {
        app.Step(1.0 / 60.0);
        return 0;
    }
    app.Run(options.fixedDt || options.headless ? Application::Clock::Fixed : Application::Clock::Real);
    return input->Failed() ? 1 : exitCode;
}

}  // namespace Vellumink::App
