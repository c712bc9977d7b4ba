#pragma once
// The consent managers (they live with the dialogs because each shows one).
// AdultConsentManager decides once per run whether the user must (again) accept the privacy
// documents before advertising and analytics start, against a time stamp the documents'
// server publishes. ConsentManager is the country-based variant: users in the listed
// countries are asked, others are not.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "src/dialogs/ConsentDialogs.h"
#include "src/services/ConsentState.h"

namespace Vellumink::Core {

class AdultConsentManager : public ConsentManagerBase {
public:
    // The documents' time stamp answers quickly or not at all; a hung request must not keep
    // the check open for the whole run.
    static constexpr double DocsRequestTimeout = 30.0;

    Engine::Ref<Dialogs::AdultConsentDialog> dialog;
    std::uint64_t savedDocsTimestamp = 0;
    std::uint64_t loadedDocsTimestamp = 0;
    ConsentStatus status = ConsentStatus::NotInitialized;
    // A documents address that is not absolute is on the content server.
    std::string contentServer;

    ConsentStatus Status() const override { return status; }
    void CheckConsent() override;
    void ShowConsentDialogIfNeeded() override;
    bool IsConsentDialogActive() const override;
    void OnAcceptButtonClick();
    void ShowConsent();

    // The address the time stamp is read from.
    std::string DocsCheckUrl() const;
    // A decimal unsigned 64-bit number, surrounding white space allowed.
    static bool ParseTimestamp(const std::string& text, std::uint64_t& out);

private:
    Engine::Task<> DownloadTimestamp(bool compare);
    void Compare();
};

class ConsentManager : public ConsentManagerBase {
public:
    static constexpr const char* KeyIsEuCountry = "KeyIsEuCountry";
    static constexpr const char* KeyIsAcceptedConsent = "KeyIsAcceptedConsent";
    static constexpr const char* KeyIsShownConsent = "KeyIsShownConsent";

    Engine::Ref<Dialogs::ConsentDialog> dialog;
    bool isEuCountry = true;
    bool consentIsAccepted = false;
    bool consentWasShowed = false;
    // The geo-location service's address (a setting).
    std::string geoServiceUrl;
    // Greece and the United Kingdom appear as EL and UK; IsConsentCountry also takes the
    // GR and GB a device reports.
    std::vector<std::string> consentCountyCodes = {
        "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU", "SI", "DK", "HR", "MT", "SK",
        "DE", "IT", "NL", "FI", "EE", "CY", "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI"};

    void Awake() override;
    bool IsConsentDialogActive() const override;
    void CheckConsent(int timeout);
    void CheckConsent() override { CheckConsent(10); }
    void ShowConsent();
    void OnConsentButtonClick(bool accepted);
    void OnPrivacyPolicyClick();
    bool IsConsentCountry(const std::string& countryCode) const;
    // What the geo-location answer says: show the dialog, or start with consent given.
    void OnGeoAnswer(const std::string& body);

private:
    Engine::Task<> AskGeoService(int timeout);
};

// Starts advertising (when the scene set has no tutorial) and analytics.
void InitAdsAndAnalytics();

}  // namespace Vellumink::Core
