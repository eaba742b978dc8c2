#include "engine/localization/Locale.h"

#include <array>
#include <cctype>

#include "engine/localization/SystemLanguage.h"

namespace Engine {

namespace {

struct CultureRow {
    std::string_view code;
    std::string_view englishName;
};

// Regional cultures the system languages do not name.
constexpr std::array kRegionalCultures = {
    CultureRow{"pt-BR", "Portuguese (Brazil)"}, CultureRow{"pt-PT", "Portuguese (Portugal)"},
    CultureRow{"en-US", "English (United States)"}, CultureRow{"en-GB", "English (United Kingdom)"},
    CultureRow{"es-ES", "Spanish (Spain)"}, CultureRow{"es-MX", "Spanish (Mexico)"},
    CultureRow{"fr-CA", "French (Canada)"}, CultureRow{"zh-CN", "Chinese (Simplified, China)"},
    CultureRow{"zh-TW", "Chinese (Traditional, Taiwan)"},
};

constexpr std::array kSystemLanguages = {
    SystemLanguage::Afrikaans, SystemLanguage::Arabic, SystemLanguage::Basque, SystemLanguage::Belarusian,
    SystemLanguage::Bulgarian, SystemLanguage::Catalan, SystemLanguage::Chinese, SystemLanguage::Czech,
    SystemLanguage::Danish, SystemLanguage::Dutch, SystemLanguage::English, SystemLanguage::Estonian,
    SystemLanguage::Faroese, SystemLanguage::Finnish, SystemLanguage::French, SystemLanguage::German,
    SystemLanguage::Greek, SystemLanguage::Hebrew, SystemLanguage::Hungarian, SystemLanguage::Icelandic,
    SystemLanguage::Indonesian, SystemLanguage::Italian, SystemLanguage::Japanese, SystemLanguage::Korean,
    SystemLanguage::Latvian, SystemLanguage::Lithuanian, SystemLanguage::Norwegian, SystemLanguage::Polish,
    SystemLanguage::Portuguese, SystemLanguage::Romanian, SystemLanguage::Russian, SystemLanguage::SerboCroatian,
    SystemLanguage::Slovak, SystemLanguage::Slovenian, SystemLanguage::Spanish, SystemLanguage::Swedish,
    SystemLanguage::Thai, SystemLanguage::Turkish, SystemLanguage::Ukrainian, SystemLanguage::Vietnamese,
    SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional, SystemLanguage::Hindi,
};

}  // namespace

bool SameLocaleCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

Locale Locale::FromCode(std::string_view code) {
    for (const SystemLanguage language : kSystemLanguages) {
        if (SameLocaleCode(SystemLanguageCode(language), code)) {
            return Create(std::string(SystemLanguageCode(language)), std::string(SystemLanguageName(language)));
        }
    }
    for (const auto& row : kRegionalCultures) {
        if (SameLocaleCode(row.code, code)) {
            return Create(std::string(row.code), std::string(row.englishName));
        }
    }
    return Create(std::string(code), std::string(code));
}

Locale Locale::Create(std::string code, std::string englishName, std::string displayName) {
    Locale locale;
    if (displayName.empty()) {
        displayName = englishName + " (" + code + ")";
    }
    locale.identifier.code = std::move(code);
    locale.englishName = std::move(englishName);
    locale.displayName = std::move(displayName);
    return locale;
}

}  // namespace Engine
