#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Crypto {

// Cryptographically secure random bytes from the system's generator (for salts, IVs and keys).
class SecureRandom {
public:
    // Fills `out` completely. When the generator cannot deliver, logs an error and throws
    // std::runtime_error; the buffer is then wiped rather than left partly filled.
    static void Fill(std::span<std::uint8_t> out);

    static std::vector<std::uint8_t> Bytes(std::size_t count);
};

}  // namespace Engine::Crypto
