/*
 * Checks the lookup order, the warnings and the language choice on small tables, then checks the
 * shipped tables for missing translations. The fixture writes its own files and loads them over
 * the tables that the constructor read, so those tests do not depend on the shipped texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Core.h"
#include "engine/services/Services.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// The three files cover a full table, one with a value that is not a string, and one that does not
// parse. loc is declared after app because Current() needs a running Application.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vk::Test::WriteText(dir / "en.json", R"({"Hello": "Hello", "OnlyEnglish": "Only English"})");
        Vk::Test::WriteText(dir / "ru.json", R"({"Hello": "Привет", "Number": 5})");
        Vk::Test::WriteText(dir / "pt.json", "{ not json");
        loc.Load(dir.Path());
    }
    Vk::Test::TempDir dir;
    Application app;
    Localization& loc = Localization::Current();
};

TEST_F(LocalizationTest, FallsBackToEnglishThenToTheKeyWarningOnce) {
    loc.SetLanguage("ru");
    EXPECT_EQ(loc.Get("Hello"), "Привет");
    LogCapture log;
    EXPECT_EQ(loc.Get("OnlyEnglish"), "Only English");
    EXPECT_EQ(loc.Get("OnlyEnglish"), "Only English");
    EXPECT_EQ(loc.Get("Missing/Key"), "Missing/Key");
    EXPECT_EQ(loc.Get("Missing/Key"), "Missing/Key");
    // Four lookups give two warnings: one for the missing Russian text and one for the key found
    // nowhere.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Load keeps only strings, so the 5 was dropped and the key itself comes back.
    EXPECT_EQ(loc.Get("Number"), "Number");  // not a text
}

TEST_F(LocalizationTest, UnknownOrBrokenLanguageFallsBackToEnglish) {
    LogCapture log;
    loc.SetLanguage("pt");  // its table did not parse
    EXPECT_EQ(loc.Language(), "en");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no texts for language 'pt'"));
    loc.SetLanguage("xx");
    EXPECT_EQ(loc.Get("Hello"), "Hello");
    // The codes come out sorted because the tables sit in a map; "pt" is absent since its file was
    // skipped.
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"en", "ru"}));
}

TEST(SystemLanguageTest, ReadsTheLocaleVariables) {
    struct Case {
        const char* lang;
        const char* expected;
    };
    for (const Case& c :
         {Case{"ru_RU.UTF-8", "ru"}, Case{"pt_BR", "pt"}, Case{"C.UTF-8", "en"}, Case{"es", "es"}}) {
        // Empty values are passed over like unset ones, so LANG alone decides, whatever the
        // machine's own settings are.
        setenv("LANGUAGE", "", 1);
        setenv("LC_ALL", "", 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(SystemLanguage(), c.expected) << c.lang;
    }
}

TEST(ShippedTablesTest, EveryLanguageHasEveryEnglishKey) {
    Application app;
    Localization& loc = Localization::Current();
    loc.Load(Vk::Test::AssetsPath("localization"));
    // The list is exact: a newly shipped language has to be added here and to the loop below.
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"en", "es", "pt", "ru"}));
    auto en = nlohmann::json::parse(Vk::Test::ReadText(Vk::Test::AssetsPath("localization/en.json")));
    for (const std::string code : {"ru", "es", "pt"}) {
        loc.SetLanguage(code);
        // Has looks only in the current language; Get would hide a gap by falling back to English.
        for (auto it = en.begin(); it != en.end(); ++it)
            EXPECT_TRUE(loc.Has(it.key())) << code << " " << it.key();
    }
}

}  // namespace
