/*
 * Works out a target and zoom for a flight to a point and leaves the movement to the base class.
 * During the flight each transform update also refreshes the touch camera's labels and zoom
 * button. The tablet flag is set on Awake and follows the resolution event while the component is
 * enabled.
 */
#include "src/coloring/CustomFocusTool.h"

#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/TouchCameraMath.h"
#include "src/common/ResolutionDetection.h"
#include "src/configs/GameConfig.h"
#include "src/base/DeviceUtils.h"

namespace Vellumink::Coloring {

void CustomFocusTool::Awake() {
    FocusCamera::Awake();
    const auto* config = Configs::GameConfig::Active();
    isTablet = config ? config->IsTablet() : Utils::DeviceUtils::IsTablet();
}

void CustomFocusTool::OnEnable() {
    Common::ResolutionDetection::OnResolutionScreenChanged.Add([this](bool tablet) { isTablet = tablet; },
                                                               this);
}

void CustomFocusTool::OnDisable() {
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
}

void CustomFocusTool::FocusOnPosition(Engine::Vec3 p) {
    auto* cam = _touchCamera.Get();
    if (!cam)
        return;
    touchCamera = cam;
    float aspect = cam->camera ? cam->camera->Aspect() : 1.0f;
    float z = TouchCameraMath::FocusZoom(cam->boundaryMin, aspect, cam->camZoomMin);
    Engine::Vec3 target{p.x, p.y - cam->GetOffsetByOrthoSize(z), p.z};
    target.z = CustomTouchCamera::CameraZ;
    // With z at 3, a phone flies to size 3 and a tablet to size 6.
    FocusCameraOnTarget(target, 0, isTablet ? 2 * z : z);
}

void CustomFocusTool::UpdateTransform() {
    // The base moves the view first, so labels and button are worked out from the new size.
    FocusCamera::UpdateTransform();
    if (auto* cam = _touchCamera.Get()) {
        cam->UpdateNumbersZoom();
        cam->ShowZoomButton();
    }
}

}  // namespace Vellumink::Coloring
