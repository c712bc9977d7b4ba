/*
 * Chooses the scaler's match value from the screen's form and computes the canvas size that
 * follows from it. Awake and Start measure the screen directly, and while enabled a listener
 * passes on later resolution changes; both ways end in UpdateMatch. The size getters only read the
 * values stored there, so they are as fresh as its last call.
 */
#include "src/common/DeviceCanvasScaler.h"

#include "engine/ui/Canvas.h"
#include "src/common/ResolutionDetection.h"
#include "src/configs/GameConfig.h"
#include "src/base/DeviceUtils.h"

namespace Vellumink::Common {

void DeviceCanvasScaler::Awake() {
    if (!canvasScaler)
        canvasScaler.Reset(GetComponent<Engine::CanvasScaler>());
    // The form is known from the first frame on, for whatever lays out before Start.
    Start();
}

void DeviceCanvasScaler::Start() {
    float w = static_cast<float>(ResolutionDetection::ScreenWidth());
    float h = static_cast<float>(ResolutionDetection::ScreenHeight());
    UpdateMatch(Utils::DeviceUtils::GetPhoneType(w, h) == Utils::DeviceUtils::PhoneType::TabletWide);
}

void DeviceCanvasScaler::OnEnable() {
    // Zero means not subscribed, which keeps a repeated enable from adding a second listener.
    if (_listener == 0) {
        Engine::Ref<DeviceCanvasScaler> self(this);
        _listener = ResolutionDetection::OnResolutionScreenChanged.Add([self](bool isTablet) {
            if (self)
                self->UpdateMatch(isTablet);
        });
    }
}

void DeviceCanvasScaler::OnDisable() {
    ResolutionDetection::OnResolutionScreenChanged.Remove(_listener);
    _listener = 0;
}

void DeviceCanvasScaler::UpdateMatch(bool isTablet) {
    if (canvasScaler) {
        width = canvasScaler->referenceResolution.x;
        height = canvasScaler->referenceResolution.y;
    }
    float sw = static_cast<float>(ResolutionDetection::ScreenWidth());
    float sh = static_cast<float>(ResolutionDetection::ScreenHeight());
    // The size getters divide by this ratio, so a screen with no height yet counts as square.
    aspectRatio = sh > 0 ? sw / sh : 1.0f;
    // The data controller's configuration is active exactly while the controller lives.
    if (Configs::GameConfig::Active() == nullptr)
        return;
    currentMatch = isTablet ? whMatch : 0.0f;
    if (canvasScaler)
        canvasScaler->matchWidthOrHeight = currentMatch;
}

// Blends linearly between the reference width (match 0) and reference height times ratio (match
// 1). With reference 1080 x 1920 and a 1536 x 2048 screen, the ratio is 0.75 and match 1 gives
// 1440.
float DeviceCanvasScaler::GetCanvasWidth() const {
    float m = currentMatch;
    return width * (1 - m) + m * height * aspectRatio;
}

float DeviceCanvasScaler::GetCanvasHeight() const {
    float m = currentMatch;
    return height * m + width * (1 - m) / aspectRatio;
}

}  // namespace Vellumink::Common
