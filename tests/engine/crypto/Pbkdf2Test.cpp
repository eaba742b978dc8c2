/*
 * Checks PBKDF2 with HMAC-SHA1 against published vectors and then against itself: text and byte
 * passwords must agree, and a shorter output must be the start of a longer one. The last two tests
 * fix the input limits.
 */
#include "engine/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/crypto/HexUtil.h"

namespace Engine::Crypto {
namespace {

using CryptoTest::Bytes;
using CryptoTest::ToHex;

// Password and salt are std::string because one row has zero bytes inside them: "pass\0word"s
// keeps all 9 bytes, where a char pointer would end after 4.
struct Vector {
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    const char* expected;
};

// RFC 6070 (the 16777216-iteration row is left out: it only repeats the loop for minutes).
TEST(Pbkdf2Test, MatchesRfc6070) {
    using namespace std::string_literals;
    const Vector vectors[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.expected);
        EXPECT_EQ(ToHex(Pbkdf2::DeriveHmacSha1(v.password, Bytes(v.salt), v.iterations, v.length)), v.expected);
    }
}

TEST(Pbkdf2Test, ByteAndTextPasswordsAgreeAndShorterOutputIsAPrefix) {
    const auto salt = Bytes("salt");
    const auto fromText = Pbkdf2::DeriveHmacSha1("password", salt, 1000, 32);
    // The span points into a temporary vector that lives until this full expression ends. Moving
    // the span into a variable of its own would leave it dangling.
    const auto fromBytes = Pbkdf2::DeriveHmacSha1(std::span<const std::uint8_t>(Bytes("password")), salt, 1000, 32);
    EXPECT_EQ(fromText, fromBytes);
    ASSERT_EQ(fromText.size(), 32u);

    // SHA-1 yields 20 bytes per block, so 32 bytes span two blocks and 7 cut the first one short.
    const auto shorter = Pbkdf2::DeriveHmacSha1("password", salt, 1000, 7);
    EXPECT_EQ(shorter, std::vector<std::uint8_t>(fromText.begin(), fromText.begin() + 7));
    EXPECT_TRUE(Pbkdf2::DeriveHmacSha1("password", salt, 1000, 0).empty());
}

TEST(Pbkdf2Test, EmptyPasswordAndSaltAreAccepted) {
    EXPECT_EQ(Pbkdf2::DeriveHmacSha1("", {}, 1, 20).size(), 20u);
}

TEST(Pbkdf2Test, RejectsFewerThanOneIteration) {
    for (int iterations : {0, -1}) {
        EXPECT_THROW(Pbkdf2::DeriveHmacSha1("password", Bytes("salt"), iterations, 32), std::invalid_argument);
    }
}

}  // namespace
}  // namespace Engine::Crypto
