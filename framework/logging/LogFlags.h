#pragma once

#include <string>
#include <string_view>

#include "engine/assets/EnumTraits.h"
#include "engine/util/Format.h"

namespace CorvaneGames::Utilities {

// Level bits of a logger; a line is written only when its bit is set in the logger and in the global mask.
enum class LogFlags : int { None = 0, Debug = 1, Info = 2, Warning = 4, Error = 8, All = 15 };

constexpr LogFlags operator|(LogFlags a, LogFlags b) {
    return static_cast<LogFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LogFlags operator&(LogFlags a, LogFlags b) {
    return static_cast<LogFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr LogFlags operator~(LogFlags a) { return static_cast<LogFlags>(~static_cast<int>(a) & 15); }
constexpr bool HasFlag(LogFlags flags, LogFlags bit) {
    return (static_cast<int>(flags) & static_cast<int>(bit)) == static_cast<int>(bit);
}

// Named like a flags enumeration prints: "None", "All", a single name, or the set names joined by ", "
// ("Debug, Info"); bits outside All print as the plain number.
std::string ToString(LogFlags flags);
// Accepts a name, a ", "/"|" separated list of names or a number; false (out unchanged) otherwise.
bool TryParse(std::string_view text, LogFlags& out);

}  // namespace CorvaneGames::Utilities

// The framework's own code names these as Utilities::LogFlags too (its Utilities namespace is nested).
namespace CorvaneGames::Pellmark::Utilities {
using CorvaneGames::Utilities::HasFlag;
using CorvaneGames::Utilities::LogFlags;
}  // namespace CorvaneGames::Pellmark::Utilities

// Configuration assets name single levels ("Error", "All"); combinations are written as their number.
template <>
struct Engine::EnumTraits<CorvaneGames::Utilities::LogFlags> {
    using LogFlags = CorvaneGames::Utilities::LogFlags;
    static constexpr Engine::EnumEntry<LogFlags> kEntries[] = {
        {LogFlags::None, "None"},       {LogFlags::Debug, "Debug"}, {LogFlags::Info, "Info"},
        {LogFlags::Warning, "Warning"}, {LogFlags::Error, "Error"}, {LogFlags::All, "All"},
    };
};

template <>
struct Engine::FormatValue<CorvaneGames::Utilities::LogFlags> {
    static std::string Format(CorvaneGames::Utilities::LogFlags value, std::string_view) {
        return CorvaneGames::Utilities::ToString(value);
    }
};
