/*
 * Checks how LocalizationSettings picks a first locale and tells handlers about later changes. The
 * first read of SelectedLocale() matches the system language against the available locales and
 * falls back to the first in the list. After that SetSelectedLocale() notifies handlers when the
 * code really changes.
 */
#include "engine/localization/LocalizationSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/LocalesProvider.h"

namespace Engine {
namespace {

// Keeps the order of the codes, which matters because the first locale is the fallback.
std::shared_ptr<LocalesProvider> Locales(const std::vector<std::string>& codes) {
    auto provider = std::make_shared<LocalesProvider>();
    for (const auto& code : codes) {
        provider->AddLocale(Locale::FromCode(code));
    }
    return provider;
}

struct FirstPickCase {
    SystemLanguage system;
    std::vector<std::string> available;
    std::string expected;  // empty: none
};

TEST(LocalizationSettingsTest, FirstSelectionFollowsTheSystemLanguage) {
    // Portuguese accepts the regional "pt-BR". German is not on offer and gives the first entry,
    // "en", while Unknown gives "tr" because that list starts with it. An empty list gives null.
    const std::vector<FirstPickCase> cases = {
        {SystemLanguage::Turkish, {"en", "tr"}, "tr"},
        {SystemLanguage::Portuguese, {"en", "pt-BR"}, "pt-BR"},
        {SystemLanguage::German, {"en", "tr"}, "en"},
        {SystemLanguage::Unknown, {"tr", "en"}, "tr"},
        {SystemLanguage::English, {}, ""},
    };
    for (const auto& c : cases) {
        LocalizationSettings settings;
        settings.SetSystemLanguage(c.system);
        settings.SetAvailableLocales(Locales(c.available));
        int events = 0;
        // Added before the first read, so an event raised by the first pick would be counted. None
        // is expected.
        settings.AddSelectedLocaleChanged([&](const Locale&) { ++events; });
        const Locale* selected = settings.SelectedLocale();
        if (c.expected.empty()) {
            EXPECT_EQ(selected, nullptr);
        } else {
            ASSERT_NE(selected, nullptr) << c.expected;
            EXPECT_EQ(selected->Code(), c.expected);
        }
        EXPECT_EQ(events, 0);
    }
}

TEST(LocalizationSettingsTest, ChangingTheSelectionNotifiesOncePerChange) {
    LocalizationSettings settings;
    settings.SetAvailableLocales(Locales({"en", "tr"}));
    std::vector<std::string> seen;
    settings.AddSelectedLocaleChanged([&](const Locale& locale) { seen.push_back(locale.Code()); });
    settings.SetSelectedLocale(Locale::FromCode("tr"));
    // Same locale in other letter case, so no event follows and seen gets two entries from three
    // calls.
    settings.SetSelectedLocale(Locale::FromCode("TR"));
    settings.SetSelectedLocale(Locale::FromCode("en"));
    EXPECT_EQ(seen, (std::vector<std::string>{"tr", "en"}));
}

TEST(LocalizationSettingsTest, HandlerRemovedDuringTheEventIsNotCalled) {
    LocalizationSettings settings;
    int secondCalls = 0;
    // Declared ahead of the first handler, which captures it by reference and reads it when the
    // event runs. By then it holds the second handler's token, so the removal takes effect within
    // the event already under way.
    int second = 0;
    settings.AddSelectedLocaleChanged([&](const Locale&) { settings.RemoveSelectedLocaleChanged(second); });
    second = settings.AddSelectedLocaleChanged([&](const Locale&) { ++secondCalls; });
    settings.SetSelectedLocale(Locale::FromCode("tr"));
    EXPECT_EQ(secondCalls, 0);
}

TEST(LocalizationSettingsTest, SystemLanguageIsASetting) {
    LocalizationSettings settings;
    EXPECT_EQ(settings.GetSystemLanguage(), SystemLanguage::English);
    settings.SetSystemLanguage(SystemLanguage::Turkish);
    EXPECT_EQ(settings.SystemLanguageCode(), "tr");
}

}  // namespace
}  // namespace Engine
