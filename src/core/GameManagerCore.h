#pragma once
// GameManagerCore: the base of the app data controller, the one component that outlives
// every scene. It owns the configuration (the active GameConfig while it lives), holds the
// service managers as optional references and the shared UI manager, and makes the managers
// at start. The first controller to wake is the instance; a later one destroys its object.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "src/common/CommonUiManager.h"
#include "src/configs/GameConfig.h"
#include "src/core/CoinsManager.h"
#include "src/core/ContextScreenManager.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/MusicManager.h"
#include "src/services/NotificationsManager.h"
#include "src/services/SoundsVibroManager.h"

namespace Vellumink::Core {

class GameManagerCore : public Engine::Singleton<GameManagerCore> {
public:
    GameManagerCore();
    ~GameManagerCore() override;

    Configs::GameConfig& config() { return *_config; }
    const Configs::GameConfig& config() const { return *_config; }
    Engine::Ref<AdsManager> googlePlayAdsManager;
    Engine::Ref<AdsManager> appGalleryAdsManager;
    Engine::Ref<CoinsManager> coinsManager;
    Engine::Ref<NotificationsManager> notificationsManager;
    Engine::Ref<MusicManager> musicManager;
    Engine::Ref<SoundsVibroManager> soundVibroManager;
    Engine::Ref<ConsentManagerBase> consentManager;
    Engine::Ref<ContextScreenManager> contextScreenManager;
    Engine::Ref<AnalyticsManager> analytics;
    Engine::Ref<Common::CommonUiManager> uiManager;

    // The store build's advertising manager.
    AdsManager* adsManager() const;

    // Reads the prepared configuration and the stored settings; writes NotFirstLaunchApp
    // (0 during the whole first run of the app, 1 on every later run).
    void InitConfigs();
    // The screen never sleeps, 60 frames a second.
    void SetGameSettings();
    // Creates analytics, the coin manager and the UI manager when missing, makes the managers
    // the current ones every scene reaches, checks consent, starts analytics and the music.
    void InitManagers();
    // The notification permission request; on this platform it never answers.
    void RequestNotif(std::function<void(bool)> state);

    void OnDestroy() override;

protected:
    void OnSingletonAwake() override;

private:
    std::unique_ptr<Configs::GameConfig> _config;
};

}  // namespace Vellumink::Core
