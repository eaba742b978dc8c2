/*
 * Names the failed operation of an ad for two users: ToString serves code and formatted text, and
 * the entry table serves the engine's enum handling. Both spell the names separately, so a new
 * value must be added to each.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/EnumTraits.h"
#include "engine/util/Format.h"

namespace CorvaneGames::DravikModule {

// Which operation of an ad failed.
enum class AdOpError : int32_t { Unspecified = 0, Load = 1, Display = 2 };

// There is no default case; a number outside the enum leaves the switch and reads as
// "Unspecified".
constexpr std::string_view ToString(AdOpError error) {
    switch (error) {
        case AdOpError::Load:
            return "Load";
        case AdOpError::Display:
            return "Display";
        case AdOpError::Unspecified:
            break;
    }
    return "Unspecified";
}

}  // namespace CorvaneGames::DravikModule

template <>
struct Engine::EnumTraits<CorvaneGames::DravikModule::AdOpError> {
    using E = CorvaneGames::DravikModule::AdOpError;
    static constexpr Engine::EnumEntry<E> kEntries[] = {
        {E::Unspecified, "Unspecified"},
        {E::Load, "Load"},
        {E::Display, "Display"},
    };
};

template <>
struct Engine::FormatValue<CorvaneGames::DravikModule::AdOpError> {
    // Passes the name along with the value, so the engine can apply the specifier to either.
    static std::string Format(CorvaneGames::DravikModule::AdOpError value, std::string_view specifier) {
        return Engine::FormatEnumName(value, CorvaneGames::DravikModule::ToString(value), specifier);
    }
};
