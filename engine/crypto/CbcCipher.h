#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/crypto/Rijndael.h"

namespace Engine::Crypto {

// Why a ciphertext was refused. The reasons say nothing about the key or the plaintext.
enum class CbcError { None, Empty, NotBlockAligned, BadPadding };

// Rijndael-256 in CBC mode with PKCS#7 padding to 32-byte blocks. Encryption always appends 1..32 pad
// bytes, so every ciphertext is a non-empty whole number of blocks.
class CbcCipher {
public:
    static constexpr std::size_t kBlockSize = Rijndael::kBlockSize;
    static constexpr std::size_t kIvSize = Rijndael::kBlockSize;

    // Throws std::invalid_argument unless the key is 16, 24 or 32 bytes long.
    explicit CbcCipher(std::span<const std::uint8_t> key);

    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t, kIvSize> iv,
                                      std::span<const std::uint8_t> plain) const;

    // The plaintext, or nothing when the ciphertext is empty, not a whole number of blocks, or does not
    // end in valid padding (every pad byte equal to the pad length, 1..32). `error` gets the reason.
    std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t, kIvSize> iv,
                                                     std::span<const std::uint8_t> cipher,
                                                     CbcError* error = nullptr) const;

    static std::string_view ErrorText(CbcError error);

private:
    Rijndael cipher_;
};

}  // namespace Engine::Crypto
