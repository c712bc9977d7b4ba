// The consent check against a real time-stamp server, the consent page's looks by language,
// and the country-based variant's list (which takes the codes devices report).
#include <gtest/gtest.h>

#include "engine/net/Net.h"
#include "engine/services/Localization.h"
#include "src/common/CommonUiManager.h"
#include "src/dialogs/ConsentManagers.h"
#include "src/dialogs/DialogScenes.h"
#include "src/dialogs/tests/DialogTestSupport.h"
#include "src/struct/CommonStrings.h"
#include "tests/server/Pump.h"
#include "tests/server/TestServer.h"

namespace Vellumink::Dialogs::Test {
namespace {

using Core::ConsentStatus;
using Struct::CommonStrings;

// The consent manager joined to the shared consent dialog. The web client is a member here and the
// application sits in the base, so the client is destroyed before the application it was built on.
struct ConsentFixture : DialogFixture {
    Engine::WebClient web{app};
    Core::AdultConsentManager* manager = nullptr;
    AdultConsentDialog* dialog = nullptr;
    int accepted = 0;

    ConsentFixture() {
        Engine::World::BuildScope scope(world);
        auto& ui = canvas->AddComponent<Common::CommonUiManager>();
        // The accept callback reads the manager when it runs, not when it is made, so the dialogs
        // can be built before the manager exists.
        auto shared = BuildSharedDialogs(*canvas, ui, [this] {
            ++accepted;
            manager->OnAcceptButtonClick();
        });
        dialog = shared.consent;
        manager = &world.CreateObject("Consent").AddComponent<Core::AdultConsentManager>();
        manager->dialog.Reset(dialog);
    }
    // Keeps the application running until done() holds. A false result means it gave up, so
    // callers assert on it.
    bool Pump(const std::function<bool()>& done) { return Vk::Test::PumpUntil(app, done, 10); }
};

// Without a stored completion status the page is needed before any answer has come. The answer
// only supplies the timestamp that accepting will store.
TEST(AdultConsent, ANewUserIsAskedAndAcceptingStoresThePublishedTimestamp) {
    Vk::Test::TempDir served;
    // The blank and the newline around the number have to be dropped: the stored text expected at
    // the end is the bare number.
    Vk::Test::WriteText(served / "docs.txt", " 1700000000\n");
    Vk::Test::TestServer server(served.Path());
    ConsentFixture f;
    f.config.appData.commonDocsCheckUrl = server.Url("docs.txt");
    f.manager->CheckConsent();
    EXPECT_EQ(f.manager->Status(), ConsentStatus::ShowNeeded);  // at once
    // Accepting stores the loaded timestamp, so the test must not go on while it is still 0.
    ASSERT_TRUE(f.Pump([&] { return f.manager->loadedDocsTimestamp != 0; }));
    f.manager->ShowConsentDialogIfNeeded();
    f.Step();
    ASSERT_TRUE(f.dialog->IsShowing());
    EXPECT_FALSE(f.dialog->updateText->ActiveSelf());
    EXPECT_FLOAT_EQ(f.dialog->bodyVerticalLayoutGroup->padding.top, 50);
    EXPECT_FLOAT_EQ(f.dialog->bodyVerticalLayoutGroup->padding.bottom, 100);
    f.manager->OnAcceptButtonClick();
    f.Step(2);
    EXPECT_FALSE(f.dialog->IsShowing());
    EXPECT_EQ(f.manager->Status(), ConsentStatus::NoShowNeeded);
    EXPECT_EQ(Engine::Preferences::Shared().GetString(CommonStrings::DocsTimestampKey), "1700000000");
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(CommonStrings::ConsentCompletionStatusKey), 1);
}

// The page returns only when the published number is greater than the local one: 100 against 200
// asks again, while 200 or 300 against 200 does not. A failed request also leaves the user alone.
TEST(AdultConsent, AReturningUserIsAskedAgainOnlyWhenTheDocumentsChanged) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: none stored, the build's own time stamp counts
        std::uint64_t buildIn;
        const char* served;  // nullptr: the request fails
        ConsentStatus status;
    } cases[] = {
        {"older stored", "100", 0, "200", ConsentStatus::ShowNeededWithUpdate},
        {"equal stored", "200", 0, "200", ConsentStatus::NoShowNeeded},
        {"newer stored", "300", 0, "200", ConsentStatus::NoShowNeeded},
        {"the build's own, not older", nullptr, 200, "200", ConsentStatus::NoShowNeeded},
        {"the build's own, older", nullptr, 100, "200", ConsentStatus::ShowNeededWithUpdate},
        {"failed request", "100", 0, nullptr, ConsentStatus::NoShowNeeded},
    };
    // One server serves all the cases. Its file is rewritten for each, or removed to make the
    // request fail.
    Vk::Test::TempDir served;
    Vk::Test::TestServer server(served.Path());
    for (const auto& c : cases) {
        // A new fixture brings a new data folder, so preferences stored by one case cannot reach
        // the next.
        ConsentFixture f;
        if (c.served)
            Vk::Test::WriteText(served / "docs.txt", c.served);
        else
            std::filesystem::remove(served / "docs.txt");
        f.config.appData.commonDocsCheckUrl = server.Url("docs.txt");
        f.config.appData.buildInDocsTimestamp = c.buildIn;
        auto& prefs = Engine::Preferences::Shared();
        prefs.SetInt(CommonStrings::ConsentCompletionStatusKey, 1);
        // With no stored timestamp the build's own is compared instead, so 200 against 200 stays
        // quiet and 100 against 200 asks.
        if (c.stored)
            prefs.SetString(CommonStrings::DocsTimestampKey, c.stored);
        f.manager->CheckConsent();
        // Unlike a new user, a returning one has no verdict until the request ends, so the status
        // has to be pumped.
        EXPECT_EQ(f.manager->Status(), ConsentStatus::InProcess) << c.name;
        ASSERT_TRUE(f.Pump([&] { return f.manager->Status() != ConsentStatus::InProcess; })) << c.name;
        EXPECT_EQ(f.manager->Status(), c.status) << c.name;
        f.manager->ShowConsentDialogIfNeeded();
        f.Step();
        bool update = c.status == ConsentStatus::ShowNeededWithUpdate;
        EXPECT_EQ(f.dialog->IsShowing(), update) << c.name;
        if (update) {
            EXPECT_TRUE(f.dialog->updateText->ActiveSelf());
            // The update look has less padding, 0 and 50, than the 50 and 100 a new user gets.
            EXPECT_FLOAT_EQ(f.dialog->bodyVerticalLayoutGroup->padding.top, 0);
            EXPECT_FLOAT_EQ(f.dialog->bodyVerticalLayoutGroup->padding.bottom, 50);
        }
    }
}

// The answer is refused as a whole: "12a" is not read as 12, and the status stays where
// CheckConsent put it.
TEST(AdultConsent, AnAnswerThatIsNotANumberLeavesAReturningUserInProcess) {
    Vk::Test::TempDir served;
    Vk::Test::WriteText(served / "docs.txt", "12a");
    Vk::Test::TestServer server(served.Path());
    ConsentFixture f;
    f.config.appData.commonDocsCheckUrl = server.Url("docs.txt");
    Engine::Preferences::Shared().SetInt(CommonStrings::ConsentCompletionStatusKey, 1);
    // The capture has to exist before the check starts. The logged message is what shows that the
    // answer was handled, since the status does not change.
    Engine::LogCapture log;
    f.manager->CheckConsent();
    ASSERT_TRUE(f.Pump([&] { return log.Contains("not a decimal number"); }));
    EXPECT_EQ(f.manager->Status(), ConsentStatus::InProcess);
    f.manager->ShowConsentDialogIfNeeded();
    f.Step();
    EXPECT_FALSE(f.dialog->IsShowing());
}

// The header is 50 in Russian against 60 elsewhere, and the other texts are 55 against 60. Spanish
// is there to show that English is not the special case.
TEST(AdultConsent, RussianTextsAreSmallerThanEveryOtherLanguages) {
    for (const char* language : {"ru", "en", "es"}) {
        ConsentFixture f;
        Engine::Localization::Current().SetLanguage(language);
        f.dialog->ShowDialog(false);
        bool russian = std::string(language) == "ru";
        EXPECT_FLOAT_EQ(f.dialog->consentHeader->fontSize, russian ? 50 : 60) << language;
        for (auto* text :
             {f.dialog->privacyPolicyText.Get(), f.dialog->termsOfUseText.Get(), f.dialog->ageText.Get(),
              f.dialog->privacyPolicyButtonText.Get(), f.dialog->termsOfUseButtonText.Get()})
            EXPECT_FLOAT_EQ(text->fontSize, russian ? 55 : 60) << language;
        // Goes back to English so that the language set here does not carry over.
        Engine::Localization::Current().SetLanguage("en");
    }
}

// Greece and the United Kingdom are each accepted under two codes, and "gb" shows that case does
// not matter. The lone "G" must fail, so a prefix of a code is not a match.
TEST(CountryConsent, TheListTakesTheCodesDevicesReportForGreeceAndTheUnitedKingdom) {
    DialogFixture f;
    Engine::World::BuildScope scope(f.world);
    auto& manager = f.world.CreateObject("Consent").AddComponent<Core::ConsentManager>();
    // Pins the size of the list, so adding or removing a code means changing this number too.
    EXPECT_EQ(manager.consentCountyCodes.size(), 32u);
    for (const char* code : {"GR", "GB", "EL", "UK", "gb", "DE", "LI"})
        EXPECT_TRUE(manager.IsConsentCountry(code)) << code;
    for (const char* code : {"US", "RU", "", "G"})
        EXPECT_FALSE(manager.IsConsentCountry(code)) << code;
}

// An answer that cannot be read shows the page, as for a listed country, but stores no verdict.
TEST(CountryConsent, TheGeoAnswerDecidesWhetherThePageShows) {
    struct Case {
        const char* body;
        bool shows;
        int storedEu;  // -1: not stored
    } cases[] = {
        {R"({"countryCode":"GB"})", true, 1}, {R"({"countryCode":"US"})", false, 0}, {"not json", true, -1}};
    for (const auto& c : cases) {
        DialogFixture f;
        ConsentDialog* dialog = nullptr;
        Core::ConsentManager* manager = nullptr;
        {
            Engine::World::BuildScope scope(f.world);
            dialog = &f.MakeDialog<ConsentDialog>();
            manager = &f.world.CreateObject("Consent").AddComponent<Core::ConsentManager>();
            manager->dialog.Reset(dialog);
        }
        manager->OnGeoAnswer(c.body);
        f.Step();
        EXPECT_EQ(dialog->IsShowing(), c.shows) << c.body;
        // The default of -1 tells a missing key from a stored 0, which means the country is not on
        // the list.
        EXPECT_EQ(Engine::Preferences::Shared().GetInt(Core::ConsentManager::KeyIsEuCountry, -1), c.storedEu)
            << c.body;
    }
}

}  // namespace
}  // namespace Vellumink::Dialogs::Test
