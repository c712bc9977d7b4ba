/*
 * Decides whether the user must be asked for consent and starts advertising and analytics when the
 * answer allows it. AdultConsentManager works in two stages: CheckConsent and its download leave a
 * result in status, and ShowConsentDialogIfNeeded later acts on it. ConsentManager has no such
 * stage; the answer of the geo-location service leads straight to the dialog or to the start of
 * the services. Both keep the user's answer in the preferences, which the next run reads before it
 * decides.
 */
#include "src/dialogs/ConsentManagers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Browser.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/remote/RemoteUtils.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/struct/CommonStrings.h"
#include "src/utils/GeoData.h"

namespace Vellumink::Core {

using Struct::CommonStrings;

namespace {

Engine::Preferences& Prefs() {
    return Engine::Preferences::Shared();
}

bool HasTutorial() {
    const auto* config = Configs::GameConfig::Active();
    // Without an active configuration the default of ScenesConfig decides.
    return config ? config->currentScenesConfig().hasTutorial : Configs::ScenesConfig{}.hasTutorial;
}

}  // namespace

void InitAdsAndAnalytics() {
    if (!HasTutorial()) {
        if (auto* ads = AdsManager::Current())
            ads->Init();
    }
    if (auto* analytics = AnalyticsManager::Current())
        analytics->InitAnalytics();
}

// Writes out only on success, so a caller's value survives a failed parse. The whole trimmed text
// must be digits: "12a" fails because parsing stops before the end, "-1" because the type is
// unsigned, and a number above 64 bits because it is out of range.
bool AdultConsentManager::ParseTimestamp(const std::string& text, std::uint64_t& out) {
    auto begin = text.find_first_not_of(" \t\r\n");
    auto end = text.find_last_not_of(" \t\r\n");
    // Must come before the pointers are formed: for blank text both positions are npos and would
    // point outside the string.
    if (begin == std::string::npos)
        return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    std::uint64_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last)
        return false;
    out = value;
    return true;
}

// Returns an empty string when there is no configuration or no address, an address with a scheme
// as it is, and any other joined to contentServer.
std::string AdultConsentManager::DocsCheckUrl() const {
    const auto* config = Configs::GameConfig::Active();
    if (!config)
        return {};
    std::string url = config->isTesting ? config->appData.UrlTestDocsCheck() : config->appData.UrlDocsCheck();
    if (url.empty() || url.find("://") != std::string::npos)
        return url;
    return Remote::JoinUrl(contentServer, url);
}

void AdultConsentManager::CheckConsent() {
    status = ConsentStatus::InProcess;
    if (Prefs().HasKey(CommonStrings::ConsentCompletionStatusKey) &&
        Prefs().GetInt(CommonStrings::ConsentCompletionStatusKey) == 1) {
        // Accepted in an earlier run: status stays InProcess until the download has been compared.
        StartCoroutine(DownloadTimestamp(true));
        return;
    }
    // A first-time user is asked whatever the server says. The stamp is fetched only so that
    // OnAcceptButtonClick can store which documents were accepted.
    StartCoroutine(DownloadTimestamp(false));
    status = ConsentStatus::ShowNeeded;
}

Engine::Task<> AdultConsentManager::DownloadTimestamp(bool compare) {
    Remote::AbortOnExit request{Engine::WebRequest::Get(
        DocsCheckUrl(), {.timeoutSeconds = DocsRequestTimeout, .maxBodyBytes = 1024})};
    auto operation = co_await request.request;
    const auto& response = operation.Result();
    if (!response.Ok()) {
        Engine::Log::Warning("Docs timestamp - {}", response.error);
        // Without an answer the earlier acceptance stands. In the first-time case status is left
        // alone, so ShowNeeded is not lost.
        if (compare)
            status = ConsentStatus::NoShowNeeded;
        co_return;
    }
    std::uint64_t value = 0;
    if (!ParseTimestamp(std::string(response.Text()), value)) {
        Engine::Log::Warning("Docs timestamp - the answer is not a decimal number");
        // With compare set, status remains InProcess here, which ShowConsentDialogIfNeeded handles
        // like NoShowNeeded.
        co_return;
    }
    loadedDocsTimestamp = value;
    if (compare)
        Compare();
}

void AdultConsentManager::Compare() {
    savedDocsTimestamp = 0;
    std::uint64_t stored = 0;
    const auto* config = Configs::GameConfig::Active();
    // A stored stamp that is absent or unreadable falls back to the one built into the app, and
    // without a configuration to 0, so that any positive stamp asks again.
    if (Prefs().HasKey(CommonStrings::DocsTimestampKey) &&
        ParseTimestamp(Prefs().GetString(CommonStrings::DocsTimestampKey), stored)) {
        savedDocsTimestamp = stored;
    } else {
        savedDocsTimestamp = config ? config->appData.buildInDocsTimestamp : 0;
    }
    // Strictly less: with 100 saved, a loaded 120 asks again, while 100 or 90 does not.
    bool update = savedDocsTimestamp < loadedDocsTimestamp;
    Engine::Log::Info("Loaded timestamp: {}{}", loadedDocsTimestamp,
                      update ? ". Update required" : ". No update required");
    status = update ? ConsentStatus::ShowNeededWithUpdate : ConsentStatus::NoShowNeeded;
}

void AdultConsentManager::ShowConsentDialogIfNeeded() {
    switch (status) {
        case ConsentStatus::NotInitialized:
        case ConsentStatus::NoShowNeeded:
        // InProcess is left standing only for a user who accepted before, so the services start
        // without waiting for the comparison.
        case ConsentStatus::InProcess:
            InitAdsAndAnalytics();
            break;
        default:
            ShowConsent();
            break;
    }
}

void AdultConsentManager::ShowConsent() {
    if (dialog)
        dialog->ShowDialog(status == ConsentStatus::ShowNeededWithUpdate);
}

bool AdultConsentManager::IsConsentDialogActive() const {
    return dialog && dialog->IsShowing();
}

void AdultConsentManager::OnAcceptButtonClick() {
    // Zero means no stamp was loaded; storing it would overwrite a good one and force a new
    // request next time. The number is kept as text because it has 64 bits, and Compare reads it
    // back with ParseTimestamp.
    if (loadedDocsTimestamp != 0)
        Prefs().SetString(CommonStrings::DocsTimestampKey, std::to_string(loadedDocsTimestamp));
    Prefs().SetInt(CommonStrings::ConsentCompletionStatusKey, 1);
    if (dialog)
        dialog->CloseDialog();
    status = ConsentStatus::NoShowNeeded;
    InitAdsAndAnalytics();
}

void ConsentManager::Awake() {
    // With nothing stored, the user counts as living in a listed country and as not having
    // accepted.
    isEuCountry = Prefs().GetInt(KeyIsEuCountry, 1) == 1;
    consentIsAccepted = Prefs().GetInt(KeyIsAcceptedConsent, 0) == 1;
    // The presence of the key is what counts, not its value, so a refusal also prevents another
    // request.
    consentWasShowed = Prefs().HasKey(KeyIsShownConsent);
}

bool ConsentManager::IsConsentDialogActive() const {
    return dialog && dialog->IsShowing();
}

bool ConsentManager::IsConsentCountry(const std::string& countryCode) const {
    std::string code = countryCode;
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can hold. As an example, "gb" becomes "GB", then "UK", and is found.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    // Devices report ISO 3166 codes; the list spells Greece and the United Kingdom its own way.
    if (code == "GR")
        code = "EL";
    else if (code == "GB")
        code = "UK";
    return std::find(consentCountyCodes.begin(), consentCountyCodes.end(), code) != consentCountyCodes.end();
}

void ConsentManager::CheckConsent(int timeout) {
    if (consentWasShowed)
        return;
    StartCoroutine(AskGeoService(timeout));
}

Engine::Task<> ConsentManager::AskGeoService(int timeout) {
    Remote::AbortOnExit request{Engine::WebRequest::Get(
        geoServiceUrl, {.timeoutSeconds = static_cast<double>(timeout), .maxBodyBytes = 64 * 1024})};
    auto operation = co_await request.request;
    const auto& response = operation.Result();
    if (!response.Ok())
        co_return;  // a failed request does nothing
    OnGeoAnswer(std::string(response.Text()));
}

void ConsentManager::OnGeoAnswer(const std::string& body) {
    // The false argument turns exceptions off; bad input gives a discarded value, tested next.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Engine::Log::Warning("Consent - the geo-location answer is not JSON");
        // When the country cannot be read, the user is asked.
        ShowConsent();
        return;
    }
    Utils::GeoData geo;
    if (auto it = json.find("countryCode"); it != json.end() && it->is_string())
        geo.countryCode = it->get<std::string>();
    isEuCountry = IsConsentCountry(geo.countryCode);
    // Saved so that Awake has the country in the next run.
    Prefs().SetInt(KeyIsEuCountry, isEuCountry ? 1 : 0);
    if (isEuCountry) {
        ShowConsent();
    } else {
        InitAdsAndAnalytics();
    }
}

void ConsentManager::ShowConsent() {
    if (dialog)
        dialog->ShowDialog();
}

// Both answers are stored and end the asking. Advertising starts after either one when there is no
// tutorial; analytics starts only after acceptance.
void ConsentManager::OnConsentButtonClick(bool accepted) {
    Prefs().SetInt(KeyIsShownConsent, 1);
    Prefs().SetInt(KeyIsAcceptedConsent, accepted ? 1 : 0);
    consentWasShowed = true;
    consentIsAccepted = accepted;
    if (!HasTutorial()) {
        if (auto* ads = AdsManager::Current())
            ads->Init();
    }
    if (accepted) {
        if (auto* analytics = AnalyticsManager::Current())
            analytics->InitAnalytics();
    }
}

void ConsentManager::OnPrivacyPolicyClick() {
    if (const auto* config = Configs::GameConfig::Active())
        Engine::Browser::Current().OpenUrl(config->appData.UrlPrivacyPolicy());
}

}  // namespace Vellumink::Core
