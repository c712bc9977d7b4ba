#pragma once
// TutorialCamera: the tutorial's touch camera. It lets through only the gestures the current
// step allows: no tap while the long-tap step shows, no drag while the pinch step shows, no
// pan before the tap step is done, no pinch while the tap or long-tap step shows (a pinch
// completes the pinch step, also before its turn), no long-press painting before the
// long-tap step. MoveToInitPos takes the camera back to its start for the steps' holes.

#include <functional>

#include "src/coloring/CustomTouchCamera.h"

namespace Vellumink::Tutorial {

class TutorialManager;

class TutorialCamera : public Coloring::CustomTouchCamera {
public:
    Engine::Ref<TutorialManager> tutorialManager;

    void MoveToInitPos(std::function<void()> onComplete);

    void InputControllerOnInputClick(Engine::Vec2 position, bool isDoubleClick, bool isLongTap) override;
    void InputControllerOnDragStart(Engine::Vec2 dragPosStart, bool isLongTap) override;
    void InputControllerOnDragUpdate(Engine::Vec2 dragPosStart, Engine::Vec2 dragPosCurrent,
                                     Engine::Vec2 correctionOffset) override;
    void InputControllerOnPinchStart(Engine::Vec2 pinchCenter, float pinchDistance) override;
    void InputLongTapProgress(float progress, Engine::Vec2 position) override;
};

}  // namespace Vellumink::Tutorial
