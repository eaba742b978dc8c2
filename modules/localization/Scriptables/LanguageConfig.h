#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/localization/ILocalesProvider.h"
#include "engine/localization/Locale.h"
#include "framework/logging/LogFlags.h"

namespace CorvaneGames::Localization::Scriptables {

// One locale as the configuration asset writes it; an empty English name takes the engine's culture table.
struct LocaleEntry {
    std::string code;
    std::string englishName;
    std::string displayName;

    static void DescribeFields(Engine::FieldTableBuilder<LocaleEntry>& t);
};

// The localization module's configuration, "Config/LanguageConfig"; it also serves as the engine's locale
// provider. Special fonts are keyed by language code, both at run time and in validation.
class LanguageConfig : public Engine::Asset, public Engine::ILocalesProvider {
    ENGINE_ASSET(LanguageConfig)

public:
    Utilities::LogFlags LogLevel = static_cast<Utilities::LogFlags>(12);  // Warning | Error
    std::vector<Engine::Locale> locales;
    // English name -> whether the language may be selected (no entry: inactive).
    std::map<std::string, bool> ActiveLocaleSettings;
    // Language code -> font name.
    std::map<std::string, std::string> SpecialFonts;
    std::string DefaultFont;
    std::string DefaultLanguage = "English";
    std::string DefaultLanguageCode = "en";  // derived by validation
    std::string defaultLanguageError;        // the last validation report

    // The engine's locale provider.
    const std::vector<Engine::Locale>& Locales() const override { return locales; }
    const Engine::Locale* GetLocale(const Engine::LocaleIdentifier& identifier) const override {
        return GetLocale(identifier.code);
    }
    // Adds an inactive entry under the locale's English name unless it has one.
    void AddLocale(const Engine::Locale& locale) override;
    // Removes the entry under the locale's English name; false when there was none.
    bool RemoveLocale(const Engine::Locale& locale) override;

    // The records of `locales` whose English name is marked active, in list order.
    std::vector<Engine::Locale> ActiveLocales() const;
    // The first record with that code (case-insensitive), or null.
    const Engine::Locale* GetLocale(const std::string& code) const;

    // Validates and normalises (the editor calls it when the asset changes).
    void OnValidate();
    void Initialize() {}
    void CreateSampleLanguageSheet() {}

    static void DescribeFields(Engine::FieldTableBuilder<LanguageConfig>& t);
    bool ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) override;

private:
    std::vector<LocaleEntry> localeEntries_;
};

}  // namespace CorvaneGames::Localization::Scriptables
