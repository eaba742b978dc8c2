/*
 * Drives a Countdown by moving the virtual clock by hand, so that the time left can be worked out
 * exactly. Blocks are counted: the first one freezes the time left, and it runs on once the last
 * one is lifted.
 */
#include "game/flow/services/Countdown.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/flow/GameFlowTestFixture.h"

namespace GameFlowTesting {
namespace {

class CountdownTest : public GameFlowTestFixture {
protected:
    void Advance(double sec) { Runtime().FindVirtualClock()->Advance(sec); }
};

TEST_F(CountdownTest, BlockFreezesTheTimeLeftAndUnblockRunsOnFromThere) {
    Utilities::Countdown countdown(10.0f);
    Advance(3.0);
    countdown.SetBlockState(true);
    Advance(60.0);
    EXPECT_DOUBLE_EQ(countdown.RemainingSeconds(), 7.0);
    // The 60 blocked seconds are not charged on release: 10 - 3 = 7 is still left, and 7 - 6.5 - 1
    // gives -0.5, since the value runs on below zero.
    countdown.SetBlockState(false);
    EXPECT_DOUBLE_EQ(countdown.RemainingSeconds(), 7.0);
    Advance(6.5);
    EXPECT_FALSE(countdown.Finished());
    Advance(1.0);
    EXPECT_TRUE(countdown.Finished());
    EXPECT_DOUBLE_EQ(countdown.RemainingSeconds(), -0.5);
}

TEST_F(CountdownTest, NestedBlocksFreezeOnceAndNeedEveryUnblock) {
    Utilities::Countdown countdown(10.0f);
    countdown.SetBlockState(false);  // an unblock without a block changes nothing
    EXPECT_EQ(countdown.BlockerCount(), 0);
    Advance(2.0);
    countdown.SetBlockState(true);
    Advance(1.0);
    // A second block must not take a new reading; the 8 seconds frozen by the first one stay.
    countdown.SetBlockState(true);
    Advance(1.0);
    countdown.SetBlockState(false);
    Advance(5.0);
    EXPECT_EQ(countdown.BlockerCount(), 1);
    EXPECT_DOUBLE_EQ(countdown.RemainingSeconds(), 8.0);  // still frozen
    countdown.SetBlockState(false);
    Advance(1.0);
    EXPECT_DOUBLE_EQ(countdown.RemainingSeconds(), 7.0);
}

TEST_F(CountdownTest, RunsOnTheClockWhateverTheTimeScale) {
    Utilities::Countdown countdown(1.0f);
    // A countdown on scaled time would stand still at scale 0, while this one passes its single
    // second.
    Runtime().TimeData().timeScale = 0.0;
    StepSeconds(1.5);
    EXPECT_TRUE(countdown.Finished());
    EXPECT_LT(countdown.RemainingSeconds(), 0.0);
}

}  // namespace
}  // namespace GameFlowTesting
