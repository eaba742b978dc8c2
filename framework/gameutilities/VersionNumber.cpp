/*
 * Turns dotted text such as "1.2.3" into a VersionNumber, or into nothing when any piece is
 * unusable. Parse cuts the text at every dot, checks the number of pieces and hands each one to
 * ParsePart, which trims it and converts it by hand. One refused piece refuses the whole text.
 */
#include "framework/gameutilities/VersionNumber.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <vector>

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

// The cast matters: std::isspace is undefined for a negative char other than EOF.
bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::optional<int> ParsePart(std::string_view part) {
    size_t begin = 0;
    size_t end = part.size();
    while (begin < end && IsBlank(part[begin]))
        ++begin;
    while (end > begin && IsBlank(part[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (part[begin] == '+' || part[begin] == '-')) {
        negative = part[begin] == '-';
        ++begin;
    }
    if (begin == end)
        return std::nullopt;
    int64_t value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(part[i])))
            return std::nullopt;
        value = value * 10 + (part[i] - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // 2147483648 gets past this test and is refused by the range test below.
        if (value > static_cast<int64_t>(INT_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < 0 || value > INT_MAX)
        return std::nullopt;  // "-0" is 0
    return static_cast<int>(value);
}

}  // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        // An empty piece is kept: "1..2" gives "1", "" and "2", and ParsePart then refuses the
        // empty one.
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    VersionNumber version;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = ParsePart(parts[i]);
        if (!value)
            return std::nullopt;
        version.parts_[i] = *value;
    }
    return version;
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
