#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

// Base64 with the standard alphabet and '=' fill, no line breaks (RFC 4648, section 4).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Strict: the text must be a whole number of 4-character groups from the alphabet, with at most two
    // '=' only at the very end and zero unused bits before them. Anything else (whitespace included)
    // yields nothing.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Engine::Crypto
