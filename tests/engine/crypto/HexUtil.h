/*
 * Turns bytes into lowercase hex and back, so that crypto results can be compared as readable
 * strings, and text into its raw bytes.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Hex and text helpers shared by the crypto tests.
namespace CryptoTest {

// Reads digits in pairs, high nibble first: "2b" gives 2 << 4 | 11 = 0x2b. The input must hold hex
// digits only; an unpaired last digit is dropped.
inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    const auto nibble = [](char c) -> std::uint8_t {
        if (c >= '0' && c <= '9') {
            return static_cast<std::uint8_t>(c - '0');
        }
        // Setting bit 0x20 folds upper case to lower, so 'B' and 'b' both give 11.
        return static_cast<std::uint8_t>((c | 0x20) - 'a' + 10);
    };
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>((nibble(hex[i]) << 4) | nibble(hex[i + 1])));
    }
    return bytes;
}

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace CryptoTest
