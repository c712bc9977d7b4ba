#pragma once
// TutorialBackButton: leaves the tutorial for the menu. It saves the colouring, marks the
// tutorial complete (a first session is over), plays the click and starts the advertising
// service that a first session with the tutorial held back; then the menu loads behind the
// screen cover. The back key presses it.

#include "engine/core/Ref.h"
#include "src/common/ShellSeams.h"

namespace Vellumink::Coloring {
class GeneralColoringManager;
}

namespace Vellumink::Tutorial {

// Marks the tutorial complete in the configuration and the store ("FirstSessionKey" = 0).
void MarkTutorialComplete();

class TutorialBackButton : public Common::SceneBackButton {
public:
    Engine::Ref<Coloring::GeneralColoringManager> coloringManager;

    void Awake() override;
    void Press() override { OnBackButtonClick(); }
    virtual void OnBackButtonClick();
};

}  // namespace Vellumink::Tutorial
