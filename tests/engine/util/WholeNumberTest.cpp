#include "engine/util/WholeNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace {

using Engine::WholeNumber;
using Leading = WholeNumber::Leading;

struct ReadCase {
    std::string_view text;
    Leading leading;
    int32_t value;
    size_t used;
    bool outOfRange;
};

class WholeNumberReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WholeNumberReadTest, ReadsTheLeadingNumber) {
    const ReadCase& c = GetParam();
    const WholeNumber::Result<int32_t> result = WholeNumber::Read<int32_t>(c.text, c.leading);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.used, c.used);
    EXPECT_EQ(result.outOfRange, c.outOfRange);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberReadTest,
    ::testing::Values(ReadCase{"42", Leading::Strict, 42, 2, false}, ReadCase{"-7", Leading::Strict, -7, 2, false},
                      ReadCase{"12ab", Leading::Strict, 12, 2, false}, ReadCase{"", Leading::Strict, 0, 0, false},
                      ReadCase{"abc", Leading::Strict, 0, 0, false}, ReadCase{" 5", Leading::Strict, 0, 0, false},
                      ReadCase{"+5", Leading::Strict, 0, 0, false}, ReadCase{" \t+5", Leading::SpaceAndPlus, 5, 4, false},
                      ReadCase{" -5 ", Leading::SpaceAndPlus, -5, 3, false},
                      ReadCase{"+-5", Leading::SpaceAndPlus, 0, 0, false}, ReadCase{"+", Leading::SpaceAndPlus, 0, 0, false},
                      ReadCase{"2147483648", Leading::Strict, INT32_MAX, 10, true},
                      ReadCase{"-2147483649x", Leading::Strict, INT32_MIN, 11, true}));

TEST(WholeNumberTest, ParseTakesOnlyAWholeTextInRange) {
    EXPECT_EQ(WholeNumber::Parse<int>("15"), 15);
    EXPECT_EQ(WholeNumber::Parse<int>(" +15", Leading::SpaceAndPlus), 15);
    EXPECT_EQ(WholeNumber::Parse<int>("15 "), std::nullopt);
    EXPECT_EQ(WholeNumber::Parse<int>(""), std::nullopt);
    EXPECT_EQ(WholeNumber::Parse<int>("99999999999"), std::nullopt);
    EXPECT_EQ(WholeNumber::Parse<uint8_t>("-1"), std::nullopt);
    EXPECT_EQ(WholeNumber::Parse<int64_t>("-9223372036854775808"), INT64_MIN);
}

}  // namespace
