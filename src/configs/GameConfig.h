#pragma once
// GameConfig: the settings prepared with the app (assets/config/*.json), the run-time
// settings read from the preference store and the device, and the parsed configuration
// document (my_configs.json: market versions, seasonal event dates). The data controller
// owns the one instance and makes it the active one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "src/base/DateTime.h"
#include "src/configs/ConfigAssets.h"

namespace Vellumink::Configs {

class GameConfig {
public:
    // Prepared with the app.
    bool useOfflineData = false;
    bool isTestingNotifications = false;
    bool isTesting = false;
    bool useTestStruct = false;
    std::optional<ScenesConfig> scenesConfigTest;  // none when the asset does not exist
    ScenesConfig scenesConfig;
    AppDataConfig appData;
    ColoringByNumbersConfig coloringByNumbersConfig;
    MenuSizesConfig menuSizesConfig;

    // Run time.
    bool isTablet = false;
    bool notificationsOn = false;
    bool boostersReceivedToday = false;
    bool isFirstSession = true;
    std::int32_t sessionId = 0;
    std::int32_t rewardedWatched = 0;
    std::int32_t boostersUsedAmount = 0;
    std::int32_t rateUsShowsCount = 0;
    float bannerSizePx = 0.0f;
    float currentOffset = 0.0f;
    Engine::Event<float> onOffsetChange;
    Engine::Event<> onBuyPictureForCoinsSuccess;
    Engine::Event<> onBuyPictureForCoinsFailed;
    // The scene on screen, as the services ask it: the menu or the coloring scene.
    static constexpr std::int32_t MenuSceneId = 0, ColoringSceneId = 1;
    std::int32_t currentSceneId = MenuSceneId;
    nlohmann::json configsJson;
    BuildMarket buildMarket = BuildMarket::GooglePlay;

    // Told the new state by ToggleNotification (the notifications manager connects here).
    std::function<void(bool)> notificationsStateChanged;

    static constexpr const char* TutorialStepKeys[] = {"StepVellumink.Tutorial.TapStep",
                                                       "StepVellumink.Tutorial.PinchStep",
                                                       "StepVellumink.Tutorial.LongTapStep"};

    GameConfig() = default;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // The configuration the app runs with; none until the data controller sets one.
    static GameConfig* Active();
    static void SetActive(GameConfig* config);

    // Reads the prepared assets from a folder (the assets folder's "config/" by default).
    // A missing file keeps the defaults; a broken one keeps them too, with a warning.
    void LoadAssets();
    void LoadAssets(const std::filesystem::path& folder);

    const ScenesConfig& currentScenesConfig() const;
    bool UseTestStruct() const { return isTesting && useTestStruct; }
    bool NotificationsOn() const { return notificationsOn; }
    bool BoostersReceivedToday() const { return boostersReceivedToday; }
    float CurrentOffset() const { return currentOffset; }
    bool IsFirstSession() const { return isFirstSession; }
    std::int32_t SessionId() const { return sessionId; }
    std::int32_t RewardedWatched() const { return rewardedWatched; }
    std::int32_t BoostersUsedAmount() const { return boostersUsedAmount; }
    std::int32_t RateUsShowsCount() const { return rateUsShowsCount; }
    bool IsTablet() const { return isTablet; }
    BuildMarket GetBuildMarket() const { return buildMarket; }

    void InitGameConfig();
    void SetInitValues();
    void IncrementSessionId();
    void IncrementRewardedWatched();
    static void IncrementBoostersUsedAmount();
    void UpdateBoosters();
    bool ToggleNotification();
    void SetNotificationsState(bool state);
    void SetTutorialCompleteState();
    void RefreshValuesForTutorial();
    void SetBannerSize(float newSize);
    void SetConfigsJson(const std::string& text);
    std::int32_t GetAppVersionOnMarket() const;
    static std::int32_t GetAppVersion();
    // The version text with every "." removed, as a decimal integer; 0 when that fails.
    static std::int32_t ParseAppVersion(const std::string& versionText);
    // (start, end) of an event's dialog window; the earliest date-time for a missing or
    // unreadable text.
    std::pair<Utils::DateTime, Utils::DateTime> GetEventDateTime(const std::string& eventName) const;
    void SetIsTablet();
    void SetBuildMarket(BuildMarket market);
    // Whether a shipped catalogue resource of that name ("my_data_test", …) exists.
    static bool HaveStructWithName(const std::string& name);
};

}  // namespace Vellumink::Configs
