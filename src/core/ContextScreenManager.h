#pragma once
// ContextScreenManager: the tracking-permission screen of other platforms. Here none is
// shown: Init completes at once, and ads and analytics start without waiting for it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/AnalyticsManager.h"
#include "src/core/ServiceSeams.h"

namespace Vellumink::Core {

class ContextScreenManager : public Engine::Component {
public:
    Engine::Ref<AdsManagerSeam> adsManager;
    Engine::Ref<ConsentManagerSeam> consentManager;
    Engine::Ref<AnalyticsManager> analytics;

    void Init(std::function<void()> onContextScreenComplete);
    bool NeedDelayAdsInitialize() const { return false; }
    // Ads when the scene set has no tutorial and no consent is needed; analytics always.
    void InitializeAdsAndAnalyticsIfNeeded();
};

}  // namespace Vellumink::Core
