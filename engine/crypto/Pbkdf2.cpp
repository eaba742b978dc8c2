/*
 * Derives key bytes from a password and salt with OpenSSL's PKCS5_PBKDF2_HMAC. The text overload
 * forwards to the byte overload, which checks its arguments before it allocates or calls the
 * library.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

// OpenSSL takes sizes as int and wants non-null pointers even for empty inputs.
int CheckedSize(std::size_t size, const char* what) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw std::invalid_argument(what);
    }
    return static_cast<int>(size);
}

const unsigned char kNoBytes[1] = {0};

const unsigned char* DataOrEmpty(std::span<const std::uint8_t> bytes) {
    // An empty span may hold a null pointer. The size passed alongside is then 0, so the
    // placeholder byte never enters the derivation.
    return bytes.empty() ? kNoBytes : bytes.data();
}

}  // namespace

std::vector<std::uint8_t> Pbkdf2::DeriveHmacSha1(std::span<const std::uint8_t> password,
                                                 std::span<const std::uint8_t> salt, int iterations,
                                                 std::size_t length) {
    if (iterations < 1) {
        throw std::invalid_argument("PBKDF2 needs at least one iteration");
    }
    const int passwordSize = CheckedSize(password.size(), "PBKDF2 password is too long");
    const int saltSize = CheckedSize(salt.size(), "PBKDF2 salt is too long");
    // Checked before the vector is created, so an oversized length is reported as a bad argument
    // and not as a failed allocation.
    const int outputSize = CheckedSize(length, "PBKDF2 output is too long");
    std::vector<std::uint8_t> key(length);
    // Comes after the checks, so a bad iteration count throws even when no output is wanted.
    if (length == 0) {
        return key;
    }
    const char* passwordChars = reinterpret_cast<const char*>(DataOrEmpty(password));
    if (PKCS5_PBKDF2_HMAC(passwordChars, passwordSize, DataOrEmpty(salt), saltSize, iterations, EVP_sha1(),
                          outputSize, key.data()) != 1) {
        throw std::runtime_error("PBKDF2 derivation failed");
    }
    return key;
}

std::vector<std::uint8_t> Pbkdf2::DeriveHmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                                 int iterations, std::size_t length) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(password.data());
    // The explicit span selects the byte overload, and taking the size from the view keeps
    // embedded zero bytes as part of the password.
    return DeriveHmacSha1(std::span<const std::uint8_t>(bytes, password.size()), salt, iterations, length);
}

}  // namespace Engine::Crypto
