/*
 * Starts the advertising services when the session and the consent state allow it, and answers
 * requests for ads without showing any. Start runs Init at once or leaves it to a later caller,
 * and separately hooks the banner to the end of the splash screen. In the Google Play manager,
 * Init starts mediation first, and the completion flag set there decides whether a rewarded
 * request is granted or refused.
 */
#include "src/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/services/Advertising.h"
#include "src/common/CommonUiManager.h"
#include "src/configs/GameConfig.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Core {

namespace {
constexpr const char* AdsTag = "[Ads] ";
constexpr const char* MediationTag = "[Mediation] ";
}  // namespace

void AdsManager::Start() {
    const auto* config = Configs::GameConfig::Active();
    bool firstSessionWithTutorial =
        config && config->IsFirstSession() && config->currentScenesConfig().hasTutorial;
    // The splash callback may run after this component is gone, so it holds a reference that it
    // tests before use instead of a bare this.
    Engine::Ref<AdsManager> self(this);
    auto loadBanner = [self] {
        if (self)
            self->LoadBanner();
    };
    // A first session with the tutorial starts the services when the tutorial ends.
    if (!firstSessionWithTutorial && (!consentManager || !ConsentBlocksStart(consentManager->Status())))
        Init();
    // Hooked even when Init was held back, so the banner step does not depend on the services
    // having started.
    if (uiManager)
        uiManager->SetSplashScreenCompletedAction(loadBanner);
}

void AdsManager::TryShowInterstitial() {
    // The flag is used up by the one call it suppresses: after HideNextInterstitial the first call
    // returns early and the second goes through.
    if (hideNextInterstitial) {
        hideNextInterstitial = false;
        return;
    }
    ShowInterstitial();
}

void MediationAdsManager::Init() {
    // The flag is not cleared again here, so a repeated call does nothing.
    if (initializing)
        return;
    initializing = true;
    Engine::Log::Info("{}Start initializing.", MediationTag);
    if (config.childDirected) {
        Engine::Log::Info("{}consent: no; is_deviceid_optout = true; is_child_directed = true", MediationTag);
    } else {
        Engine::Log::Info("{}consent: given", MediationTag);
    }
    // The desktop's service starts at once.
    initializationCompleted = true;
}

void MediationAdsManager::OnAppPause(bool paused) {
    Engine::Log::Info("{}{}", MediationTag, paused ? "paused" : "resumed");
}

void GooglePlayAdsManager::Init() {
    // The settings must be copied before mediation starts, because its Init reads childDirected
    // from its own copy.
    mediation.config = config;
    mediation.Init();
    if (adsInitializing)
        return;
    adsInitializing = true;
    Engine::Log::Info("{}Start initializing.", AdsTag);
    if (config.childDirected)
        Engine::Log::Info("{}content rated for general audiences only", AdsTag);
    // The desktop's banner service reports completion at once.
    adsInitializationCompleted = true;
    Engine::Log::Info("{}Initialization completed", AdsTag);
    // If the menu is already up, its banner step may have passed before initialization finished,
    // so it is run here.
    if (Struct::GameSessionData::MenuWasLoaded)
        LoadBanner();
}

void GooglePlayAdsManager::ShowInterstitial() {
    Engine::Log::Info("{}Try show interstitial ad.", AdsTag);
}

void GooglePlayAdsManager::ShowRewarded(RewardedAdType type, std::function<void()> onComplete,
                                        std::function<void()> /*onClosed*/, std::function<void()> notLoaded,
                                        const std::string& place) {
    // Recorded before the readiness check, so the value changes even when the request ends in
    // notLoaded.
    rewardedAdTypeNowShowed = type;
    Engine::Log::Info("{}Try show rewarded ad.", AdsTag);
    if (!mediation.initializationCompleted) {
        if (notLoaded)
            notLoaded();
        return;
    }
    // The reward is granted without a video (recorded by the desktop's advertising service).
    Engine::Advertising::Current().ShowRewarded(place, [](bool) {});
    if (onComplete)
        onComplete();
}

void GooglePlayAdsManager::LoadBanner() {
    auto* config = Configs::GameConfig::Active();
    // Only the menu scene has its banner height set to zero; in other scenes, or without an active
    // configuration, nothing changes.
    if (config && config->currentSceneId == Configs::GameConfig::MenuSceneId)
        config->SetBannerSize(0.0f);
}

}  // namespace Vellumink::Core
