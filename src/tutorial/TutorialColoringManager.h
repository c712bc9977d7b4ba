#pragma once
// TutorialColoringManager: the tutorial's by-numbers mode. One frame after it starts it puts
// the three steps on the picture (the tap step on the first number, the pinch step on the
// seeds, the long-tap step along the pot) and shows the tap step; it switches to the pinch
// and long-tap steps when the palette reaches their colours; a fill completes the tap or
// long-tap step that shows, no fill happens while the pinch step shows, and a finished colour
// brings a congratulation. Finishing the picture marks the tutorial complete.

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "src/coloring/ColoringByNumbersManager.h"

namespace Vellumink::Coloring {
class GeneralUiManager;
}

namespace Vellumink::Tutorial {

class CongratzManager;
class TutorialManager;

class TutorialColoringManager : public Coloring::ColoringByNumbersManager {
public:
    Engine::Ref<TutorialManager> tutorialManager;
    Engine::Ref<CongratzManager> congratzManager;
    // The scene's UI manager (the bottom panel's share of the screen places the steps).
    Engine::Ref<Coloring::GeneralUiManager> sceneUiManager;

    // Picture units of the tutorial picture (they change with it).
    Engine::Vec2 _hardcodedPinchPosition{0.072f, 1.846f};
    Engine::Vec2 _hardcodedLongTapPositionFrom{1.35f, -2.05f};
    Engine::Vec2 _hardcodedLongTapPositionTo{1.25f, -3.46f};

    void Init() override;
    void OnPaletteButtonCLick(int id) override;
    void SetInitValues() override;
    void DoFloodfill(Engine::Vec2 worldPos, float offset) override;
    bool StepsPlaced() const { return _stepsPlaced; }

protected:
    void FinishLevel() override;

private:
    Engine::Task<> PlaceStepsCo();
    void PlaceSteps();
    void CheckTutorialTaps(int id);
    bool _stepsPlaced = false;
};

}  // namespace Vellumink::Tutorial
