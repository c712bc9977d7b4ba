#pragma once
// The advertising managers: the one door through which features ask for banners,
// interstitials and rewarded videos. No banner and no interstitial is ever shown, and a
// rewarded request is granted at once once the services have started, so the layer mostly
// starts the outside services with the right privacy settings. One manager per store build;
// the data controller picks the build's one (GameManagerCore::adsManager) and makes it Current.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/configs/ConfigAssets.h"
#include "src/services/ConsentState.h"

namespace Vellumink::Common {
class CommonUiManager;
}

namespace Vellumink::Core {

enum class RewardedAdType : std::int32_t { None = 0, GetAdPicture = 1, GetBooster = 2 };

// Deployment values of the advertising services (unit ids, keys, placements).
struct AdsConfig {
    bool isTesting = false;
    bool useTestingDevices = false;
    bool childDirected = false;
    std::string bannerMenuUnitId;
    std::string bannerColoringUnitId;
    std::string interstitialUnitId;
    std::string rewardedPictureUnitId;
    std::string rewardedBoosterUnitId;
    std::string appKeyAndroid;
    std::string interstitialPlacement = "DefaultInterstitial";
    std::string rewardedPlacement = "DefaultRewardedVideo";
    std::string testDeviceId;
    Configs::BuildMarket buildMarket = Configs::BuildMarket::GooglePlay;
};

class AdsManager : public Engine::Component {
public:
    AdsConfig config;
    bool adsInitializationCompleted = false;
    bool adsInitializing = false;
    bool hideNextInterstitial = false;
    RewardedAdType rewardedAdTypeNowShowed = RewardedAdType::None;
    // Collaborators set in the start scene; skipped when empty.
    Engine::Ref<ConsentManagerBase> consentManager;
    Engine::Ref<Common::CommonUiManager> uiManager;

    static AdsManager* Current() { return _current.Get(); }
    static void SetCurrent(AdsManager* manager) { _current.Reset(manager); }

    void Start() override;
    virtual void Init() {}
    // Skips once after the review prompt; otherwise ShowInterstitial (which shows nothing).
    virtual void TryShowInterstitial();
    virtual void ShowInterstitial() {}
    // The store build's manager grants it (see GooglePlayAdsManager); the base does nothing.
    virtual void ShowRewarded(RewardedAdType /*type*/, std::function<void()> /*onComplete*/,
                              std::function<void()> /*onClosed*/, std::function<void()> /*notLoaded*/,
                              const std::string& /*place*/) {}
    virtual void LoadBanner() {}
    virtual void HideBannerState(bool /*hide*/) {}
    virtual void RefreshBanner() {}
    virtual void SetMediationParameters() {}
    // The review prompt was shown: the next interstitial is skipped.
    void HideNextInterstitial() { hideNextInterstitial = true; }
    // The app went to the background or came back (passed on to the mediation service).
    virtual void OnAppPause(bool /*paused*/) {}

private:
    static inline Engine::Ref<AdsManager> _current;
};

// The door to the ad mediation service that serves interstitials and rewarded videos.
class MediationAdsManager {
public:
    AdsConfig config;
    bool initializing = false;
    bool initializationCompleted = false;

    void Init();
    void OnAppPause(bool paused);
};

// The Google Play build's manager.
class GooglePlayAdsManager : public AdsManager {
public:
    MediationAdsManager mediation;

    void Init() override;
    void ShowInterstitial() override;
    // Granted at once (onComplete, before the call returns) once the mediation service has
    // started; before that notLoaded runs. onClosed never runs: no video plays.
    void ShowRewarded(RewardedAdType type, std::function<void()> onComplete, std::function<void()> onClosed,
                      std::function<void()> notLoaded, const std::string& place) override;
    void LoadBanner() override;
    void HideBannerState(bool /*hide*/) override {}
    void RefreshBanner() override { LoadBanner(); }
    void SetMediationParameters() override {}
    void OnAppPause(bool paused) override { mediation.OnAppPause(paused); }
};

// The AppGallery build's manager: the base as it is, so no request is ever answered.
class AppGalleryAdsManager : public AdsManager {};

}  // namespace Vellumink::Core
