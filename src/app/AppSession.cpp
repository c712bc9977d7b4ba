#include "src/app/AppSession.h"

#include <cstdio>
#include <cstdlib>

#include "engine/services/Browser.h"
#include "engine/services/Localization.h"
#include "engine/services/ServicesFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/WidgetGallery.h"
#include "src/app/DevelopmentScenes.h"
#include "src/app/ShellScenes.h"
#include "src/coloring/ColoringScene.h"
#include "src/core/AppSettings.h"
#include "src/dialogs/DialogGallery.h"
#include "src/preprocessing/PreprocessingScene.h"
#include "src/tutorial/TutorialScene.h"

namespace Vellumink::App {

using namespace Engine;

std::unique_ptr<AppSession> AppSession::Open(const AppOptions& options, int& exitCode) {
    if (!options.dataDir.empty())
        DataFolder::Set(options.dataDir);
    // Writes killed midway leave their temporary files; clear those of dead writers first.
    Files::RemoveStaleTemporaries(DataFolder::Root());
    std::unique_ptr<AppSession> s(new AppSession());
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
    s->_display = Display::Open(s->_app, device, &error);
    if (!s->_display) {
        std::fprintf(stderr, "vellumink: cannot open the display: %s\n", error.c_str());
        exitCode = 1;
        return nullptr;
    }
    // The shell's back-key handler owns Escape; development scenes still close on it.
    s->_display->SetQuitOnEscape(!options.headless && !options.scene.empty());

    std::string scriptError;
    s->_input = AppInput::Create(s->_app, *s->_display, options, scriptError);  // input, --script, UI drawing
    if (!s->_input) {
        std::fprintf(stderr, "vellumink: %s\n", scriptError.c_str());
        exitCode = 2;
        return nullptr;
    }
    // The screen never sleeping and the frame rate, once the data controller asks for them.
    Application* app = &s->_app;
    Display* display = s->_display.get();
    Core::AppSettings::apply = [app, display] {
        app->SetMaxFramesPerSecond(Core::AppSettings::targetFrameRate);
        display->SetScreenSaverAllowed(!Core::AppSettings::screenNeverSleeps);
    };

    World& world = s->_app.GetWorld();
    s->_shell = std::make_unique<ShellRuntime>(s->_app, options);  // the content store and the shell's scenes
    RegisterDevelopmentScenes(world, options.picture);
    RegisterWidgetGallery(world);
    Coloring::RegisterColoringScene(world);
    Tutorial::RegisterTutorialScene(world);
    Dialogs::RegisterDialogGallery(world);
    Preprocessing::RegisterPreprocessingScene(world);
    std::string preprocessSource = options.preprocess;
    if (preprocessSource.empty() && options.scene == Preprocessing::PreprocessingSceneName)
        preprocessSource = options.picture.empty() ? DefaultPicture : options.picture;
    if (!preprocessSource.empty()) {
        const auto out = options.preprocessOut.empty() ? DataFolder::Root() / "preprocessing"
                                                       : std::filesystem::path(options.preprocessOut);
        auto setup = Preprocessing::PreparePreprocessing(preprocessSource, out, options.preprocessCatalogue);
        if (!setup) {
            std::fprintf(stderr, "vellumink: --preprocess: %s\n", setup.error.c_str());
            exitCode = 2;
            return nullptr;
        }
        Preprocessing::SetPreprocessingSetup(std::move(setup.value));
    }
    if (options.scene == Coloring::ColoringSceneName && !options.picture.empty() &&
        !Coloring::SelectPicture(options.picture)) {
        std::fprintf(stderr, "vellumink: --picture wants ID/NAME, not '%s'\n", options.picture.c_str());
        exitCode = 2;
        return nullptr;
    }
    std::string first = !options.preprocess.empty() ? Preprocessing::PreprocessingSceneName
                        : options.scene.empty()     ? StartSceneName
                                                    : options.scene;
    if (!world.HasScene(first)) {
        std::fprintf(stderr, "vellumink: unknown scene '%s' (known: %s, %s, %s, %s, %s, %s, %sNAME)\n",
                     first.c_str(), StartSceneName, PictureSceneName, WidgetGallerySceneName,
                     Coloring::ColoringSceneName, Tutorial::DefaultTutorialSceneName,
                     Preprocessing::PreprocessingSceneName, Dialogs::DialogGalleryPrefix);
        exitCode = 2;
        return nullptr;
    }
    world.LoadSceneNow(first);
    return s;
}

AppSession::~AppSession() {
    Core::AppSettings::apply = nullptr;
}

}  // namespace Vellumink::App
