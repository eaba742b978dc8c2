#include "framework/kelmo/Encryptor.h"

#include <openssl/crypto.h>

#include <optional>
#include <string>

#include "engine/crypto/CbcCipher.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/util/Format.h"
#include "framework/kelmo/KelmoSettings.h"

namespace CorvaneGames::Pellmark {
namespace {

using Engine::Crypto::CbcCipher;
using Engine::Crypto::CbcError;

std::string PassPhraseOrThrow() {
    std::optional<std::string> passPhrase = KelmoSettings::PassPhrase();
    if (!passPhrase) throw KelmoCipherError("no usable pass phrase (see the Kelmo settings)");
    return std::move(*passPhrase);
}

// A derived key, wiped when it goes out of scope (the cipher's key schedule keeps its own copy).
class DerivedKey {
public:
    DerivedKey(std::string_view passPhrase, std::span<const uint8_t> salt) {
        try {
            bytes_ = Engine::Crypto::Pbkdf2::DeriveHmacSha1(passPhrase, salt, Encryptor::kIterations,
                                                            Encryptor::kKeyBytes);
        } catch (const std::exception& error) {
            throw KelmoCipherError(std::string("the key cannot be derived: ") + error.what());
        }
    }
    ~DerivedKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
    DerivedKey(const DerivedKey&) = delete;
    DerivedKey& operator=(const DerivedKey&) = delete;

    std::span<const uint8_t> Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint8_t> Encryptor::Encrypt(std::span<const uint8_t> plain) {
    std::string passPhrase = PassPhraseOrThrow();
    const Entropy salt = Generate256BitsOfRandomEntropy();
    const Entropy iv = Generate256BitsOfRandomEntropy();
    std::vector<uint8_t> blob = Encrypt(plain, passPhrase, salt, iv);
    OPENSSL_cleanse(passPhrase.data(), passPhrase.size());
    return blob;
}

std::vector<uint8_t> Encryptor::Decrypt(std::span<const uint8_t> blob) {
    // The shape is checked before the pass phrase is needed, so a short blob reads as short.
    if (blob.size() <= kHeaderBytes) {
        throw KelmoCipherError(Engine::Format("the blob has {0} bytes, not more than its {1}-byte salt and IV",
                                              static_cast<uint64_t>(blob.size()), static_cast<uint64_t>(kHeaderBytes)));
    }
    std::string passPhrase = PassPhraseOrThrow();
    std::vector<uint8_t> plain = Decrypt(blob, passPhrase);
    OPENSSL_cleanse(passPhrase.data(), passPhrase.size());
    return plain;
}

std::vector<uint8_t> Encryptor::Encrypt(std::span<const uint8_t> plain, std::string_view passPhrase,
                                        const Entropy& salt, const Entropy& iv) {
    const CbcCipher cipher(DerivedKey(passPhrase, salt).Bytes());
    std::vector<uint8_t> ciphertext = cipher.Encrypt(std::span<const uint8_t, kIvBytes>(iv), plain);
    std::vector<uint8_t> blob;
    blob.reserve(kHeaderBytes + ciphertext.size());
    blob.insert(blob.end(), salt.begin(), salt.end());
    blob.insert(blob.end(), iv.begin(), iv.end());
    blob.insert(blob.end(), ciphertext.begin(), ciphertext.end());
    return blob;
}

std::vector<uint8_t> Encryptor::Decrypt(std::span<const uint8_t> blob, std::string_view passPhrase) {
    if (blob.size() <= kHeaderBytes) {
        throw KelmoCipherError(Engine::Format("the blob has {0} bytes, not more than its {1}-byte salt and IV",
                                              static_cast<uint64_t>(blob.size()), static_cast<uint64_t>(kHeaderBytes)));
    }
    const std::span<const uint8_t> salt = blob.subspan(0, kSaltBytes);
    const std::span<const uint8_t, kIvBytes> iv = blob.subspan<kSaltBytes, kIvBytes>();
    const std::span<const uint8_t> ciphertext = blob.subspan(kHeaderBytes);
    if (ciphertext.size() % kBlockBytes != 0) {
        throw KelmoCipherError(Engine::Format("the ciphertext has {0} bytes, not a whole number of {1}-byte blocks",
                                              static_cast<uint64_t>(ciphertext.size()),
                                              static_cast<uint64_t>(kBlockBytes)));
    }
    const CbcCipher cipher(DerivedKey(passPhrase, salt).Bytes());
    CbcError error = CbcError::None;
    std::optional<std::vector<uint8_t>> plain = cipher.Decrypt(iv, ciphertext, &error);
    if (!plain) {
        throw KelmoCipherError("the blob cannot be deciphered: " + std::string(CbcCipher::ErrorText(error)));
    }
    return std::move(*plain);
}

Encryptor::Entropy Encryptor::Generate256BitsOfRandomEntropy() {
    Entropy bytes{};
    try {
        Engine::Crypto::SecureRandom::Fill(bytes);
    } catch (const std::exception& error) {
        throw KelmoCipherError(std::string("no secure random bytes: ") + error.what());
    }
    return bytes;
}

}  // namespace CorvaneGames::Pellmark
