/*
 * Tests CBC mode over a 32-byte block with PKCS#7 padding, using libmcrypt as a second
 * implementation. McryptCbc runs the raw chain and leaves padding alone, so tests either pad with
 * Pkcs7Pad and compare ciphertexts, or build a chosen final block and check what Decrypt reports.
 * Keys, IVs and plaintexts of the comparison come from one seeded generator, so a failing case
 * comes back on the next run. The other tests cover output length, chaining, misaligned input and
 * a wrong key.
 */
#include "engine/crypto/CbcCipher.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <array>
#include <random>
#include <vector>

#include "tests/engine/crypto/HexUtil.h"

namespace Engine::Crypto {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Iv = std::array<std::uint8_t, CbcCipher::kIvSize>;

// libmcrypt's "rijndael-256" in "cbc" mode: an independent implementation that neither pads nor unpads.
enum class Direction { Encrypt, Decrypt };

// Transforms its own copy of data in place and returns it. The length must already be a multiple
// of the block size, since nothing is padded here. If the module can't be opened, it records a
// test failure and returns an empty vector.
Bytes McryptCbc(Direction direction, const Bytes& key, const Iv& iv, Bytes data) {
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    MCRYPT td = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (td == nullptr) {  // MCRYPT_FAILED
        ADD_FAILURE() << "libmcrypt has no rijndael-256 in cbc mode";
        return {};
    }
    // The library is handed copies, so the caller's key and IV stay as they are whatever happens
    // to the buffers.
    Bytes keyCopy = key;
    Iv ivCopy = iv;
    EXPECT_EQ(mcrypt_generic_init(td, keyCopy.data(), static_cast<int>(keyCopy.size()), ivCopy.data()), 0);
    if (!data.empty()) {
        const int length = static_cast<int>(data.size());
        const int rc = direction == Direction::Encrypt ? mcrypt_generic(td, data.data(), length)
                                                       : mdecrypt_generic(td, data.data(), length);
        EXPECT_EQ(rc, 0);
    }
    // Order matters: deinit ends the session begun by mcrypt_generic_init and still needs td,
    // which is unusable once the module is closed.
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    return data;
}

// Appends 1 to 32 bytes, each holding the number appended. Length 33 gets 32 - 1 = 31 bytes of
// value 31; length 32 gets a whole extra block of 32s, so the result always ends in a pad length.
Bytes Pkcs7Pad(Bytes data) {
    const std::size_t padLength = CbcCipher::kBlockSize - data.size() % CbcCipher::kBlockSize;
    data.insert(data.end(), padLength, static_cast<std::uint8_t>(padLength));
    return data;
}

Bytes RandomBytes(std::mt19937& rng, std::size_t count) {
    // Draws int because the standard defines this distribution for short and wider integers, not
    // for byte types. Values stay within 0 to 255, so the cast below loses nothing.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(byte(rng));
    }
    return bytes;
}

Iv RandomIv(std::mt19937& rng) {
    Iv iv{};
    const Bytes bytes = RandomBytes(rng, iv.size());
    std::copy(bytes.begin(), bytes.end(), iv.begin());
    return iv;
}

TEST(CbcCipherTest, MatchesIndependentImplementationBothWays) {
    std::mt19937 rng(20240611);
    constexpr std::size_t kKeySizes[] = {16, 24, 32};
    // Lengths on and next to block boundaries, one long text, and then 24 random lengths up to
    // 300: 33 in all.
    std::vector<std::size_t> lengths = {0, 1, 31, 32, 33, 63, 64, 65, 4096};
    std::uniform_int_distribution<std::size_t> randomLength(0, 300);
    for (int i = 0; i < 24; ++i) {
        lengths.push_back(randomLength(rng));
    }

    for (std::size_t n = 0; n < lengths.size(); ++n) {
        // Cycles through the key sizes, so each is used for 11 of the 33 lengths. Key, IV and
        // plaintext are drawn from the same generator, so changing the order of these draws
        // changes every later case.
        const Bytes key = RandomBytes(rng, kKeySizes[n % 3]);
        const Iv iv = RandomIv(rng);
        const Bytes plain = RandomBytes(rng, lengths[n]);
        SCOPED_TRACE(testing::Message() << "key " << key.size() << " bytes, plaintext " << plain.size() << " bytes");

        const CbcCipher cipher(key);
        const Bytes ours = cipher.Encrypt(iv, plain);
        const Bytes theirs = McryptCbc(Direction::Encrypt, key, iv, Pkcs7Pad(plain));
        EXPECT_EQ(CryptoTest::ToHex(ours), CryptoTest::ToHex(theirs));

        // Decrypts the libmcrypt result, so a mistake made alike in Encrypt and Decrypt can't
        // cancel out.
        const auto back = cipher.Decrypt(iv, theirs);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, plain);
    }
}

TEST(CbcCipherTest, PaddingAlwaysAddsOneToThirtyTwoBytes) {
    const CbcCipher cipher(Bytes(32, 0x11));
    const Iv iv{};
    for (std::size_t length : {0u, 1u, 31u, 32u, 33u, 64u}) {
        SCOPED_TRACE(length);
        const Bytes out = cipher.Encrypt(iv, Bytes(length, 0xab));
        // Integer division counts the full blocks and one more is added for padding: 31 gives (0 +
        // 1) * 32 = 32, while 32 gives (1 + 1) * 32 = 64.
        EXPECT_EQ(out.size(), (length / 32 + 1) * 32);
    }
}

TEST(CbcCipherTest, ChainsThroughTheIv) {
    const CbcCipher cipher(Bytes(32, 0x22));
    Iv otherIv{};
    // One changed bit in the IV must be enough to change the ciphertext of the same plaintext.
    otherIv[31] = 1;
    const Bytes plain(64, 0x00);
    const Bytes a = cipher.Encrypt(Iv{}, plain);
    const Bytes b = cipher.Encrypt(otherIv, plain);
    EXPECT_NE(a, b);
    // Equal plaintext blocks encipher differently because each block chains on the previous one.
    EXPECT_FALSE(std::equal(a.begin(), a.begin() + 32, a.begin() + 32));
}

// Ciphertexts whose deciphered last block is chosen by the case: the plaintext goes to the independent
// implementation unpadded, so any padding (valid or not) can be built.
struct PaddingCase {
    const char* name;
    Bytes lastBlock;
    bool accepted;
    std::size_t plainLength;  // of the two-block message, when accepted
};

// Overwrites the end of a filler block with tail. The filler 0x41 is 65, more than any pad length,
// so only tail decides whether the padding is valid. tail must not be longer than a block, or the
// copy would start before the buffer.
Bytes BlockEndingWith(std::initializer_list<std::uint8_t> tail) {
    Bytes block(CbcCipher::kBlockSize, 0x41);
    std::copy(tail.begin(), tail.end(), block.end() - static_cast<std::ptrdiff_t>(tail.size()));
    return block;
}

// 0x20 is 32, so the block is one full pad when first is 0x20 too. Any other value spoils only the
// pad byte farthest from the end, which a check stopping one byte early would miss.
Bytes FullPadWithFirstByte(std::uint8_t first) {
    Bytes block(CbcCipher::kBlockSize, 0x20);
    block[0] = first;
    return block;
}

TEST(CbcCipherTest, ValidatesPaddingStrictly) {
    const PaddingCase cases[] = {
        {"pad 1", BlockEndingWith({0x01}), true, 32 + 31},
        {"pad 4", BlockEndingWith({0x04, 0x04, 0x04, 0x04}), true, 32 + 28},
        {"pad 32, whole block", FullPadWithFirstByte(0x20), true, 32},
        {"pad byte 0", BlockEndingWith({0x00}), false, 0},
        {"pad 33", BlockEndingWith({0x21}), false, 0},
        {"pad 255", BlockEndingWith({0xff}), false, 0},
        {"pad 4, first pad byte differs", BlockEndingWith({0x03, 0x04, 0x04, 0x04}), false, 0},
        {"pad 4, inner pad byte differs", BlockEndingWith({0x04, 0x04, 0x05, 0x04}), false, 0},
        {"pad 32, first byte differs", FullPadWithFirstByte(0x1f), false, 0},
    };
    const Bytes key(32, 0x33);
    Iv iv{};
    iv[0] = 0x99;
    const CbcCipher cipher(key);

    for (const PaddingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes plain(32, 0x5c);
        plain.insert(plain.end(), c.lastBlock.begin(), c.lastBlock.end());
        const Bytes ciphertext = McryptCbc(Direction::Encrypt, key, iv, plain);
        // Starts as a value that neither branch expects, so a Decrypt that leaves error untouched
        // fails both ways.
        CbcError error = CbcError::Empty;
        const auto result = cipher.Decrypt(iv, ciphertext, &error);
        if (c.accepted) {
            ASSERT_TRUE(result.has_value());
            // Only the pad may be removed: with pad 4, the 64-byte message comes back as its first
            // 32 + 28 = 60 bytes.
            EXPECT_EQ(*result, Bytes(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(c.plainLength)));
            EXPECT_EQ(error, CbcError::None);
        } else {
            EXPECT_FALSE(result.has_value());
            EXPECT_EQ(error, CbcError::BadPadding);
        }
    }
}

TEST(CbcCipherTest, RejectsEmptyAndMisalignedCiphertexts) {
    const CbcCipher cipher(Bytes(24, 0x44));
    const Iv iv{};
    // 40 data bytes take 24 pad bytes to reach 64, so the first block holds data alone.
    const Bytes valid = cipher.Encrypt(iv, Bytes(40, 0x00));  // two blocks
    ASSERT_EQ(valid.size(), 64u);

    struct Case {
        const char* name;
        Bytes ciphertext;
        CbcError expected;
    };
    const Case cases[] = {
        {"empty", {}, CbcError::Empty},
        {"one byte", Bytes(valid.begin(), valid.begin() + 1), CbcError::NotBlockAligned},
        {"31 bytes", Bytes(valid.begin(), valid.begin() + 31), CbcError::NotBlockAligned},
        {"33 bytes", Bytes(valid.begin(), valid.begin() + 33), CbcError::NotBlockAligned},
        {"last byte cut", Bytes(valid.begin(), valid.end() - 1), CbcError::NotBlockAligned},
        // Dropping the padded block leaves a data block of zeros, whose last byte is no pad length.
        {"last block cut", Bytes(valid.begin(), valid.begin() + 32), CbcError::BadPadding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to None, which no case expects, so each code must really be written by Decrypt.
        CbcError error = CbcError::None;
        EXPECT_FALSE(cipher.Decrypt(iv, c.ciphertext, &error).has_value());
        EXPECT_EQ(error, c.expected);
        EXPECT_FALSE(CbcCipher::ErrorText(error).empty());
    }
}

// The wrong key shows only through the padding of the garbled last block, and a garbled byte can
// happen to be a valid pad length. Keys, IV and text are fixed, so the outcome is the same on
// every run; changing one of them yields a different garbled block.
TEST(CbcCipherTest, WrongKeyIsRejectedNotMisread) {
    const Iv iv{};
    const Bytes plain = CryptoTest::Bytes("{\"coins\":1000}");
    const Bytes ciphertext = CbcCipher(Bytes(32, 0x01)).Encrypt(iv, plain);
    CbcError error = CbcError::None;
    EXPECT_FALSE(CbcCipher(Bytes(32, 0x02)).Decrypt(iv, ciphertext, &error).has_value());
    EXPECT_EQ(error, CbcError::BadPadding);
}

}  // namespace
}  // namespace Engine::Crypto
