#pragma once
// NativeBackController: the hardware back key (Escape). In the menu it closes what is open
// (every dialog, else the gallery panel, else settings) and otherwise quits the app; the
// consent dialog quits at once. In the coloring scene it closes the dialogs or presses the
// scene's back button; in the tutorial it presses the tutorial's back button.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "src/configs/ConfigAssets.h"

namespace Vellumink::Common {

class NativeBackController : public Engine::Component {
public:
    Configs::ScenesConfig scenesConfig;  // taken from the active configuration at start
    // Quits the app (the application's Quit unless a test sets another).
    std::function<void()> quit;

    void Start() override;
    void Update() override;

    // The first loaded scene, in the engine's order, whose name is not the start scene's;
    // empty text when there is none.
    std::string ActiveSceneName() const;
    // What one back key press does.
    void OnBackPressed();

private:
    void Quit();
    void ReturnToMenu();
    static bool CloseShowingDialogs();
    static bool PressBackButton();
};

}  // namespace Vellumink::Common
