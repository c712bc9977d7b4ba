/*
 * Brings up the configuration and the service managers, and makes them reachable from every scene
 * through process-wide current pointers. The configuration becomes active at wake-up; InitConfigs
 * then fills it, and InitManagers finds or creates the managers and links them to each other.
 * Managers held as optional references are tested before a call is made on them.
 */
#include "src/core/GameManagerCore.h"

#include "engine/core/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "src/core/AppSettings.h"
#include "src/struct/CommonStrings.h"

namespace Vellumink::Core {

using Struct::CommonStrings;

GameManagerCore::GameManagerCore() : _config(std::make_unique<Configs::GameConfig>()) {}

GameManagerCore::~GameManagerCore() {
    // A controller clears the active configuration only if it is its own, so the end of a
    // duplicate leaves the live one's in place. OnDestroy makes the same test, and whichever runs
    // second changes nothing.
    if (Configs::GameConfig::Active() == _config.get())
        Configs::GameConfig::SetActive(nullptr);
}

void GameManagerCore::OnSingletonAwake() {
    _config->LoadAssets();
    Configs::GameConfig::SetActive(_config.get());
}

void GameManagerCore::OnDestroy() {
    if (Configs::GameConfig::Active() == _config.get())
        Configs::GameConfig::SetActive(nullptr);
}

// May be null, since either reference can be empty.
AdsManager* GameManagerCore::adsManager() const {
    return _config->GetBuildMarket() == Configs::BuildMarket::AppGallery ? appGalleryAdsManager.Get()
                                                                         : googlePlayAdsManager.Get();
}

void GameManagerCore::InitConfigs() {
    _config->InitGameConfig();
    SoundsVibroManager::SetCurrent(soundVibroManager.Get());
    MusicManager::SetCurrent(musicManager.Get());
    NotificationsManager::SetCurrent(notificationsManager.Get());
    if (soundVibroManager)
        soundVibroManager->InitSoundConfig();
    auto& prefs = Engine::Preferences::Shared();
    // With the key absent 0 is stored; on the next run the key exists, so 1 is stored. A second
    // call within the first run would already turn 0 into 1.
    prefs.SetInt(CommonStrings::NotFirstLaunchApp, prefs.HasKey(CommonStrings::NotFirstLaunchApp) ? 1 : 0);
}

void GameManagerCore::SetGameSettings() {
    AppSettings::screenNeverSleeps = true;
    AppSettings::targetFrameRate = 60;
    AppSettings::Apply();
}

void GameManagerCore::InitManagers() {
    // An assigned reference wins, then a component already on this object, and only then is a new
    // one added.
    if (!analytics) {
        analytics.Reset(GetComponent<AnalyticsManager>());
        if (!analytics)
            analytics.Reset(&AddComponent<AnalyticsManager>());
    }
    // Analytics gets the consent manager before the consent check and before InitAnalytics below.
    analytics->consentManager = consentManager;
    AnalyticsManager::SetCurrent(analytics.Get());
    if (!coinsManager) {
        coinsManager.Reset(GetComponent<CoinsManager>());
        if (!coinsManager)
            coinsManager.Reset(&AddComponent<CoinsManager>());
    }
    if (consentManager)
        consentManager->CheckConsent();
    analytics->InitAnalytics();
    if (!uiManager) {
        // Unlike the two managers above, this one is also looked for in child objects.
        uiManager.Reset(GetSceneObject().GetComponentInChildren<Common::CommonUiManager>());
        if (!uiManager)
            uiManager.Reset(&AddComponent<Common::CommonUiManager>());
    }
    for (auto* ads : {googlePlayAdsManager.Get(), appGalleryAdsManager.Get()}) {
        if (ads) {
            ads->consentManager = consentManager;
            ads->uiManager = uiManager;
        }
    }
    AdsManager::SetCurrent(adsManager());
    if (contextScreenManager) {
        contextScreenManager->adsManager.Reset(adsManager());
        contextScreenManager->consentManager = consentManager;
        contextScreenManager->analytics = analytics;
        // The callback holds a reference and tests it, as it may run after the screen manager is
        // gone.
        Engine::Ref<ContextScreenManager> context(contextScreenManager.Get());
        contextScreenManager->Init([context] {
            if (context)
                context->InitializeAdsAndAnalyticsIfNeeded();
        });
    }
    if (musicManager)
        musicManager->PlayMusicClipIfNeeded();
}

void GameManagerCore::RequestNotif(std::function<void(bool)> state) {
    if (!notificationsManager)
        return;
    Engine::Ref<GameManagerCore> self(this);
    notificationsManager->RequestAuthorization([self, state = std::move(state)](bool granted) {
        if (!self)
            return;
        // The answer is stored before the caller's callback runs, so that callback can already
        // rely on the configuration.
        self->config().SetNotificationsState(granted);
        if (self->analytics)
            self->analytics->EnableUninstallTracking();
        if (state)
            state(granted);
    });
}

}  // namespace Vellumink::Core
