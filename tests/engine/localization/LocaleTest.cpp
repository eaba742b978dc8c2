/*
 * Checks how locale codes are normalised and named, how system languages map to codes, and how
 * LocalesProvider uses codes as keys without regard to case.
 */
#include "engine/localization/Locale.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/localization/LocalesProvider.h"
#include "engine/localization/SystemLanguage.h"

namespace Engine {
namespace {

struct FromCodeCase {
    std::string input;
    // The code after its letter case has been normalised, as in "pt-br" to "pt-BR".
    std::string code;
    std::string englishName;
};

TEST(LocaleTest, FromCodeNamesKnownCultures) {
    // An unknown culture such as "xx-YY" is not refused: its code doubles as its English name.
    const std::vector<FromCodeCase> cases = {
        {"en", "en", "English"},
        {"tr", "tr", "Turkish"},
        {"pt-br", "pt-BR", "Portuguese (Brazil)"},
        {"zh-Hans", "zh-Hans", "Chinese (Simplified)"},
        {"xx-YY", "xx-YY", "xx-YY"},
    };
    for (const auto& c : cases) {
        const Locale locale = Locale::FromCode(c.input);
        EXPECT_EQ(locale.Code(), c.code) << c.input;
        EXPECT_EQ(locale.englishName, c.englishName) << c.input;
    }
    EXPECT_EQ(Locale::FromCode("tr").displayName, "Turkish (tr)");
    // Create takes its display name from the caller, whereas FromCode builds one from the English
    // name and the code.
    EXPECT_EQ(Locale::Create("de", "German", "Deutsch").displayName, "Deutsch");
}

TEST(LocaleTest, SystemLanguagesGiveTheirCodes) {
    EXPECT_EQ(SystemLanguageCode(SystemLanguage::Turkish), "tr");
    EXPECT_EQ(SystemLanguageCode(SystemLanguage::ChineseTraditional), "zh-Hant");
    // Unknown has a name but no code, so callers must expect an empty string.
    EXPECT_EQ(SystemLanguageCode(SystemLanguage::Unknown), "");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST(LocalesProviderTest, KeepsOneRecordPerCode) {
    // "EN" has the same code as "en", so three locales leave two records.
    LocalesProvider provider({Locale::FromCode("en"), Locale::FromCode("tr"), Locale::FromCode("EN")});
    ASSERT_EQ(provider.Locales().size(), 2u);
    ASSERT_NE(provider.GetLocale(LocaleIdentifier{"TR"}), nullptr);
    EXPECT_EQ(provider.GetLocale(LocaleIdentifier{"TR"})->englishName, "Turkish");
    EXPECT_EQ(provider.GetLocale(LocaleIdentifier{"de"}), nullptr);
    EXPECT_TRUE(provider.RemoveLocale(Locale::FromCode("en")));
    // The record is already gone, which is reported as false and changes nothing.
    EXPECT_FALSE(provider.RemoveLocale(Locale::FromCode("en")));
    ASSERT_EQ(provider.Locales().size(), 1u);
    EXPECT_EQ(provider.Locales()[0].Code(), "tr");
}

}  // namespace
}  // namespace Engine
