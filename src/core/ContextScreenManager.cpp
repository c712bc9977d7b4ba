/*
 * Completes the permission step at once and starts ads and analytics. Init calls the callback
 * before it returns, so callers must be ready for that.
 */
#include "src/core/ContextScreenManager.h"

#include "engine/core/Log.h"
#include "src/configs/GameConfig.h"

namespace Vellumink::Core {

void ContextScreenManager::Init(std::function<void()> onContextScreenComplete) {
    Engine::Log::Info("Tracking status is not checked on this platform");
    if (onContextScreenComplete)
        onContextScreenComplete();
}

void ContextScreenManager::InitializeAdsAndAnalyticsIfNeeded() {
    auto* config = Configs::GameConfig::Active();
    // Without an active configuration the built-in scene defaults decide.
    bool hasTutorial =
        config ? config->currentScenesConfig().hasTutorial : Configs::ScenesConfig{}.hasTutorial;
    // A missing consent manager counts as no consent needed.
    bool noConsentNeeded = consentManager ? consentManager->Status() == ConsentStatus::NoShowNeeded : true;
    if (!hasTutorial && noConsentNeeded && adsManager)
        adsManager->Init();
    if (analytics)
        analytics->InitAnalytics();
}

}  // namespace Vellumink::Core
