/*
 * Converts LogFlags to text and back. What ToString prints, TryParse reads back to the same bits,
 * because the parser accepts names, lists and plain numbers alike.
 */
#include "framework/logging/LogFlags.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace CorvaneGames::Utilities {
namespace {

constexpr std::array<std::pair<LogFlags, std::string_view>, 4> kBitNames{{
    {LogFlags::Debug, "Debug"},
    {LogFlags::Info, "Info"},
    {LogFlags::Warning, "Warning"},
    {LogFlags::Error, "Error"},
}};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Adds to bits instead of replacing them, so the pieces of a list combine: "Debug|4" gives 1 + 4 =
// 5. Names are case-sensitive, and "None" adds nothing.
bool ParseOne(std::string_view text, int& bits) {
    text = Trim(text);
    if (text == "None") {
        return true;
    }
    if (text == "All") {
        bits |= static_cast<int>(LogFlags::All);
        return true;
    }
    for (auto& [flag, name] : kBitNames) {
        if (text == name) {
            bits |= static_cast<int>(flag);
            return true;
        }
    }
    int number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is not part of the number, so the ptr test is
    // what refuses "4x".
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        return false;
    }
    bits |= number;
    return true;
}

}  // namespace

std::string ToString(LogFlags flags) {
    int bits = static_cast<int>(flags);
    if (bits == 0) return "None";
    if (bits == static_cast<int>(LogFlags::All)) return "All";
    // Names could not express the extra bits: 17 is Debug plus 16 and prints as "17".
    if ((bits & ~static_cast<int>(LogFlags::All)) != 0) return std::to_string(bits);
    std::string out;
    for (auto& [flag, name] : kBitNames) {
        if (bits & static_cast<int>(flag)) {
            if (!out.empty()) out += ", ";
            out += name;
        }
    }
    return out;
}

bool TryParse(std::string_view text, LogFlags& out) {
    int bits = 0;
    size_t start = 0;
    // With <=, the empty piece after a trailing separator is examined too, so "Debug," fails, as
    // does an empty text.
    while (start <= text.size()) {
        size_t end = text.find_first_of(",|", start);
        if (end == std::string_view::npos) end = text.size();
        if (!ParseOne(text.substr(start, end - start), bits)) return false;
        start = end + 1;
    }
    // Assigned only once each piece has parsed, which leaves out untouched on failure.
    out = static_cast<LogFlags>(bits);
    return true;
}

}  // namespace CorvaneGames::Utilities
