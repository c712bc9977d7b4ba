#pragma once
// TutorialBackButton: the scene's back button in the tutorial. It saves the colouring, marks
// the tutorial complete (a first session is over), plays the click and starts the
// advertising service that a first session with the tutorial held back; then the menu loads
// behind the screen cover. The back key presses it.

#include "src/coloring/ui/BackButton.h"

namespace Vellumink::Tutorial {

// Marks the tutorial complete in the configuration and the store ("FirstSessionKey" = 0).
void MarkTutorialComplete();

class TutorialBackButton : public Coloring::BackButton {
public:
    void OnBackButtonClick() override;
};

}  // namespace Vellumink::Tutorial
