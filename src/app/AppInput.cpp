/*
 * Connects the display's events and resizes to one input object, installs the UI drawing, and can
 * play a script of commands against that input. Create loads the script before it registers
 * anything, so a bad script returns null with the error set and leaves the display untouched. The
 * callbacks keep a plain pointer to the object, so the destructor unhooks them, and the display
 * must outlive it.
 */
#include "src/app/AppInput.h"

#include "engine/core/Log.h"
#include "engine/render/Readback.h"
#include "engine/render/Screen.h"
#include "engine/ui/DrawList2DPainter.h"

namespace Vellumink::App {

using namespace Engine;

AppInput::AppInput(Application&, Display& display)
    : _display(display), _input(Application::Current(), {float(Screen::Width()), float(Screen::Height())}) {}

std::unique_ptr<AppInput> AppInput::Create(Application& app, Display& display, const AppOptions& options,
                                           std::string& error) {
    InputScript script;
    if (!options.script.empty()) {
        script = LoadInputScript(options.script);
        if (!script.ok) {
            error = script.error;
            return nullptr;
        }
    }
    std::unique_ptr<AppInput> in(new AppInput(app, display));
    display.SetEventListener(&in->_listener);
    if (options.safeArea)
        in->_input.SetSimulatedSafeArea(options.safeAreaTop, options.safeAreaBottom);
    // The pointer stays valid when the unique_ptr is handed to the caller, because the object
    // itself does not move.
    AppInput* self = in.get();
    in->_resized = display.onResized.Add([self](int w, int h) {
        self->_input.Queue(InputEvent::ResizeTo({float(w), float(h)}));
    });
    in->_uiDrawing = InstallUiDrawing();
    if (!options.script.empty()) {
        // A screenshot is read at the end of the frame, once it is drawn.
        in->_present = display.onBeforePresent.Add([self] {
            if (self->_pendingShot.empty())
                return;
            std::string writeError;
            if (!WritePng(self->_pendingShot, ReadScreenPixels(PixelFormat::RGB), &writeError)) {
                Log::Error("Script - screenshot: {}", writeError);
                self->_failed = true;
            }
            self->_pendingShot.clear();
        });
        ScriptPlayer::Hooks hooks;
        // Only notes the path; the before-present callback writes the PNG and clears the path, so
        // one request gives one attempt.
        hooks.screenshot = [self](const std::string& path) {
            self->_pendingShot = path;
            return true;
        };
        hooks.quit = [&app] { app.Quit(); };
        in->_player =
            std::make_unique<ScriptPlayer>(in->_input, std::move(script.commands), std::move(hooks));
    }
    return in;
}

AppInput::~AppInput() {
    // The player goes first because it uses _input and its hooks point back into this object.
    _player.reset();
    RemoveUiDrawing(_uiDrawing);
    _display.onResized.Remove(_resized);
    _display.onBeforePresent.Remove(_present);
    _display.SetEventListener(nullptr);
}

}  // namespace Vellumink::App
