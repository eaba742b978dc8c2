#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Engine::Crypto {

// Rijndael with a 256-bit block (eight 32-bit columns) and a 128-, 192- or 256-bit key. This is not AES:
// AES fixes the block at 128 bits. Round keys are expanded once per instance and wiped on destruction.
class Rijndael {
public:
    static constexpr std::size_t kBlockSize = 32;
    static constexpr int kBlockColumns = 8;  // Nb
    static constexpr int kRounds = 14;       // max(Nb, Nk) + 6 with Nb = 8, for every key size

    static constexpr bool IsValidKeySize(std::size_t keySize) {
        return keySize == 16 || keySize == 24 || keySize == 32;
    }

    // Throws std::invalid_argument unless the key is 16, 24 or 32 bytes long.
    explicit Rijndael(std::span<const std::uint8_t> key);
    ~Rijndael();

    // Copies would spread key material around memory; one owner keeps it.
    Rijndael(const Rijndael&) = delete;
    Rijndael& operator=(const Rijndael&) = delete;

    // One block; `in` and `out` may be the same buffer.
    void EncryptBlock(std::span<const std::uint8_t, kBlockSize> in, std::span<std::uint8_t, kBlockSize> out) const;
    void DecryptBlock(std::span<const std::uint8_t, kBlockSize> in, std::span<std::uint8_t, kBlockSize> out) const;

private:
    static constexpr std::size_t kScheduleWords = kBlockColumns * (kRounds + 1);

    // Encryption round keys, and the round keys of the equivalent inverse cipher (reversed order,
    // InvMixColumns applied to the inner rounds) so decryption runs on the same table layout.
    std::array<std::uint32_t, kScheduleWords> encryptKeys_{};
    std::array<std::uint32_t, kScheduleWords> decryptKeys_{};
};

}  // namespace Engine::Crypto
