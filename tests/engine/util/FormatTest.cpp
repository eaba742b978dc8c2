#include "engine/util/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

enum class Fruit { Apple = 0, Pear = 7 };
// Has no FormatValue specialisation on purpose, to exercise the numeric fallback.
enum class Plain : uint8_t { First = 3 };

struct Point {
    int x;
    int y;
};

}  // namespace

// The unnamed namespace is closed around these specialisations because a template may only be
// specialised in a namespace that encloses it. They also have to come before the first use that
// would instantiate them.
template <>
struct Engine::FormatValue<Fruit> {
    static std::string Format(Fruit value, std::string_view specifier) {
        // Supplies only the name; FormatEnumName decides from the specifier whether the name or
        // the number is printed.
        return Engine::FormatEnumName(value, value == Fruit::Apple ? "Apple" : "Pear", specifier);
    }
};

template <>
struct Engine::FormatValue<Point> {
    static std::string Format(const Point& p, std::string_view specifier) {
        // Hands the specifier to both coordinates, so D2 pads each one separately.
        return "(" + Engine::ToString(p.x, specifier) + ", " + Engine::ToString(p.y, specifier) + ")";
    }
};

namespace {

using Engine::Format;
using Engine::FormatError;
using Engine::ToString;

struct CompositeCase {
    const char* format;
    const char* expected;
};

// Every row formats the same arguments: 42, "ab", 3.5, true, 'z'.
class CompositeFormat : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeFormat, ProducesText) {
    const CompositeCase& c = GetParam();
    EXPECT_EQ(Format(c.format, 42, "ab", 3.5, true, 'z'), c.expected) << c.format;
}

// A positive width aligns right, a negative one left, and text longer than the width is not cut:
// {1,1} still gives "ab". Doubled braces stand for one literal brace, so {{{0}}} reads as "{", the
// item, "}". In {0 , 4:X}, 42 becomes 2A and is padded to four characters. The last row shows that
// bools, strings and chars ignore a specifier.
INSTANTIATE_TEST_SUITE_P(
    Items, CompositeFormat,
    ::testing::Values(CompositeCase{"{0}", "42"}, CompositeCase{"plain", "plain"},
                      CompositeCase{"{1}{0}{1}", "ab42ab"}, CompositeCase{"{0,5}", "   42"},
                      CompositeCase{"{0,-5}|", "42   |"}, CompositeCase{"{1,1}", "ab"},
                      CompositeCase{"{{{0}}}", "{42}"}, CompositeCase{"}}{{", "}{"},
                      CompositeCase{"{2}", "3.5"}, CompositeCase{"{3} {4}", "True z"},
                      CompositeCase{"{0:D4}", "0042"}, CompositeCase{"{0 , 4:X}", "  2A"},
                      CompositeCase{"{2,6:F2}", "  3.50"}, CompositeCase{"{2,-6:0.0}|", "3.5   |"},
                      CompositeCase{"{3:D2}{1:N0}{4:X}", "Trueabz"}));

class CompositeFormatError : public ::testing::TestWithParam<const char*> {};

TEST_P(CompositeFormatError, Throws) {
    EXPECT_THROW(Format(GetParam(), 42, "ab", 3.5, true, 'z'), FormatError) << GetParam();
}

// The bad strings cover unclosed items, missing or non-numeric parts, stray braces and indexes out
// of range: with five arguments, {5} is the first invalid one. A space before the index is an
// error, though one after it is accepted. Others are well formed but ask for something the type
// does not support, such as D or X on a double and R on an integer.
INSTANTIATE_TEST_SUITE_P(BadStrings, CompositeFormatError,
                         ::testing::Values("{", "{0", "{0,}", "{0,-}", "{x}", "{ 0}", "{5}", "}", "a}b",
                                           "{0:{}", "{0:D2", "{2:D}", "{2:X2}", "{0:Q}", "{0:R}",
                                           "{1000000}"));

TEST(Format, CountsAlignmentInCharactersNotBytes) {
    // Each \xC3\xA9 pair is one character in UTF-8, so the text has three characters in five
    // bytes. Width 4 therefore adds one space; counting bytes would add none.
    EXPECT_EQ(Format("[{0,4}]", "\xC3\xA9t\xC3\xA9"), "[ \xC3\xA9t\xC3\xA9]");
}

TEST(Format, AcceptsStringKinds) {
    const std::string owned = "own";
    // A null C string formats as empty text, which leaves nothing between the two bars.
    const char* missing = nullptr;
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", owned, std::string_view("view"), missing, std::string("temp")),
              "own|view||temp");
}

TEST(Format, ErrorMessageNamesTheProblem) {
    try {
        // There is one argument, so index 1 is just past the end.
        Format("{1}", 1);
        FAIL() << "expected FormatError";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Index"), std::string::npos);
    }
}

TEST(Format, EnumsUseTheirFormatValueName) {
    EXPECT_EQ(Format("{0} {1}", Fruit::Apple, Fruit::Pear), "Apple Pear");
    // D prints the underlying number; X pads to eight digits, the full width of the enum's int,
    // and x changes only the case of letters.
    EXPECT_EQ(Format("{0:D} {0:X} {0:x}", Fruit::Pear), "7 00000007 00000007");
    // Without a name hook an enum prints its number.
    EXPECT_EQ(Format("{0} {0:X}", Plain::First), "3 3");
}

TEST(Format, CustomTypesPassTheSpecifierOn) {
    EXPECT_EQ(Format("at {0:D2}", Point{3, 14}), "at (03, 14)");
}

struct IntegerCase {
    // Held as int64_t, so the table exercises the 64-bit path; narrower types have their own tests
    // below.
    int64_t value;
    const char* specifier;
    const char* expected;
};

class IntegerFormat : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFormat, ProducesText) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(ToString(c.value, c.specifier), c.expected) << c.value << " with '" << c.specifier << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Specifiers, IntegerFormat,
    ::testing::Values(IntegerCase{0, "", "0"}, IntegerCase{-15, "", "-15"}, IntegerCase{7, "D2", "07"},
                      IntegerCase{-7, "D3", "-007"}, IntegerCase{123, "D2", "123"}, IntegerCase{5, "d", "5"},
                      IntegerCase{1234567, "N0", "1,234,567"}, IntegerCase{1234567, "n0", "1,234,567"},
                      IntegerCase{-1234567, "N0", "-1,234,567"}, IntegerCase{999, "N0", "999"},
                      IntegerCase{1234, "N", "1,234.00"}, IntegerCase{255, "X", "FF"},
                      IntegerCase{255, "x4", "00ff"}, IntegerCase{5, "F2", "5.00"},
                      IntegerCase{-5, "F0", "-5"}, IntegerCase{12345, "E2", "1.23E+004"},
                      IntegerCase{12355, "E2", "1.24E+004"}, IntegerCase{12345, "G3", "1.23E+04"},
                      IntegerCase{12345, "G", "12345"}, IntegerCase{5, "P0", "500 %"},
                      IntegerCase{0, "#", ""}, IntegerCase{5, "00", "05"},
                      IntegerCase{1234567, "#,0", "1,234,567"}, IntegerCase{1500, "0,", "2"},
                      IntegerCase{-1500, "0,", "-2"}, IntegerCase{-400, "0,", "0"},
                      IntegerCase{1234567, "#,##0.00", "1,234,567.00"}, IntegerCase{42, "0.0", "42.0"},
                      IntegerCase{5, "'x'0", "x5"}, IntegerCase{5, "\\#0", "#5"},
                      IntegerCase{-5, "0;(0)", "(5)"}, IntegerCase{0, "0;(0);zero", "zero"},
                      IntegerCase{std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
                      IntegerCase{std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"}));

TEST(Format, HexUsesTheTypesWidthForNegativeValues) {
    // Negative numbers print as two's complement at their own width: 8 digits for int, 16 for
    // int64_t, 2 for int8_t. Widening first would give too many F's.
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(int8_t{-1}, "X"), "FF");
    // The largest uint64_t would come out as -1 if it passed through a signed type.
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(Format, SmallIntegerTypesAreNumbersButCharIsACharacter) {
    // On common platforms the 8-bit integers are character types, so without care 65 would print
    // as "A".
    EXPECT_EQ(Format("{0}{1}{2}", uint8_t{65}, int8_t{-2}, 'A'), "65-2A");
}

// Shared by the double and float tables; the float test narrows the value itself.
struct FloatingCase {
    double value;
    const char* specifier;
    const char* expected;
};

class DoubleFormat : public ::testing::TestWithParam<FloatingCase> {};

TEST_P(DoubleFormat, ProducesText) {
    const FloatingCase& c = GetParam();
    EXPECT_EQ(ToString(c.value, c.specifier), c.expected) << c.value << " with '" << c.specifier << "'";
}

// Rounding works on the stored binary value: 2.675 is held slightly below its decimal form and
// gives 2.67, while 0.125 is an exact tie and goes to the even digit, 0.12. F2 keeps the sign of
// -0.001 as -0.00, but a custom pattern drops it once the result rounds to zero. That rounding
// also picks the section: "0.0;(0.0)" then uses the first, and with three sections the third,
// "nil". Rounding may carry into a new digit, as 999.996 to 1,000.00 shows.
INSTANTIATE_TEST_SUITE_P(
    Specifiers, DoubleFormat,
    ::testing::Values(
        // Default: shortest round-trip, scientific beyond 15 digits or below 1E-05.
        FloatingCase{1.0, "", "1"}, FloatingCase{0.1 + 0.2, "", "0.30000000000000004"},
        FloatingCase{123.456, "", "123.456"}, FloatingCase{-60.0, "", "-60"}, FloatingCase{1e20, "", "1E+20"},
        FloatingCase{1e15, "", "1E+15"}, FloatingCase{1e14, "", "100000000000000"},
        FloatingCase{1e-5, "", "1E-05"}, FloatingCase{0.0001, "", "0.0001"}, FloatingCase{-0.0, "", "-0"},
        FloatingCase{123456789012345680.0, "", "1.2345678901234568E+17"}, FloatingCase{0.1, "R", "0.1"},
        FloatingCase{1e20, "g", "1e+20"}, FloatingCase{123.456, "G4", "123.5"},
        FloatingCase{0.5, "G0", "0.5"},
        // Fixed, grouped, percent and scientific, rounded from the exact binary value.
        FloatingCase{2.675, "F2", "2.67"}, FloatingCase{0.125, "F2", "0.12"},
        FloatingCase{0.375, "F2", "0.38"}, FloatingCase{1.5, "F0", "2"}, FloatingCase{2.5, "F0", "2"},
        FloatingCase{3.14159, "F1", "3.1"}, FloatingCase{3.14159, "F", "3.14"},
        FloatingCase{-0.001, "F2", "-0.00"}, FloatingCase{1e21, "F0", "1000000000000000000000"},
        FloatingCase{1234.5, "N1", "1,234.5"}, FloatingCase{1234567.891, "N2", "1,234,567.89"},
        FloatingCase{999.996, "N2", "1,000.00"}, FloatingCase{0.5, "P0", "50 %"},
        FloatingCase{0.1234, "P1", "12.3 %"}, FloatingCase{-0.25, "P0", "-25 %"},
        FloatingCase{1234.5678, "E2", "1.23E+003"}, FloatingCase{0.00012, "e3", "1.200e-004"},
        FloatingCase{0.0, "E1", "0.0E+000"},
        // Custom patterns.
        FloatingCase{3.14159, "0.00", "3.14"}, FloatingCase{0.5, "0.0", "0.5"},
        FloatingCase{0.05, "0.0", "0.1"}, FloatingCase{7.0, "0.##", "7"}, FloatingCase{7.5, "0.##", "7.5"},
        FloatingCase{0.5, "#.00", ".50"}, FloatingCase{1.5, ".00", "1.50"}, FloatingCase{0.4, "#", ""},
        FloatingCase{-0.4, "0", "0"}, FloatingCase{-1.5, "0.0", "-1.5"},
        FloatingCase{-12.5, "0.0;(0.0)", "(12.5)"}, FloatingCase{-0.001, "0.0;(0.0)", "0.0"},
        FloatingCase{-0.001, "0.0;(0.0);nil", "nil"}, FloatingCase{0.256, "0%", "26%"},
        FloatingCase{1234.5, "#,0.0", "1,234.5"}, FloatingCase{1234567.0, "#,##0,K", "1,235K"},
        FloatingCase{2.5, "0 'm'", "2 m"}, FloatingCase{9.99, "00.0", "10.0"},
        // Non-finite values ignore the specifier.
        FloatingCase{std::nan(""), "F2", "NaN"}, FloatingCase{HUGE_VAL, "", "Infinity"},
        FloatingCase{-HUGE_VAL, "D2", "-Infinity"}));

class FloatFormat : public ::testing::TestWithParam<FloatingCase> {};

TEST_P(FloatFormat, ProducesText) {
    const FloatingCase& c = GetParam();
    // The cast selects float formatting. The same value widened back to double would need many
    // more digits, since 0.1f is not the double 0.1.
    EXPECT_EQ(ToString(static_cast<float>(c.value), c.specifier), c.expected)
        << c.value << " with '" << c.specifier << "'";
}

// Floats print their own shortest digits and switch to scientific beyond 7 digits.
INSTANTIATE_TEST_SUITE_P(Specifiers, FloatFormat,
                         ::testing::Values(FloatingCase{0.1, "", "0.1"}, FloatingCase{1.0, "", "1"},
                                           FloatingCase{1e7, "", "1E+07"},
                                           FloatingCase{1234567.0, "", "1234567"},
                                           FloatingCase{16777216.0, "", "16777216"},
                                           FloatingCase{3.4028235e38, "", "3.4028235E+38"},
                                           FloatingCase{0.1, "0.0", "0.1"}, FloatingCase{0.1, "F3", "0.100"},
                                           FloatingCase{2.675, "F2", "2.67"}));

TEST(Format, BoolsIgnoreTheSpecifier) {
    EXPECT_EQ(ToString(true), "True");
    // D2 is rejected for a double but has no effect on a bool.
    EXPECT_EQ(ToString(false, "D2"), "False");
}

TEST(Format, RejectsHugePrecision) {
    // Precision has an upper limit, and exceeding it is an error rather than being clamped.
    EXPECT_THROW(ToString(1.0, "F1000"), FormatError);
}

}  // namespace
