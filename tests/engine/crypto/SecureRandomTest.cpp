#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Engine::Crypto {
namespace {

TEST(SecureRandomTest, DeliversTheRequestedCount) {
    EXPECT_TRUE(SecureRandom::Bytes(0).empty());
    EXPECT_EQ(SecureRandom::Bytes(32).size(), 32u);
    EXPECT_EQ(SecureRandom::Bytes(1000).size(), 1000u);
}

TEST(SecureRandomTest, EveryDrawIsFresh) {
    // Two equal 32-byte draws would mean a broken generator (chance 2^-256 otherwise).
    const auto salt = SecureRandom::Bytes(32);
    const auto iv = SecureRandom::Bytes(32);
    EXPECT_NE(salt, iv);
}

TEST(SecureRandomTest, FillsTheWholeBuffer) {
    // Each 64-byte tail stays all zero only if the fill stopped short.
    std::array<std::uint8_t, 4096> buffer{};
    SecureRandom::Fill(buffer);
    EXPECT_FALSE(std::all_of(buffer.end() - 64, buffer.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_FALSE(std::all_of(buffer.begin(), buffer.begin() + 64, [](std::uint8_t b) { return b == 0; }));
}

}  // namespace
}  // namespace Engine::Crypto
