#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Names a locale by its language code: "en", "tr", "pt-BR", "zh-Hans".
struct LocaleIdentifier {
    std::string code;

    bool operator==(const LocaleIdentifier&) const = default;
};

// One locale record: its identifier, the English name of its culture ("English", "Portuguese (Brazil)")
// and the name shown to people ("English (en)").
struct Locale {
    LocaleIdentifier identifier;
    std::string englishName;
    std::string displayName;

    const std::string& Code() const { return identifier.code; }

    // A record for `code` with the names of the built-in culture table; an unknown code gets the code
    // itself as both names. Language codes compare without regard to letter case ("pt-br" finds "pt-BR").
    static Locale FromCode(std::string_view code);
    // A record with explicit names; an empty display name becomes "<englishName> (<code>)".
    static Locale Create(std::string code, std::string englishName, std::string displayName = {});

    bool operator==(const Locale&) const = default;
};

// Case-insensitive comparison of two language codes.
bool SameLocaleCode(std::string_view a, std::string_view b);

}  // namespace Engine
