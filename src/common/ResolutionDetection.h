#pragma once
// ResolutionDetection: the screen's size and form (phone or wide tablet). It records them at
// the end of the second frame after it starts; after that, each time the screen size changes
// it records the new one and raises OnResolutionScreenChanged(isTablet), and the active
// configuration's tablet flag follows.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vellumink::Common {

class ResolutionDetection : public Engine::Component {
public:
    static inline Engine::Event<bool> OnResolutionScreenChanged;

    int width = 0;
    int height = 0;
    bool isTablet = false;
    bool isInitialized = false;

    void Start() override;
    void Update() override;

    static int ScreenWidth();
    static int ScreenHeight();

private:
    Engine::Task<> Initialize();
    void Record();
};

}  // namespace Vellumink::Common
