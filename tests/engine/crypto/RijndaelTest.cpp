/*
 * Checks the bare 32-byte block cipher, without chaining or padding: known answers in both
 * directions, work within a single buffer, and refusal of other key lengths. Test values are kept
 * as hex text; FromHex and ToBlock turn them into keys and blocks, and ToHex turns results back so
 * that a mismatch is readable.
 */
#include "engine/crypto/Rijndael.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "tests/engine/crypto/HexUtil.h"

namespace Engine::Crypto {
namespace {

using CryptoTest::FromHex;
using CryptoTest::ToHex;
using Block = std::array<std::uint8_t, Rijndael::kBlockSize>;

// Input shorter than a block leaves zeros at the end. It must not be longer, because the copy runs
// to the end of bytes, not of block.
Block ToBlock(const std::vector<std::uint8_t>& bytes) {
    Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// All hex: plain and cipher have 64 digits for 32 bytes, and key has 32, 48 or 64 digits.
struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published answers for a 256-bit block, one per key size.
constexpr KnownAnswer kKnownAnswers[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

TEST(RijndaelTest, MatchesKnownAnswersForEveryKeySize) {
    for (const KnownAnswer& row : kKnownAnswers) {
        SCOPED_TRACE(row.key);
        const Rijndael cipher(FromHex(row.key));
        const Block plain = ToBlock(FromHex(row.plain));
        Block out{};
        cipher.EncryptBlock(plain, out);
        EXPECT_EQ(ToHex(out), row.cipher);

        Block back{};
        cipher.DecryptBlock(out, back);
        EXPECT_EQ(ToHex(back), row.plain);
    }
}

// Input and output are the same buffer, so the cipher must not overwrite bytes it has yet to read.
TEST(RijndaelTest, WorksInPlace) {
    const KnownAnswer& row = kKnownAnswers[2];
    const Rijndael cipher(FromHex(row.key));
    Block block = ToBlock(FromHex(row.plain));
    cipher.EncryptBlock(block, block);
    EXPECT_EQ(ToHex(block), row.cipher);
    cipher.DecryptBlock(block, block);
    EXPECT_EQ(ToHex(block), row.plain);
}

TEST(RijndaelTest, RejectsKeysOfOtherSizes) {
    // One byte either side of the valid sizes 16, 24 and 32, plus 0, 1, 20 and 64.
    for (std::size_t size : {0u, 1u, 15u, 17u, 20u, 23u, 25u, 31u, 33u, 64u}) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> key(size, 0x5a);
        // The braces matter: Rijndael(key) as a statement would declare a new variable named key
        // instead of passing the key.
        EXPECT_THROW(Rijndael{key}, std::invalid_argument);
    }
}

}  // namespace
}  // namespace Engine::Crypto
