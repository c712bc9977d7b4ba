#pragma once
// TutorialManager: the three guided steps — tap, pinch, long tap, in that order — and where
// they show. Enabling a step hides all three first, so only one shows at a time; completing
// one hides it and stores its state. Long taps are accepted once the long-tap step is active
// or complete (LongTapReady).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/tutorial/TutorialConfig.h"

namespace Vellumink::Coloring {
class CustomTouchCamera;
class GeneralUiManager;
}  // namespace Vellumink::Coloring

namespace Vellumink::Tutorial {

class TutorialStep;
class TapStep;
class PinchStep;
class LongTapStep;

// A picture point (already shifted by the camera's start offset) as a point of the whole
// screen (0 … 1), for a camera showing halfWidth × halfHeight picture units above a bottom
// panel that covers relativeH of the screen; ratio is the screen's height over its width.
struct ViewportPlace {
    Engine::Vec2 viewport;
    float ratio = 1;
};
ViewportPlace PictureToViewport(Engine::Vec2 point, float halfWidth, float halfHeight, float relativeH);

class TutorialManager : public Engine::Component {
public:
    TutorialConfig config;
    Engine::Ref<TapStep> tapStep;
    Engine::Ref<PinchStep> pinchStep;
    Engine::Ref<LongTapStep> longTapStep;
    std::vector<TutorialStep*> steps;  // tap, pinch, long tap (those the scene has)

    void Awake() override;

    void EnableTapStep();
    void EnablePinchStep();
    void EnableLongTapStep();
    void CompleteTapStep();
    void CompletePinchStep();
    void SkipPinchStep() { CompletePinchStep(); }
    void CompleteLongTapStep();

    bool IsTapStep() const;
    bool IsPinchStep() const;
    bool IsLongTapStep() const;
    bool IsTapStepCompleted() const;
    bool IsPinchStepComplete() const;
    bool IsLongTapStepComplete() const;
    bool IsComplete() const;
    bool LongTapReady() const { return _longTapReady; }

    void SetTapStepPositions(Engine::Vec2 world, float halfWidth, float halfHeight, float relativeH);
    void SetLongTapStepPositions(Engine::Vec2 fromPos, Engine::Vec2 toPos, float halfWidth, float halfHeight,
                                 float relativeH);
    void SetPinchStepPositions(const Coloring::GeneralUiManager* uiManager,
                               const Coloring::CustomTouchCamera& touchCamera, Engine::Vec2 circleCenter);

private:
    void EnableOnly(TutorialStep* step);
    void UpdateLongTapReady();
    bool _longTapReady = false;
};

}  // namespace Vellumink::Tutorial
