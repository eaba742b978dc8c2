/*
 * Reads the machine's real clock, so it checks bounds instead of exact values.
 */
#include "engine/core/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using namespace Engine;
using namespace std::chrono;

namespace {

TEST(SystemClockTest, RealTimeIsMonotonicAndLocalTimeIsWithinAWorldOffset) {
    SystemClock clock;
    const double first = clock.RealSeconds();
    const double second = clock.RealSeconds();
    EXPECT_LE(first, second);
    const auto offset = duration_cast<minutes>(clock.LocalNow() - clock.UtcNow());
    // Local time runs at most 14 hours from UTC; the extra minute allows for the two separate
    // reads.
    EXPECT_LE(std::abs(offset.count()), 14 * 60 + 1);
}

}  // namespace
