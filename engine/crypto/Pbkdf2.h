#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

// PBKDF2 (RFC 2898) with HMAC-SHA1 as the pseudo-random function.
class Pbkdf2 {
public:
    // `length` bytes of key material (0 yields none). Throws std::invalid_argument when iterations < 1
    // or a size exceeds what the library accepts, std::runtime_error when the derivation itself fails.
    static std::vector<std::uint8_t> DeriveHmacSha1(std::span<const std::uint8_t> password,
                                                    std::span<const std::uint8_t> salt, int iterations,
                                                    std::size_t length);

    // The password's bytes as given (callers pass UTF-8 text).
    static std::vector<std::uint8_t> DeriveHmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                                    int iterations, std::size_t length);
};

}  // namespace Engine::Crypto
