#include "framework/gameutilities/VersionNumber.h"

#include <gtest/gtest.h>

#include <optional>

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

TEST(VersionNumberTest, TwoToFourNonNegativeDecimalPartsParse) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"1.2", true},    {"1.2.3", true},        {"1.2.3.4", true}, {" 1 . +2 ", true},
        {"0.0", true},    {"2147483647.0", true}, {"-0.1", true},    {"", false},
        {"1", false},     {"1.2.3.4.5", false},   {"1.a", false},    {"1..2", false},
        {"1.", false},    {".1", false},          {"1.-2", false},   {"2147483648.0", false},
        {"1.2 3", false}, {"+.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionNumber::Parse(c.text).has_value(), c.valid) << '"' << c.text << '"';
}

TEST(VersionNumberTest, MissingPartsCountBelowZero) {
    const auto v = [](const char* text) { return *VersionNumber::Parse(text); };
    EXPECT_LT(v("1.2"), v("1.2.0"));
    EXPECT_LT(v("1.2.9"), v("1.3"));
    EXPECT_LT(v("1.9"), v("1.10"));
    EXPECT_EQ(v("01.2"), v("1.2"));
    EXPECT_EQ(v("1.2").Build(), -1);
    EXPECT_EQ(v("1.2.3.4").Revision(), 4);
}

}  // namespace
}  // namespace CorvaneGames::Pellmark::GameUtilities
