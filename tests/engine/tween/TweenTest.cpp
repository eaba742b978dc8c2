/*
 * Fixes the life of one tween: delay, start, updates, loops, completion and kill, and the order in
 * which its callbacks run. The fixture owns a manager, one float that the tweens read and write,
 * and a log of events. A test typically creates a tween with FloatTo, may attach logging with
 * Record, advances time with Frames and then compares the float and the log. Nothing moves between
 * calls to Update, so each expected number follows from the frame times.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

// Timing rules of a single tween, driven by a plain manager with explicit frame times.
namespace Engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Linear easing keeps the sums simple: from 0 to 10 over one second, the value is ten times
    // the seconds played.
    TweenHandle FloatTo(float end, float durationSec) {
        auto tween = std::make_shared<ValueTween<float>>([this] { return value; },
                                                         [this](float v) { value = v; }, end, durationSec);
        return manager.Add(tween).SetEase(Ease::Linear);
    }
    // The default step of 0.25 is exact in binary, so adding up frames brings no rounding drift
    // and loop or delay boundaries are hit exactly. Scaled and unscaled time advance alike.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) {
            manager.Update(dt, dt);
        }
    }
    // Update entries carry the value at that moment, so the log also shows that the value was
    // written before the callback ran.
    TweenHandle& Record(TweenHandle& handle) {
        handle.OnStart([this] { events.push_back("start"); })
            .OnUpdate([this] { events.push_back("update " + std::to_string(value)); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
        return handle;
    }

    TweenManager manager;
    float value = 0.0f;
    std::vector<std::string> events;
};

TEST_F(TweenTest, ValueFollowsTheEaseAtGivenTimes) {
    struct Case {
        Ease ease;
        float expectedAtQuarters[4];
    };
    const Case cases[] = {
        {Ease::Linear, {2.5f, 5.0f, 7.5f, 10.0f}},
        {Ease::InQuad, {0.625f, 2.5f, 5.625f, 10.0f}},
        {Ease::OutQuad, {4.375f, 7.5f, 9.375f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        value = 0.0f;
        FloatTo(10.0f, 1.0f).SetEase(c.ease);
        for (float expected : c.expectedAtQuarters) {
            Frames(1);
            EXPECT_NEAR(value, expected, 1e-4f);
        }
        // The fourth frame reaches the full second, and the finished tween has left the manager by
        // the end of that same Update.
        EXPECT_EQ(manager.ActiveCount(), 0);
    }
}

TEST_F(TweenTest, FinishingRunsUpdateCompleteThenKillOnceOnTheExactEndValue) {
    value = 0.1f;
    TweenHandle handle = FloatTo(0.3f, 0.5f);
    Record(handle);
    // Two frames finish the 0.5 s tween, at 0.2 halfway and then 0.3. The third must add nothing
    // to the log.
    Frames(3);
    // An exact comparison: working out start + (end - start) in floats may miss the end by a last
    // bit, so the end value itself has to be written.
    EXPECT_EQ(value, 0.3f);
    EXPECT_FALSE(handle.IsActive());
    const std::vector<std::string> expected = {"start", "update " + std::to_string(0.2f),
                                               "update " + std::to_string(0.3f), "complete", "kill"};
    EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayHasPassed) {
    value = 0.0f;
    TweenHandle handle = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
    Frames(1);
    EXPECT_FALSE(handle.IsPlaying());
    value = 6.0f;  // changed during the delay: the tween starts from here
    Frames(1);
    EXPECT_TRUE(handle.IsPlaying());
    // The delay is used up exactly here, so the tween is playing with no time elapsed and writes
    // its start value.
    EXPECT_EQ(value, 6.0f);
    Frames(2);
    // Half a second of play covers half the way from 6 to 10: 6 + 4 * 0.5 = 8.
    EXPECT_NEAR(value, 8.0f, 1e-4f);
}

TEST_F(TweenTest, TimeBeyondTheDelayCountsInTheSameFrame) {
    FloatTo(10.0f, 1.0f).SetDelay(0.1f);
    Frames(1);  // 0.1 s of delay, 0.15 s of play
    EXPECT_NEAR(value, 1.5f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationEndsAtItsFirstUpdate) {
    TweenHandle handle = FloatTo(7.0f, 0.0f);
    Record(handle);
    EXPECT_EQ(value, 0.0f);
    // Even a step of zero seconds finishes the tween, but an Update is needed: adding it has not
    // written the value yet.
    manager.Update(0.0f, 0.0f);
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(events.back(), "kill");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
}

TEST_F(TweenTest, KillKeepsTheValueAndSkipsOnComplete) {
    TweenHandle handle = FloatTo(10.0f, 1.0f);
    Record(handle);
    Frames(1);
    handle.Kill();
    Frames(4);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(events.back(), "kill");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
    handle.Kill();  // a second kill does nothing
    EXPECT_EQ(std::count(events.begin(), events.end(), "kill"), 1);
}

TEST_F(TweenTest, KillCompleteJumpsToTheEndAndRunsOnComplete) {
    TweenHandle handle = FloatTo(10.0f, 1.0f);
    Record(handle);
    Frames(1);
    handle.Kill(true);
    EXPECT_EQ(value, 10.0f);
    // Only the last two entries matter here, as the start and update entries come before them. The
    // log must hold at least two entries for this range to be valid.
    const std::vector<std::string> tail(events.end() - 2, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, KillCompleteBeforeTheStartStillReadsTheStartValue) {
    value = 3.0f;
    TweenHandle handle = FloatTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).SetDelay(5.0f);
    Record(handle);
    // The tween is still in its delay and has not read its start value. Kill has to start it
    // first, as an even number of yoyo loops lands on that value.
    handle.Kill(true);
    EXPECT_EQ(value, 3.0f);  // two yoyo loops end where they began
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events.back(), "kill");
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        float at1_25;
        float atEnd;  // after 10 s
        bool activeAtEnd;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 2.5f, 10.0f, false},
        {2, LoopType::Yoyo, 7.5f, 0.0f, false},
        {3, LoopType::Yoyo, 7.5f, 10.0f, false},
        {-1, LoopType::Yoyo, 7.5f, 0.0f, true},  // 10 s = five full loops of 2 s round trips
        {-1, LoopType::Restart, 2.5f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        value = 0.0f;
        TweenHandle handle = FloatTo(10.0f, 1.0f).SetLoops(c.loops, c.type);
        // Five frames are 1.25 s, a quarter into the second loop: Restart gives 2.5, while Yoyo is
        // on its way back at 10 - 2.5 = 7.5.
        Frames(5);
        EXPECT_NEAR(value, c.at1_25, 1e-4f);
        // Now exactly 10 s, a loop boundary. An endless Restart already shows the start of its
        // next loop, 0, whereas a finite one rests on its end, 10.
        Frames(35);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_EQ(handle.IsActive(), c.activeAtEnd);
        // The endless tweens would otherwise go on writing the shared value during the next case.
        manager.KillAll();
    }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    manager
        .Add(std::make_shared<ValueTween<float>>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f,
                                                 1.0f))
        .SetEase(Ease::Linear);
    manager
        .Add(std::make_shared<ValueTween<float>>([&] { return unscaled; }, [&](float v) { unscaled = v; },
                                                 1.0f, 1.0f))
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first argument is scaled time and the second unscaled, so this is half a second of real
    // time in a paused game.
    manager.Update(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, IntTweensRoundToTheNearestValue) {
    int count = 0;
    std::vector<int> shown;
    manager.Add(std::make_shared<ValueTween<int>>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f))
        .SetEase(Ease::Linear)
        .OnUpdate([&] { shown.push_back(count); });
    Frames(4, 0.13f);
    // Cutting off the fraction would give 1, 2, 3, 5 instead, so the second and third entries
    // prove the rounding.
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 4, 5}));  // 1.3, 2.6, 3.9, 5.2
    Frames(10, 0.13f);
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, KillingItselfFromOnUpdateIsSafe) {
    TweenHandle handle = FloatTo(10.0f, 1.0f);
    // The callback refers to the local handle, which therefore has to stay in scope while frames
    // run. The value was written before the callback, so the kill leaves it at 2.5.
    handle.OnUpdate([&] { handle.Kill(); }).OnKill([this] { events.push_back("kill"); });
    Frames(3);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

}  // namespace
}  // namespace Engine
