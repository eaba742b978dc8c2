/*
 * Maps each SystemLanguage value to a language code and an English name through one constant
 * table. Both public functions go through Row, so the code and the name of a language come from
 * the same entry. Nothing is allocated or changed at run time.
 */
#include "engine/localization/SystemLanguage.h"

#include <array>

namespace Engine {

namespace {

// The views point at string literals, so what the public functions return stays valid for the
// whole run of the program.
struct LanguageRow {
    SystemLanguage language;
    std::string_view code;
    std::string_view name;
};

// The Unknown row must stay last, because Row falls back to the last element. The order of the
// other rows is free, and the array size is deduced from the list, so a new language needs just
// its enum value and a row here.
constexpr std::array kLanguages = {
    LanguageRow{SystemLanguage::Afrikaans, "af", "Afrikaans"},
    LanguageRow{SystemLanguage::Arabic, "ar", "Arabic"},
    LanguageRow{SystemLanguage::Basque, "eu", "Basque"},
    LanguageRow{SystemLanguage::Belarusian, "be", "Belarusian"},
    LanguageRow{SystemLanguage::Bulgarian, "bg", "Bulgarian"},
    LanguageRow{SystemLanguage::Catalan, "ca", "Catalan"},
    LanguageRow{SystemLanguage::Chinese, "zh", "Chinese"},
    LanguageRow{SystemLanguage::Czech, "cs", "Czech"},
    LanguageRow{SystemLanguage::Danish, "da", "Danish"},
    LanguageRow{SystemLanguage::Dutch, "nl", "Dutch"},
    LanguageRow{SystemLanguage::English, "en", "English"},
    LanguageRow{SystemLanguage::Estonian, "et", "Estonian"},
    LanguageRow{SystemLanguage::Faroese, "fo", "Faroese"},
    LanguageRow{SystemLanguage::Finnish, "fi", "Finnish"},
    LanguageRow{SystemLanguage::French, "fr", "French"},
    LanguageRow{SystemLanguage::German, "de", "German"},
    LanguageRow{SystemLanguage::Greek, "el", "Greek"},
    LanguageRow{SystemLanguage::Hebrew, "he", "Hebrew"},
    LanguageRow{SystemLanguage::Hungarian, "hu", "Hungarian"},
    LanguageRow{SystemLanguage::Icelandic, "is", "Icelandic"},
    LanguageRow{SystemLanguage::Indonesian, "id", "Indonesian"},
    LanguageRow{SystemLanguage::Italian, "it", "Italian"},
    LanguageRow{SystemLanguage::Japanese, "ja", "Japanese"},
    LanguageRow{SystemLanguage::Korean, "ko", "Korean"},
    LanguageRow{SystemLanguage::Latvian, "lv", "Latvian"},
    LanguageRow{SystemLanguage::Lithuanian, "lt", "Lithuanian"},
    LanguageRow{SystemLanguage::Norwegian, "no", "Norwegian"},
    LanguageRow{SystemLanguage::Polish, "pl", "Polish"},
    LanguageRow{SystemLanguage::Portuguese, "pt", "Portuguese"},
    LanguageRow{SystemLanguage::Romanian, "ro", "Romanian"},
    LanguageRow{SystemLanguage::Russian, "ru", "Russian"},
    LanguageRow{SystemLanguage::SerboCroatian, "sh", "Serbo-Croatian"},
    LanguageRow{SystemLanguage::Slovak, "sk", "Slovak"},
    LanguageRow{SystemLanguage::Slovenian, "sl", "Slovenian"},
    LanguageRow{SystemLanguage::Spanish, "es", "Spanish"},
    LanguageRow{SystemLanguage::Swedish, "sv", "Swedish"},
    LanguageRow{SystemLanguage::Thai, "th", "Thai"},
    LanguageRow{SystemLanguage::Turkish, "tr", "Turkish"},
    LanguageRow{SystemLanguage::Ukrainian, "uk", "Ukrainian"},
    LanguageRow{SystemLanguage::Vietnamese, "vi", "Vietnamese"},
    LanguageRow{SystemLanguage::ChineseSimplified, "zh-Hans", "Chinese (Simplified)"},
    LanguageRow{SystemLanguage::ChineseTraditional, "zh-Hant", "Chinese (Traditional)"},
    LanguageRow{SystemLanguage::Hindi, "hi", "Hindi"},
    LanguageRow{SystemLanguage::Unknown, "", "Unknown"},
};

// Searches by value rather than indexing by the enum, so table and enum may differ in order.
// Turkish, for instance, yields the row with "tr" and "Turkish".
const LanguageRow& Row(SystemLanguage language) {
    for (const auto& row : kLanguages) {
        if (row.language == language) {
            return row;
        }
    }
    // An enum value without a row, or a number cast from outside the enum, is treated like Unknown
    // instead of failing.
    return kLanguages.back();
}

}  // namespace

std::string_view SystemLanguageCode(SystemLanguage language) { return Row(language).code; }

std::string_view SystemLanguageName(SystemLanguage language) { return Row(language).name; }

}  // namespace Engine
