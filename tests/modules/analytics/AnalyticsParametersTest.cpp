/*
 * Tests the ordered parameter list passed along with analytics events: what a repeated key does,
 * how text and null are stored, and how values of different types turn into text. Values are held
 * as std::any, so each any_cast must name the exact stored type; another type throws
 * std::bad_any_cast and fails the test.
 */
#include "modules/analytics/AnalyticsParameters.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace CorvaneGames::BriskoModule {
namespace {

std::vector<std::string> Keys(const AnalyticsParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters)
        keys.push_back(key);
    return keys;
}

TEST(AnalyticsParametersTest, KeepsFirstInsertionOrderAndReplacesInPlace) {
    // "alpha" repeats inside the constructor list and "zeta" through Set, so both ways in must
    // replace the value without moving the key.
    AnalyticsParameters parameters{{"zeta", 1}, {"alpha", 2}, {"mid", 3}, {"alpha", 4}};
    parameters.Set("beta", 5);
    parameters.Set("zeta", int64_t{6});

    EXPECT_EQ(Keys(parameters), (std::vector<std::string>{"zeta", "alpha", "mid", "beta"}));
    EXPECT_EQ(std::any_cast<int>(*parameters.Find("alpha")), 4);
    EXPECT_EQ(std::any_cast<int64_t>(*parameters.Find("zeta")), 6);  // the new value keeps its own type
    EXPECT_EQ(parameters.Find("none"), nullptr);
}

TEST(AnalyticsParametersTest, TextsAreStoredAsStringsAndNullAsNoValue) {
    const char* nullText = nullptr;
    AnalyticsParameters parameters{{"text", "abc"}, {"null", nullptr}, {"nullText", nullText}};
    EXPECT_EQ(std::any_cast<std::string>(*parameters.Find("text")), "abc");
    // A null entry exists with an empty std::any, unlike an absent key, for which Find returns
    // nullptr.
    EXPECT_FALSE(parameters.Find("null")->has_value());
    EXPECT_FALSE(parameters.Find("nullText")->has_value());
}

TEST(AnalyticsParametersTest, ValueTexts) {
    struct Case {
        std::any value;
        const char* text;
    };
    // Edge rows: 4000000000 does not fit int32_t, 2^40 does not fit 32 bits, and 0.1f would show
    // stray digits if widened to double and printed at full precision.
    const Case cases[] = {
        {true, "True"},
        {false, "False"},
        {int32_t{-3}, "-3"},
        {uint32_t{4000000000u}, "4000000000"},
        {int64_t{1} << 40, "1099511627776"},
        {0.1f, "0.1"},
        {2.5, "2.5"},
        {1.0, "1"},
        {std::string("x y"), "x y"},
        {std::any(), ""},
        {std::vector<int>{1}, "(object)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsParameters::ValueText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace CorvaneGames::BriskoModule
