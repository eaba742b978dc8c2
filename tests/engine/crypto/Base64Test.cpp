#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/crypto/HexUtil.h"

namespace Engine::Crypto {
namespace {

using CryptoTest::Bytes;

struct Vector {
    const char* plain;
    const char* encoded;
};

// RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, EncodesAndDecodesRfc4648Vectors) {
    for (const Vector& v : kRfcVectors) {
        SCOPED_TRACE(v.encoded);
        EXPECT_EQ(Base64::Encode(Bytes(v.plain)), v.encoded);
        const auto decoded = Base64::Decode(v.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, Bytes(v.plain));
    }
}

TEST(Base64Test, UsesTheStandardAlphabetForEveryByte) {
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xfb, 0xff, 0xbf}), "+/+/");
    std::vector<std::uint8_t> all(256);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<std::uint8_t>(i);
    }
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64Test, RejectsMalformedText) {
    const char* const rejected[] = {
        "Zg",         // missing fill
        "Zg=",        // not a whole group
        "Zm9vY",      // not a whole group
        "Z===",       // too much fill
        "====",       // fill only
        "=Zg=",       // fill before data
        "Zg==Zg==",   // fill inside the text
        "Zm9v\n",     // line break
        "Zm 9v",      // blank
        "Zm9-",       // URL-safe alphabet
        "Zm9_",       // URL-safe alphabet
        "Zm9\x80",    // byte outside ASCII
        "Zh==",       // unused bits set before "=="
        "Zm9=",       // unused bits set before "="
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
}

}  // namespace
}  // namespace Engine::Crypto
