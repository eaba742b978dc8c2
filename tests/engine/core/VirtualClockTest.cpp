/*
 * Checks that a clock moved by hand advances its monotonic seconds and its calendar time together,
 * while setting the calendar leaves the monotonic count alone.
 */
#include "engine/core/VirtualClock.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace std::chrono;

namespace {

TEST(VirtualClockTest, AdvancesRealAndCalendarTimeTogether) {
    VirtualClock clock;
    const DateTime start = clock.UtcNow();
    EXPECT_EQ(duration_cast<seconds>(start.time_since_epoch()).count(), 1704067200);  // 2024-01-01T00:00:00Z
    // The only step that counts: both readings must still show 1.5 s (1500 ms) after the negative
    // and NaN steps.
    clock.Advance(1.5);
    clock.Advance(-3.0);           // ignored
    clock.Advance(std::nan(""));   // ignored
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 1.5);
    EXPECT_EQ(duration_cast<milliseconds>(clock.UtcNow() - start).count(), 1500);
}

TEST(VirtualClockTest, SetUtcAndOffset) {
    VirtualClock clock;
    clock.Advance(10.0);
    const DateTime noon = sys_days{year{2025} / 6 / 1} + hours{12};
    clock.SetUtc(noon);
    EXPECT_EQ(clock.UtcNow(), noon);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 10.0) << "real time is monotonic, not calendar";
    // Shifts only the local reading, 12:00 to 15:00; UtcNow is checked again below without it.
    clock.SetUtcOffset(minutes{180});
    EXPECT_EQ(clock.LocalNow(), noon + hours{3});
    clock.Advance(60.0);
    EXPECT_EQ(clock.UtcNow(), noon + minutes{1});
}

}  // namespace
