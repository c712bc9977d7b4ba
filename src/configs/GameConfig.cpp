/*
 * Combines two sources: assets prepared with the app, read by LoadAssets, and values kept in the
 * shared preferences, read by InitGameConfig. LoadAssets should run first, because SetInitValues
 * looks at scenesConfig.hasTutorial. The increment methods write to the preferences alone, and the
 * matching fields follow at the next SetInitValues, while the setters for notifications, tutorial
 * and banner change field and preference together. SetConfigsJson supplies a third source, which
 * the market version and event lookups search step by step.
 */
#include "src/configs/GameConfig.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "src/configs/AppInfo.h"
#include "src/struct/CommonStrings.h"
#include "src/base/DateTimeUtils.h"
#include "src/base/DeviceUtils.h"

namespace Vellumink::Configs {

using Struct::CommonStrings;
namespace fs = std::filesystem;

namespace {

// A static inside the function is set up on first use, whatever order other files' statics are
// built in. The pointer does not own the configuration, so whoever set it must clear it before
// that object dies.
GameConfig*& ActivePointer() {
    static GameConfig* active = nullptr;
    return active;
}

Engine::Preferences& Prefs() {
    return Engine::Preferences::Shared();
}

// A missing file is an ordinary case and returns false silently; a file that fails to load returns
// false after a warning.
template <class T>
bool LoadAsset(const fs::path& file, T& out) {
    if (!Engine::Files::Exists(file))
        return false;
    Engine::Status st = Engine::Json::LoadFile(file, out);
    if (!st)
        Engine::Log::Warning("Config: {}; using the defaults", st.error);
    return static_cast<bool>(st);
}

// The rating prompt keeps {dateStr, showsCount} under "RateUsInfoKey"; 0 without a record.
std::int32_t StoredRateUsShowsCount() {
    std::string text = Prefs().GetString("RateUsInfoKey");
    if (text.empty())
        return 0;
    // With exceptions switched off, text that is no JSON comes back as a discarded value, tested
    // next.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return 0;
    auto it = j.find("showsCount");
    if (it == j.end() || !it->is_number_integer())
        return 0;
    // Read as 64 bits so that a number too large for 32 is noticed: 2147483648 gives 0 instead of
    // wrapping.
    auto v = it->get<std::int64_t>();
    return v >= 0 && v <= INT32_MAX ? static_cast<std::int32_t>(v) : 0;
}

}  // namespace

bool MenuSizesConfig::Tablet() {
    const GameConfig* c = GameConfig::Active();
    return c && c->IsTablet();
}

bool AppDataConfig::SetBuildInDocsTimestamp(const std::string& text) {
    std::uint64_t v = 0;
    // The whole text has to be the number: for 12a the reading stops at the a, r.ptr is short of
    // the end and the result is false. A value beyond 64 bits sets r.ec.
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        return false;
    buildInDocsTimestamp = v;
    return true;
}

std::string AppDataConfig::GetAppMarketUrl() const {
    return std::string(MarketScheme) + AppInfo::PackageId;
}

GameConfig* GameConfig::Active() {
    return ActivePointer();
}
void GameConfig::SetActive(GameConfig* config) {
    ActivePointer() = config;
}

void GameConfig::LoadAssets() {
    LoadAssets(Engine::AssetsFolder() / "config");
}

void GameConfig::LoadAssets(const fs::path& folder) {
    GameConfigAsset prepared;
    LoadAsset(folder / "game_config.json", prepared);
    useOfflineData = prepared.useOfflineData;
    isTestingNotifications = prepared.isTestingNotifications;
    isTesting = prepared.isTesting;
    useTestStruct = prepared.useTestStruct;
    buildMarket = prepared.buildMarket;
    // Loaded straight into the member, as are the three files at the end, so a missing file leaves
    // the values it already held.
    LoadAsset(folder / "scenes_config.json", scenesConfig);
    // Read aside and taken over when it loads; otherwise any test scenes from an earlier load are
    // dropped.
    ScenesConfig test;
    if (LoadAsset(folder / "scenes_config_test.json", test)) {
        scenesConfigTest = test;
    } else {
        scenesConfigTest.reset();
    }
    LoadAsset(folder / "app_data_config.json", appData);
    LoadAsset(folder / "coloring_by_numbers_config.json", coloringByNumbersConfig);
    LoadAsset(folder / "menu_sizes_config.json", menuSizesConfig);
}

const ScenesConfig& GameConfig::currentScenesConfig() const {
    return isTesting && scenesConfigTest ? *scenesConfigTest : scenesConfig;
}

void GameConfig::InitGameConfig() {
    SetInitValues();
    isTablet = Utils::DeviceUtils::IsTablet();
    bannerSizePx = Prefs().GetFloat(CommonStrings::BannerSizeKey, 0.0f);
    currentOffset = 0.0f;
}

void GameConfig::SetInitValues() {
    auto& p = Prefs();
    notificationsOn = p.GetInt(CommonStrings::NotificationsKey, 1) == 1;
    boostersReceivedToday = Utils::DateTimeUtils::IsStampOfToday(p.GetInt(CommonStrings::BoostersKey, -1),
                                                                 Utils::DateTime::Now());
    isFirstSession = p.GetInt(CommonStrings::FirstSessionKey, 1) == 1;
    sessionId = p.GetInt(CommonStrings::SessionIdKey, 0);
    rewardedWatched = p.GetInt(CommonStrings::RewardedWatchedKey, 0);
    boostersUsedAmount = p.GetInt(CommonStrings::BoostersUsedKey, 0);
    rateUsShowsCount = StoredRateUsShowsCount();
    // Has to follow the reading of isFirstSession above, which would otherwise overwrite the false
    // set here.
    if (!scenesConfig.hasTutorial)
        SetTutorialCompleteState();
}

void GameConfig::IncrementSessionId() {
    int v = Prefs().GetInt(CommonStrings::SessionIdKey, 0);
    // The comparison comes before the addition, so the stored number stays at the maximum once it
    // is reached.
    Prefs().SetInt(CommonStrings::SessionIdKey,
                   v >= CommonStrings::SessionIdMax ? CommonStrings::SessionIdMax : v + 1);
}

void GameConfig::IncrementRewardedWatched() {
    int v = Prefs().GetInt(CommonStrings::RewardedWatchedKey, 0);
    // At the largest int the count stops, since adding 1 would overflow.
    if (v < INT32_MAX)
        Prefs().SetInt(CommonStrings::RewardedWatchedKey, v + 1);
}

void GameConfig::IncrementBoostersUsedAmount() {
    int v = Prefs().GetInt(CommonStrings::BoostersUsedKey, 0);
    if (v < INT32_MAX)
        Prefs().SetInt(CommonStrings::BoostersUsedKey, v + 1);
}

void GameConfig::UpdateBoosters() {
    boostersReceivedToday = Utils::DateTimeUtils::IsStampOfToday(
        Prefs().GetInt(CommonStrings::BoostersKey, -1), Utils::DateTime::Now());
}

bool GameConfig::ToggleNotification() {
    SetNotificationsState(!notificationsOn);
    // Runs after the new state is stored, so the callback may read it from the preferences.
    // SetNotificationsState called directly does not notify.
    if (notificationsStateChanged)
        notificationsStateChanged(notificationsOn);
    return notificationsOn;
}

void GameConfig::SetNotificationsState(bool state) {
    notificationsOn = state;
    Prefs().SetInt(CommonStrings::NotificationsKey, state ? 1 : 0);
}

void GameConfig::SetTutorialCompleteState() {
    isFirstSession = false;
    Prefs().SetInt(CommonStrings::FirstSessionKey, 0);
}

void GameConfig::RefreshValuesForTutorial() {
    Prefs().SetInt(CommonStrings::FirstSessionKey, 1);
    isFirstSession = true;
    for (const char* key : TutorialStepKeys)
        Prefs().DeleteKey(key);
    // Without a stored size this falls back to 130, where InitGameConfig uses 0.
    bannerSizePx = Prefs().GetFloat(CommonStrings::BannerSizeKey, 130.0f);
    currentOffset = 0.0f;
}

void GameConfig::SetBannerSize(float newSize) {
    Engine::Log::Warning("SetBannerSize | new Size = {} |  old Size = {}", newSize, bannerSizePx);
    // Compared with the last accepted size, so small steps add up: from 100, 100.6 is ignored and
    // 101.2 is taken.
    if (std::abs(newSize - bannerSizePx) > 1.0f) {
        bannerSizePx = newSize;
        Prefs().SetFloat(CommonStrings::BannerSizeKey, newSize);
    }
}

void GameConfig::SetConfigsJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Engine::Log::Warning("Load Configs json - my_configs.json is not a JSON object; using none");
        // Bad text also drops the configs held before; the lookups then find nothing and return
        // their defaults.
        configsJson = nlohmann::json();
        return;
    }
    configsJson = std::move(j);
}

// A result of 0 covers each kind of failure: no configs, no version object, no whole number for
// this market, or one outside 32 bits.
std::int32_t GameConfig::GetAppVersionOnMarket() const {
    if (configsJson.empty() || !configsJson.is_object())
        return 0;
    auto version = configsJson.find("version");
    if (version == configsJson.end() || !version->is_object())
        return 0;
    auto it = version->find(buildMarket == BuildMarket::AppGallery ? "huawei" : "google");
    if (it == version->end() || !it->is_number_integer())
        return 0;
    auto v = it->get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX ? static_cast<std::int32_t>(v) : 0;
}

std::int32_t GameConfig::GetAppVersion() {
    return ParseAppVersion(AppInfo::Version);
}

std::int32_t GameConfig::ParseAppVersion(const std::string& versionText) {
    std::string digits;
    // Dots are dropped and the rest read as one number: 1.0.0 becomes 100. A letter, as in 1.0b,
    // makes the result 0.
    for (char c : versionText) {
        if (c != '.')
            digits += c;
    }
    std::int32_t v = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size())
        return 0;
    return v;
}

std::pair<Utils::DateTime, Utils::DateTime> GameConfig::GetEventDateTime(const std::string& eventName) const {
    using Utils::DateTime;
    // Both ends start at the minimum, the answer when the event is not found.
    std::pair<DateTime, DateTime> window{DateTime::MinValue(), DateTime::MinValue()};
    if (configsJson.empty() || !configsJson.is_object())
        return window;
    auto events = configsJson.find("events");
    if (events == configsJson.end() || !events->is_object())
        return window;
    auto e = events->find(eventName);
    if (e == events->end() || !e->is_object())
        return window;
    // A bound that is missing or no string becomes empty text for ParseOrMin, so one end can be
    // absent without losing the other.
    auto text = [&](const char* key) {
        auto it = e->find(key);
        return it != e->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    window.first = DateTime::ParseOrMin(text("start"));
    window.second = DateTime::ParseOrMin(text("end"));
    return window;
}

void GameConfig::SetIsTablet() {
    isTablet = Utils::DeviceUtils::IsTablet();
}

void GameConfig::SetBuildMarket(BuildMarket market) {
    // GetAppVersionOnMarket reads this copy and appData's text getters read the other, so both
    // must change together.
    buildMarket = market;
    appData.buildMarket = market;
}

bool GameConfig::HaveStructWithName(const std::string& name) {
    fs::path folder = Engine::AssetsFolder() / "catalogue";
    // name comes without an extension; the first of the three forms that exists is enough.
    for (const char* ext : {".xml", ".json", ".txt"}) {
        if (Engine::Files::Exists(folder / (name + ext)))
            return true;
    }
    return false;
}

}  // namespace Vellumink::Configs
