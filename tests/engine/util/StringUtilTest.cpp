#include "engine/util/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace S = Engine::StringUtil;

TEST(StringUtil, CaseMappingTouchesAsciiOnly) {
    EXPECT_EQ(S::ToUpperInvariant("level 3 \xC3\xA9t\xC3\xA9 iz"), "LEVEL 3 \xC3\xA9T\xC3\xA9 IZ");
    EXPECT_EQ(S::ToLowerInvariant("MiXeD_09 I"), "mixed_09 i");
}

struct TrimCase {
    const char* text;
    const char* both;
    const char* start;
    const char* end;
};

class StringUtilTrim : public ::testing::TestWithParam<TrimCase> {};

TEST_P(StringUtilTrim, RemovesWhiteSpace) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(S::Trim(c.text), c.both);
    EXPECT_EQ(S::TrimStart(c.text), c.start);
    EXPECT_EQ(S::TrimEnd(c.text), c.end);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringUtilTrim,
                         ::testing::Values(TrimCase{"", "", "", ""}, TrimCase{"   ", "", "", ""},
                                           TrimCase{" a b ", "a b", "a b ", " a b"},
                                           TrimCase{"\t\r\nkey\n", "key", "key\n", "\t\r\nkey"},
                                           // no-break space and ideographic space count as white space
                                           TrimCase{"\xC2\xA0x\xE3\x80\x80", "x", "x\xE3\x80\x80",
                                                    "\xC2\xA0x"},
                                           // other multi-byte characters stay
                                           TrimCase{"\xC3\xA9 ", "\xC3\xA9", "\xC3\xA9 ", "\xC3\xA9"}));

TEST(StringUtil, TrimsGivenCharacters) {
    EXPECT_EQ(S::Trim("--a-b--", "-"), "a-b");
    EXPECT_EQ(S::Trim("xyx", "xy"), "");
}

TEST(StringUtil, SplitKeepsEmptyPiecesUnlessAsked) {
    EXPECT_EQ(S::Split("a  b", ' '), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(S::Split("a  b", ' ', S::SplitOptions::RemoveEmptyEntries),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(S::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(S::Split(",", ','), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(S::Split("a::b::", "::"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(S::Split("abc", ""), (std::vector<std::string>{"abc"}));
}

TEST(StringUtil, JoinPutsSeparatorsBetween) {
    const std::vector<std::string> parts{"a", "b", "c"};
    EXPECT_EQ(S::Join(", ", parts), "a, b, c");
    EXPECT_EQ(S::Join("-", std::vector<std::string>{}), "");
    EXPECT_EQ(S::Join("/", {"x", "", "y"}), "x//y");
}

TEST(StringUtil, PrefixSuffixAndContains) {
    EXPECT_TRUE(S::StartsWith("LEVEL+ 20", "LEVEL+ "));
    EXPECT_FALSE(S::StartsWith("LEV", "LEVEL"));
    EXPECT_TRUE(S::EndsWith("store.kelmo", ".kelmo"));
    EXPECT_TRUE(S::Contains("abc", ""));
    EXPECT_TRUE(S::Contains("abc", 'c'));
    EXPECT_FALSE(S::Contains("abc", "cd"));
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

class StringUtilCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(StringUtilCompare, IgnoresAsciiCase) {
    const CompareCase& c = GetParam();
    const int result = S::CompareIgnoreCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(S::EqualsIgnoreCase(c.a, c.b), c.sign == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StringUtilCompare,
                         ::testing::Values(CompareCase{"Level", "lEVEL", 0}, CompareCase{"", "", 0},
                                           CompareCase{"a", "B", -1}, CompareCase{"b", "A", 1},
                                           CompareCase{"ab", "A", 1}, CompareCase{"A", "ab", -1},
                                           CompareCase{"\xC3\xA9", "\xC3\x89", 1}));

TEST(StringUtil, ReplaceEveryOccurrence) {
    EXPECT_EQ(S::Replace("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(S::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(S::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(S::Replace("abc", "b", ""), "ac");
}

}  // namespace
