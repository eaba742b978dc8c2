/*
 * Turns the configuration asset into the list of locales and keeps the active flags in step with
 * it. ReadDocument builds `locales` from the raw entries, and the queries and OnValidate work from
 * that list. The active flags live in a separate map keyed by English name, so a locale and its
 * flag are joined only through that name.
 */
#include "modules/localization/Scriptables/LanguageConfig.h"

#include <set>
#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

namespace CorvaneGames::Localization::Scriptables {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::AssetRegistry::Register<LanguageConfig>(), true);

}  // namespace

void LocaleEntry::DescribeFields(Engine::FieldTableBuilder<LocaleEntry>& t) {
    t.Field("code", &LocaleEntry::code);
    t.Field("englishName", &LocaleEntry::englishName);
    t.Field("displayName", &LocaleEntry::displayName);
}

void LanguageConfig::DescribeFields(Engine::FieldTableBuilder<LanguageConfig>& t) {
    t.Field("LogLevel", &LanguageConfig::LogLevel);
    // The asset's "locales" key fills the raw entries, not the public `locales`, which
    // ReadDocument derives from them.
    t.Field("locales", &LanguageConfig::localeEntries_);
    t.Field("ActiveLocaleSettings", &LanguageConfig::ActiveLocaleSettings);
    t.Field("SpecialFonts", &LanguageConfig::SpecialFonts);
    t.Field("DefaultFont", &LanguageConfig::DefaultFont);
    t.Field("DefaultLanguage", &LanguageConfig::DefaultLanguage);
    t.Field("DefaultLanguageCode", &LanguageConfig::DefaultLanguageCode);
    t.Field("defaultLanguageError", &LanguageConfig::defaultLanguageError);
}

// The base class must read first, because it fills localeEntries_. When it fails, `locales` keeps
// its former content.
bool LanguageConfig::ReadDocument(const nlohmann::json& document, Engine::FieldReadContext& context) {
    if (!Asset::ReadDocument(document, context))
        return false;
    // Without this, reading the asset a second time would append every locale again.
    locales.clear();
    for (const LocaleEntry& entry : localeEntries_) {
        locales.push_back(entry.englishName.empty()
                              ? Engine::Locale::FromCode(entry.code)
                              : Engine::Locale::Create(entry.code, entry.englishName, entry.displayName));
    }
    return true;
}

std::vector<Engine::Locale> LanguageConfig::ActiveLocales() const {
    std::vector<Engine::Locale> active;
    for (const Engine::Locale& locale : locales) {
        auto found = ActiveLocaleSettings.find(locale.englishName);
        if (found != ActiveLocaleSettings.end() && found->second)
            active.push_back(locale);
    }
    return active;
}

// The pointer refers to an element of `locales`, so it must not be kept across a ReadDocument,
// which rebuilds the list.
const Engine::Locale* LanguageConfig::GetLocale(const std::string& code) const {
    for (const Engine::Locale& locale : locales) {
        if (Engine::SameLocaleCode(locale.Code(), code))
            return &locale;
    }
    return nullptr;
}

// Touches only the flags, not `locales`. An entry already marked active stays active, since
// try_emplace does not overwrite.
void LanguageConfig::AddLocale(const Engine::Locale& locale) {
    ActiveLocaleSettings.try_emplace(locale.englishName, false);
}

// The locale stays in `locales`, so the next successful OnValidate gives it an inactive entry
// again.
bool LanguageConfig::RemoveLocale(const Engine::Locale& locale) {
    return ActiveLocaleSettings.erase(locale.englishName) > 0;
}

void LanguageConfig::OnValidate() {
    try {
        const Engine::Locale* defaultLocale = nullptr;
        for (const Engine::Locale& locale : locales) {
            if (locale.englishName == DefaultLanguage) {
                defaultLocale = &locale;
                break;
            }
        }
        // Leaves early with the flags and the default code as they were.
        if (defaultLocale == nullptr) {
            defaultLanguageError = "Default Language Does Not Exist!";
            return;
        }
        defaultLanguageError = "";
        DefaultLanguageCode = defaultLocale->Code();

        // Built aside and moved in only after the loop, so a duplicate English name that throws
        // here leaves ActiveLocaleSettings unchanged. Flags of names no longer in `locales` are
        // dropped, and new names start inactive.
        std::map<std::string, bool> rebuilt;
        std::set<std::string> codes;
        for (const Engine::Locale& locale : locales) {
            if (rebuilt.count(locale.englishName) > 0)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            locale.englishName);
            auto former = ActiveLocaleSettings.find(locale.englishName);
            rebuilt[locale.englishName] = former != ActiveLocaleSettings.end() && former->second;
            codes.insert(locale.Code());
        }
        ActiveLocaleSettings = std::move(rebuilt);

        // Each unknown code adds one line to the report emptied above: a font under "xx" with no
        // such locale gives "Font xx does not exist".
        for (const auto& [key, font] : SpecialFonts) {
            if (codes.count(key) == 0)
                defaultLanguageError += "Font " + key + " does not exist\n";
        }
        // The default language was found in `locales`, so the rebuilt map already has its entry
        // and the lookup adds nothing.
        if (!ActiveLocaleSettings[DefaultLanguage]) {
            Engine::Log::Warning("Default Language Set to Active.");
            ActiveLocaleSettings[DefaultLanguage] = true;
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    }
}

}  // namespace CorvaneGames::Localization::Scriptables
