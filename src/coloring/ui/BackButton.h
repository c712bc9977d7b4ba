#pragma once
// BackButton: leaves the scene for the menu. In the coloring scene it first stops a running
// replay (so the replay's partial state is not what gets saved), saves the current mode's
// progress and raises onBackButtonClickOnColoring; then the screen is covered and the menu
// loads behind the cover. The back key presses it.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/common/ShellSeams.h"

namespace Vellumink::Coloring {

class GeneralColoringManager;

class BackButton : public Common::SceneBackButton {
public:
    Engine::Ref<GeneralColoringManager> coloringManager;
    Engine::Event<> onBackButtonClickOnColoring;

    void Awake() override;
    void Press() override { OnBackButtonClick(); }
    virtual void OnBackButtonClick();

protected:
    // The shared dialogs hide, the screen is covered, and the menu loads behind the cover.
    static void LoadMenuBehindCover();
};

}  // namespace Vellumink::Coloring
