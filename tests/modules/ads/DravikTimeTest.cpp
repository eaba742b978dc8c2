/*
 * Checks that a date is written month first with zero-padded fields, and that a bare date reads as
 * midnight.
 */
#include "modules/ads/DravikTime.h"

#include <gtest/gtest.h>

#include <chrono>

namespace CorvaneGames::DravikModule {
namespace {

TEST(DravikTimeTest, WritesTheInvariantMonthDayYearFormOnA24HourClock) {
    using namespace std::chrono;
    // The extra 900 milliseconds are dropped, not rounded up to :10.
    const Engine::DateTime time =
        sys_days{year{2025} / 3 / 7} + hours(21) + minutes(5) + seconds(9) + milliseconds(900);
    EXPECT_EQ(DravikTime::ToInvariantText(time), "03/07/2025 21:05:09");
    EXPECT_EQ(DravikTime::ToInvariantText(sys_days{year{1999} / 12 / 31}), "12/31/1999 00:00:00");
}

}  // namespace
}  // namespace CorvaneGames::DravikModule
