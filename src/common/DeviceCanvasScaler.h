#pragma once
// DeviceCanvasScaler: switches a canvas scaler between the phone form (match the width) and
// the wide-tablet form (match whMatch, the height by default) at start and on every
// resolution change, and answers the canvas size in UI units for that match.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasScaler;
}

namespace Vellumink::Common {

class DeviceCanvasScaler : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasScaler> canvasScaler;  // the own object's when not set
    float whMatch = 1.0f;
    float currentMatch = 0.0f;
    float width = 1080.0f;   // the scaler's reference width
    float height = 1920.0f;  // the scaler's reference height
    float aspectRatio = 1.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateMatch(bool isTablet);
    float GetCanvasWidth() const;
    float GetCanvasHeight() const;
    Engine::Vec2 GetCanvasSize() const { return {GetCanvasWidth(), GetCanvasHeight()}; }
    float ReferenceWidth() const { return width; }
    float ReferenceHeight() const { return height; }

private:
    Engine::ListenerId _listener = 0;
};

}  // namespace Vellumink::Common
