#pragma once
// ContextScreenManager: the tracking-permission screen of other platforms. Here none is
// shown: Init completes at once, and ads and analytics start without waiting for it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/ConsentState.h"

namespace Vellumink::Core {

class ContextScreenManager : public Engine::Component {
public:
    Engine::Ref<AdsManager> adsManager;
    Engine::Ref<ConsentManagerBase> consentManager;
    Engine::Ref<AnalyticsManager> analytics;

    void Init(std::function<void()> onContextScreenComplete);
    bool NeedDelayAdsInitialize() const { return false; }
    // Ads when the scene set has no tutorial and no consent is needed; analytics always.
    void InitializeAdsAndAnalyticsIfNeeded();
};

}  // namespace Vellumink::Core
