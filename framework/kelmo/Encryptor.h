#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace CorvaneGames::Pellmark {

// A blob that cannot be deciphered, or a map that cannot be enciphered (no usable pass phrase, no secure
// random bytes). The reason never contains key material or the pass phrase.
class KelmoCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Enciphers a store's serialized map. Blob layout (both store kinds):
//
//   offset  size        content
//   0       32          salt: secure random bytes, new for every write
//   32      32          IV: further secure random bytes, new for every write
//   64      32 * k > 0  Rijndael, 256-bit block and 256-bit key, CBC with PKCS#7 padding to 32 bytes
//
// The key is PBKDF2-HMAC-SHA1 over the pass phrase's UTF-8 bytes and the salt, 1000 iterations, 32 bytes.
// The pass phrase is the application's setting (KelmoSettings).
class Encryptor {
public:
    static constexpr size_t kSaltBytes = 32;
    static constexpr size_t kIvBytes = 32;
    static constexpr size_t kHeaderBytes = kSaltBytes + kIvBytes;
    static constexpr size_t kKeyBytes = 32;
    static constexpr size_t kBlockBytes = 32;
    static constexpr int kIterations = 1000;

    using Entropy = std::array<uint8_t, 32>;

    // A new salt, then a new IV, the derived key, the ciphertext: salt | IV | ciphertext. Throws
    // KelmoCipherError.
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain);
    // Exactly the deciphered plaintext. Throws KelmoCipherError for a blob of 64 bytes or fewer, a ciphertext
    // that is not whole 32-byte blocks, or wrong padding (which is what a wrong pass phrase gives).
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> blob);

    // The same with an explicit pass phrase, salt and IV (format tools and tests).
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, std::string_view passPhrase,
                                        const Entropy& salt, const Entropy& iv);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> blob, std::string_view passPhrase);

    // 32 bytes from the system's secure generator. Throws KelmoCipherError when it cannot deliver.
    static Entropy Generate256BitsOfRandomEntropy();
};

}  // namespace CorvaneGames::Pellmark
