/*
 * Binds the top bar's controls to the controller and the search booster to the by-numbers mode. It
 * runs after the builders that create these objects, because it dereferences the buttons and
 * copies the mode's handle.
 */
#include "engine/core/Ref.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/BackButton.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/coloring/ui/TabsManager.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void ConnectFrame(ColoringSceneObjects& s) {
    s.backButton->coloringManager.Reset(s.controller);
    s.switchModesButton->coloringManager.Reset(s.controller);
    s.tabs->manager.Reset(s.controller);

    Ref<ColoringByNumbersManager> byNumbers = s.byNumbers;
    s.searchButton->onBoosterButtonClickAction.Add([byNumbers] {
        if (byNumbers)
            byNumbers->DoSearch();
    });
    // Once the by-numbers mode is gone this answers false, so the booster reports nothing to use
    // it on.
    s.searchButton->canUse = [byNumbers] { return byNumbers && byNumbers->HasSomethingToSearch(); };
    // Without the booster offer dialog the empty search button starts the video itself.
    Ref<Boosters::SearchBoosterButton> search = s.searchButton;
    // The button's own handler holds it by a tested Ref.
    s.searchButton->onZeroCountClick.Add([search] {
        if (search)
            search->ShowRewardedVideo();
    });
}

}  // namespace Vellumink::Coloring::ScenePart
