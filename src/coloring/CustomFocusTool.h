#pragma once
// CustomFocusTool: flies the coloring camera to a point (the search booster), framing it at
// a fixed zoom below the top bar, and keeps the labels and the zoom button up to date on
// the way.

#include "engine/input/FocusCamera.h"

namespace Vellumink::Coloring {

class CustomTouchCamera;

class CustomFocusTool : public Engine::FocusCamera {
public:
    Engine::Ref<CustomTouchCamera> _touchCamera;
    // On a tablet the search frames twice as much of the picture; follows screen changes.
    bool isTablet = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FocusOnPosition(Engine::Vec3 position);

protected:
    void UpdateTransform() override;
};

}  // namespace Vellumink::Coloring
