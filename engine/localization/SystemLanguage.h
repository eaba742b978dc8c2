#pragma once

#include <string_view>

namespace Engine {

// The language a device reports for its user interface.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown
};

// The language code of a system language ("tr" for Turkish, "zh-Hans" for ChineseSimplified); the empty
// code for Unknown.
std::string_view SystemLanguageCode(SystemLanguage language);
// The English name of a system language's culture ("Turkish"); "Unknown" for Unknown.
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace Engine
