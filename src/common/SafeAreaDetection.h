#pragma once
// SafeAreaDetection: the screen's cut-outs as two process-wide offsets in screen pixels,
// topOffsetPx (above the safe area) and bottomOffsetPx (below it), and an event raised each
// time they change. A safe area not known yet (x not a number) is read again at the end of
// every frame until it is.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Vellumink::Common {

class SafeAreaDetection : public Engine::Component {
public:
    static inline float topOffsetPx = 0.0f;
    static inline float bottomOffsetPx = 0.0f;
    static inline Engine::Event<> OnSafeAreaChanged;

    void Start() override;
    void Update() override;

    // The screen's safe area now (screen pixels, origin lower-left).
    static Engine::Rect ScreenSafeArea();
    static float ScreenHeight();
    static void ResetForTesting();

private:
    Engine::Task<> WaitForSafeArea();
    void ApplySafeArea(const Engine::Rect& area);

    Engine::Rect _lastSafeArea{0, 0, 0, 0};
    bool _applied = false;
};

}  // namespace Vellumink::Common
