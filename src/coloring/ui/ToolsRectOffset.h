#pragma once
// ToolsRectOffset: keeps the top tools below the screen's top cut-out. At start and after
// every screen change its anchored position is the remembered one moved down by the top
// safe-area inset (in UI units).

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"

namespace Vellumink::Coloring {

class ToolsRectOffset : public Engine::Component {
public:
    // Not used: the inset is the same on every platform here.
    float iosNotchCoefficient = 0.65f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetTopOffset(bool isTablet);

private:
    Engine::Task<> ApplyAtEndOfFrame();

    Engine::Vec2 _anchPos{0, 0};
    bool _started = false;
};

}  // namespace Vellumink::Coloring
