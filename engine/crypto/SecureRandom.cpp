/*
 * Fills caller buffers through OpenSSL's RAND_bytes and turns a failure into a logged exception,
 * so a normal return means every requested byte was generated. An empty request returns without
 * calling the generator.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"

namespace Engine::Crypto {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
    // The generator takes an int count; large requests go in slices.
    constexpr std::size_t kMaxSlice = static_cast<std::size_t>(INT_MAX);
    for (std::size_t offset = 0; offset < out.size();) {
        const std::size_t slice = std::min(kMaxSlice, out.size() - offset);
        if (RAND_bytes(out.data() + offset, static_cast<int>(slice)) != 1) {
            char reason[256] = {};
            ERR_error_string_n(ERR_get_error(), reason, sizeof(reason));
            // Clears the whole span, including slices that earlier passes filled, before the
            // throw, so a caller that catches the exception cannot go on with partly random data.
            OPENSSL_cleanse(out.data(), out.size());
            const std::string message = std::string("Secure random generator failed: ") + reason;
            Log::Error(message);
            throw std::runtime_error(message);
        }
        offset += slice;
    }
}

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    Fill(bytes);
    return bytes;
}

}  // namespace Engine::Crypto
