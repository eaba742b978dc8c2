/*
 * Converts bytes to Base64 text and back through a 24-bit group that holds three bytes or four
 * 6-bit values. Encode indexes the alphabet directly, while Decode uses the reverse table built
 * from that alphabet at compile time, so the two directions cannot drift apart. Decode gives up at
 * the first bad group and returns no partial result.
 */
#include "engine/crypto/Base64.h"

#include <array>

namespace Engine::Crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kFill = '=';
constexpr std::uint8_t kInvalid = 0xff;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (static_cast<std::uint32_t>(bytes[i]) << 16) |
                                    (static_cast<std::uint32_t>(bytes[i + 1]) << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 0x3f]);
        text.push_back(kAlphabet[(group >> 12) & 0x3f]);
        text.push_back(kAlphabet[(group >> 6) & 0x3f]);
        text.push_back(kAlphabet[group & 0x3f]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: the single byte 0x4d becomes 0x4d0000, giving 'T'
        // (19), 'Q' (16) and two fills.
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        }
        text.push_back(kAlphabet[(group >> 18) & 0x3f]);
        text.push_back(kAlphabet[(group >> 12) & 0x3f]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3f] : kFill);
        text.push_back(kFill);
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t fill = 0;
    if (!text.empty() && text.back() == kFill) {
        // The size is a non-zero multiple of 4 here, so size - 2 stays in range.
        fill = text[text.size() - 2] == kFill ? 2 : 1;
    }

    std::vector<std::uint8_t> bytes;
    // Cannot wrap below zero, since fill is non-zero only when there is at least one group; "TQ=="
    // reserves 3 - 2 = 1 byte.
    bytes.reserve(text.size() / 4 * 3 - fill);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Fill characters may stand only in the last group; every other character must decode.
        const std::size_t dataChars = last ? 4 - fill : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint32_t value = 0;
            if (k < dataChars) {
                // '=' has no table entry, so a fill among the data characters is refused too:
                // "T===" counts two fills and fails on its second character.
                value = kDecodeTable[static_cast<unsigned char>(text[i + k])];
                if (value == kInvalid) {
                    return std::nullopt;
                }
            }
            group = (group << 6) | value;
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (dataChars >= 3) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (dataChars == 4) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
        // A canonical encoding leaves the bits after the last byte zero.
        const std::uint32_t unusedMask = dataChars == 2 ? 0xffffu : dataChars == 3 ? 0xffu : 0u;
        // "TR==" gives the group 0x4d1000, whose low 16 bits are not zero, so it is refused
        // instead of decoding to the same byte as "TQ==".
        if ((group & unusedMask) != 0) {
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace Engine::Crypto
