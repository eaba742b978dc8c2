/*
 * Checks how the language configuration is read from its asset, how validation repairs or reports
 * its contents, and how locales are added and removed. The first test uses the configuration
 * loaded by the module; the others build one in memory and call its methods directly. The parts
 * hang together by English name: it links a locale to its active flag and to the default language,
 * while the code is derived from it.
 */
#include "modules/localization/Scriptables/LanguageConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "modules/localization/LocalizationTestFixture.h"

namespace CorvaneGames::Localization::Testing {
namespace {

using Scriptables::LanguageConfig;

class LanguageConfigTest : public LocalizationTestFixture {
protected:
    // Fills the fields as given and runs no validation, so tests can start from inconsistent data.
    // Both the keys of the flags and the default language are English names, not codes.
    static LanguageConfig Make(std::vector<Engine::Locale> locales, std::map<std::string, bool> active,
                               std::string defaultLanguage) {
        LanguageConfig config;
        config.locales = std::move(locales);
        config.ActiveLocaleSettings = std::move(active);
        config.DefaultLanguage = std::move(defaultLanguage);
        return config;
    }
};

TEST_F(LanguageConfigTest, TheAssetReadsItsLocalesAndTheActiveOnesInListOrder) {
    Start();
    LanguageConfig* config = Ombrel::Config();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Locales().size(), 3u);
    EXPECT_EQ(config->Locales()[1].englishName, "Turkish");
    EXPECT_EQ(config->LogLevel, Utilities::LogFlags::All);
    std::vector<std::string> active;
    for (const Engine::Locale& locale : config->ActiveLocales())
        active.push_back(locale.Code());
    EXPECT_EQ(active, (std::vector<std::string>{"en", "tr"}));
    // The asset's code is "tr"; the identifier lookup finds it for "TR" too, so letter case does
    // not matter here. An unknown code gives null, as the next line shows.
    EXPECT_EQ(config->GetLocale(Engine::LocaleIdentifier{"TR"})->englishName, "Turkish");
    EXPECT_EQ(config->GetLocale("xx"), nullptr);
}

// Validation rebuilds the flags from the locale list. "Klingon" has no locale and goes, "French"
// had no flag and comes in as false, "Turkish" keeps its true, and "English" is switched on with a
// warning because it is the default.
TEST_F(LanguageConfigTest, ValidationDerivesTheDefaultCodeRebuildsTheFlagsAndActivatesTheDefault) {
    Start();
    LanguageConfig config = Make({Engine::Locale::FromCode("en"), Engine::Locale::Create("tr", "Turkish"),
                                  Engine::Locale::Create("fr", "French")},
                                 {{"English", false}, {"Turkish", true}, {"Klingon", true}}, "English");
    // "tr" belongs to a listed locale and "xx" does not, so one line of error text is expected.
    // The font error does not stop the rest of the validation.
    config.SpecialFonts = {{"tr", "T"}, {"xx", "X"}};
    config.OnValidate();
    EXPECT_EQ(config.DefaultLanguageCode, "en");
    const std::map<std::string, bool> expected = {{"English", true}, {"Turkish", true}, {"French", false}};
    EXPECT_EQ(config.ActiveLocaleSettings, expected);
    EXPECT_EQ(config.defaultLanguageError, "Font xx does not exist\n");
    EXPECT_TRUE(Log().Contains(Engine::LogLevel::Warning, "Default Language Set to Active."));
}

// With no locale named "English" the validation stops before it derives the code or rebuilds the
// flags, so "en" and the inactive Turkish stay as they were, and the default is not activated.
TEST_F(LanguageConfigTest, AMissingDefaultLanguageIsReportedAndNothingElseChanges) {
    Start();
    LanguageConfig config = Make({Engine::Locale::Create("tr", "Turkish")}, {{"Turkish", false}}, "English");
    config.DefaultLanguageCode = "en";
    config.OnValidate();
    EXPECT_EQ(config.defaultLanguageError, "Default Language Does Not Exist!");
    EXPECT_EQ(config.DefaultLanguageCode, "en");
    EXPECT_EQ(config.ActiveLocaleSettings.at("Turkish"), false);
}

// Flags are keyed by English name, so "en" and "en-GB" under the same name collide. OnValidate
// returns normally and leaves the error in the log.
TEST_F(LanguageConfigTest, TwoLocalesWithOneEnglishNameEndTheValidationWithAnError) {
    Start();
    LanguageConfig config = Make(
        {Engine::Locale::Create("en", "English"), Engine::Locale::Create("en-GB", "English")}, {}, "English");
    config.OnValidate();
    bool logged = false;
    for (const std::string& text : Log().Texts())
        logged = logged || text.find("same key") != std::string::npos;
    EXPECT_TRUE(logged);
}

// A new locale starts inactive. Each call gets a freshly made Locale, so entries are matched by
// value, not by object; removing returns false once the entry is gone.
TEST_F(LanguageConfigTest, AddAndRemoveLocaleWorkOnTheActiveFlags) {
    Start();
    LanguageConfig config;
    config.AddLocale(Engine::Locale::Create("tr", "Turkish"));
    EXPECT_EQ(config.ActiveLocaleSettings.at("Turkish"), false);
    config.ActiveLocaleSettings["Turkish"] = true;
    config.AddLocale(Engine::Locale::Create("tr", "Turkish"));  // an existing entry keeps its flag
    EXPECT_TRUE(config.ActiveLocaleSettings.at("Turkish"));
    EXPECT_TRUE(config.RemoveLocale(Engine::Locale::Create("tr", "Turkish")));
    EXPECT_FALSE(config.RemoveLocale(Engine::Locale::Create("tr", "Turkish")));
}

}  // namespace
}  // namespace CorvaneGames::Localization::Testing
