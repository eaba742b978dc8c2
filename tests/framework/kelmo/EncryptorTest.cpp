#include "framework/kelmo/Encryptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/crypto/CbcCipher.h"
#include "engine/crypto/Pbkdf2.h"
#include "framework/kelmo/KelmoFixture.h"

namespace CorvaneGames::Pellmark::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

class EncryptorTest : public KelmoFixture {};

TEST_F(EncryptorTest, BlobIsSaltIvAndWholePaddedBlocks) {
    for (size_t size : {0u, 1u, 31u, 32u, 33u, 100u}) {
        SCOPED_TRACE(size);
        const Bytes plain(size, 0x61);
        const Bytes blob = Encryptor::Encrypt(plain);
        EXPECT_EQ(blob.size(), Encryptor::kHeaderBytes + (size / 32 + 1) * 32);
        EXPECT_EQ(Encryptor::Decrypt(blob), plain);
    }
}

TEST_F(EncryptorTest, EveryEncryptionDrawsANewSaltAndIv) {
    const Bytes plain(40, 1);
    const Bytes a = Encryptor::Encrypt(plain);
    const Bytes b = Encryptor::Encrypt(plain);
    EXPECT_NE(Bytes(a.begin(), a.begin() + 32), Bytes(b.begin(), b.begin() + 32));
    EXPECT_NE(Bytes(a.begin() + 32, a.begin() + 64), Bytes(b.begin() + 32, b.begin() + 64));
    EXPECT_NE(Bytes(a.begin(), a.begin() + 32), Bytes(a.begin() + 32, a.begin() + 64));
    EXPECT_NE(Encryptor::Generate256BitsOfRandomEntropy(), Encryptor::Generate256BitsOfRandomEntropy());
}

// The key is PBKDF2-HMAC-SHA1 over the pass phrase and the blob's own salt with 1000 iterations, and the
// cipher Rijndael-256/CBC under the blob's own IV (both primitives are checked against published vectors
// and an independent implementation in the engine's tests).
TEST_F(EncryptorTest, BlobIsThePrimitivesComposedAsDocumented) {
    const std::string passPhrase = ShippedPassPhrase();
    Encryptor::Entropy salt{};
    Encryptor::Entropy iv{};
    for (size_t i = 0; i < 32; ++i) {
        salt[i] = static_cast<uint8_t>(i);
        iv[i] = static_cast<uint8_t>(0xF0 ^ i);
    }
    const Bytes plain = {'K', 'L', 'M', 'O'};
    const Bytes key = Engine::Crypto::Pbkdf2::DeriveHmacSha1(passPhrase, salt, 1000, 32);
    const Bytes ciphertext = Engine::Crypto::CbcCipher(key).Encrypt(iv, plain);

    Bytes expected(salt.begin(), salt.end());
    expected.insert(expected.end(), iv.begin(), iv.end());
    expected.insert(expected.end(), ciphertext.begin(), ciphertext.end());
    EXPECT_EQ(Encryptor::Encrypt(plain, passPhrase, salt, iv), expected);
    EXPECT_EQ(Encryptor::Decrypt(expected), plain);  // with the shipped setting
}

TEST_F(EncryptorTest, RefusesShortMisalignedTamperedAndForeignBlobs) {
    // Fixed salt and IV: with random ones a flipped bit leaves valid padding once in a few hundred runs.
    const Encryptor::Entropy zero{};
    Bytes tampered = Encryptor::Encrypt(Bytes(10, 2), ShippedPassPhrase(), zero, zero);
    tampered.back() ^= 0x01;
    struct Case {
        const char* name;
        Bytes blob;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"shorter than the header", Bytes(63, 0)},
        {"header only", Bytes(64, 0)},
        {"partial block", Bytes(64 + 16, 0)},
        {"tampered last block", tampered},
        {"another pass phrase", Encryptor::Encrypt(Bytes(10, 2), std::string(100, 'z'), zero, zero)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Encryptor::Decrypt(c.blob), KelmoCipherError);
    }
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::Testing
