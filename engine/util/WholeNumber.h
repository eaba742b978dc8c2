#pragma once

#include <cctype>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

namespace Engine {

// Decimal whole numbers read from text, the one way remote settings, debug-page inputs and typed-in values
// are read. Read takes the longest leading part of the text that is a whole number, as C's strtol does:
// an optional '-', then decimal digits; with Leading::SpaceAndPlus also white space before it and a '+'
// sign. Callers then decide what the unread rest or an out-of-range value means for them.
class WholeNumber {
public:
    enum class Leading { Strict, SpaceAndPlus };

    template <std::integral T>
    struct Result {
        T value = 0;  // clamped to T's range when the digits are out of range
        size_t used = 0;  // characters read; 0 when the text does not start with a number
        bool outOfRange = false;

        // The whole text is one number in range.
        bool IsWhole(std::string_view text) const { return used != 0 && used == text.size() && !outOfRange; }
    };

    template <std::integral T>
    static Result<T> Read(std::string_view text, Leading leading = Leading::Strict) {
        Result<T> result;
        size_t start = 0;
        if (leading == Leading::SpaceAndPlus) {
            while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
                ++start;
            if (start + 1 < text.size() && text[start] == '+' && text[start + 1] != '-')
                ++start;
        }
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        auto [end, error] = std::from_chars(first, last, result.value);
        if (error == std::errc::invalid_argument)
            return Result<T>{};
        result.used = static_cast<size_t>(end - text.data());
        if (error == std::errc::result_out_of_range) {
            result.outOfRange = true;
            result.value = *first == '-' ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        }
        return result;
    }

    // The value when the whole text is one number in range, else nothing.
    template <std::integral T>
    static std::optional<T> Parse(std::string_view text, Leading leading = Leading::Strict) {
        const Result<T> result = Read<T>(text, leading);
        if (!result.IsWhole(text))
            return std::nullopt;
        return result.value;
    }
};

}  // namespace Engine
